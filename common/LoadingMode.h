#pragma once

namespace Velmoran::State {

// What the pre-loading window shows while a scene changes: a loading tip,
// the plain loading screen, or neither.
enum class LoadingMode {
    Tip = 0,
    Common = 1,
    Empty = 2,
};

}  // namespace Velmoran::State

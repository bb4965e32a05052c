#pragma once

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz
};

namespace Screen {
// The screen's current resolution; the headless engine has no screen and
// reports 0 x 0.
Resolution CurrentResolution();
}  // namespace Screen

}  // namespace Engine

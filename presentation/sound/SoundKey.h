#pragma once

namespace Quenzal::Common {

// Who owns a loop or a pooled source: any object, by its address. Keys are
// dropped at the next scene load, so an object that goes away with its scene
// never leaves its key behind.
using SoundKey = const void*;

}  // namespace Quenzal::Common

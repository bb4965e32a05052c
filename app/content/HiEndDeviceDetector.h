#pragma once
#include "platform/RuntimePlatform.h"
#include "platform/Screen.h"

namespace Quenzal::Utils {

// Whether the device's physical screen is large enough for the high-quality
// content bundles.
class HiEndDeviceDetector {
public:
    // The engine's screen resolution. A phone build reads the physical size
    // from its main activity; the desktop engine has no such source.
    static Engine::Resolution GetResolution();
    // Measures, logs the measure and applies IsHiEnd on the running platform.
    static bool CheckHiEndDevice();
    // Android: the shorter side at least 1080 pixels; iPhone: the longer side
    // more than 1333; every other platform, the editors included: never.
    static bool IsHiEnd(Engine::RuntimePlatform platform, const Engine::Resolution& resolution);
};

}  // namespace Quenzal::Utils

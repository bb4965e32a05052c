/*
 * Decides by platform and screen size whether a device counts as high-end; IsHiEnd holds the rule
 * apart from the measuring, so it can be applied to any given values.
 */
#include "app/content/HiEndDeviceDetector.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "platform/Application.h"

namespace Quenzal::Utils {

Engine::Resolution HiEndDeviceDetector::GetResolution() { return Engine::Screen::CurrentResolution(); }

bool HiEndDeviceDetector::CheckHiEndDevice() {
    const Engine::Resolution resolution = GetResolution();
    Log::TraceFormat(LogTag::Download, "CheckHiEndDevice: platform: {0}, resolution: {1}x{2}",
                     Engine::Application::PlatformName(), resolution.width, resolution.height);
    return IsHiEnd(Engine::Application::Platform(), resolution);
}

bool HiEndDeviceDetector::IsHiEnd(Engine::RuntimePlatform platform, const Engine::Resolution& resolution) {
    switch (platform) {
        case Engine::RuntimePlatform::Android:
            // The shorter side makes the answer independent of rotation: 1080x2400 and 2400x1080
            // pass, 720x1600 does not.
            return std::min(resolution.width, resolution.height) >= 1080;
        case Engine::RuntimePlatform::IPhonePlayer:
            // The bound is exclusive, so a longer side of 1334 passes and 1333 does not.
            return std::max(resolution.width, resolution.height) > 1333;
        default:
            return false;
    }
}

}  // namespace Quenzal::Utils

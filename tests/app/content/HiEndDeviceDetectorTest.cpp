/*
 * Checks which screens count as high-end on each platform, at the exact limits and one pixel below
 * them.
 */
#include <gtest/gtest.h>

#include "app/content/HiEndDeviceDetector.h"

namespace AppTesting {
namespace {

using Engine::RuntimePlatform;
using Quenzal::Utils::HiEndDeviceDetector;

TEST(HiEndDeviceDetectorTest, ThresholdsPerPlatform) {
    struct Case {
        RuntimePlatform platform;
        int width, height;
        bool hiEnd;
    };
    // Both sides have to reach their limit, whichever way the screen is turned. 1079x2400 has more
    // pixels than 1080x1920 but fails by one on the short side; 768x1333 fails by one on the long
    // side.
    const Case cases[] = {
        {RuntimePlatform::Android, 1080, 1920, true},  {RuntimePlatform::Android, 1920, 1080, true},
        {RuntimePlatform::Android, 1079, 2400, false}, {RuntimePlatform::IPhonePlayer, 750, 1334, true},
        {RuntimePlatform::IPhonePlayer, 1334, 750, true}, {RuntimePlatform::IPhonePlayer, 768, 1333, false},
        {RuntimePlatform::IPhonePlayer, 640, 1136, false}, {RuntimePlatform::OSXEditor, 2560, 1600, false},
        {RuntimePlatform::LinuxPlayer, 3840, 2160, false}, {RuntimePlatform::WebGLPlayer, 3840, 2160, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HiEndDeviceDetector::IsHiEnd(c.platform, {c.width, c.height, 60}), c.hiEnd)
            << static_cast<int>(c.platform) << " " << c.width << "x" << c.height;
}

}  // namespace
}  // namespace AppTesting

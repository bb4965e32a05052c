/*
 * Checks how much world height the match camera shows for a screen's shape, and that fitting a
 * camera stores half of that height. The target is 7.2 by 12.8 units: a screen narrower than 9:16
 * keeps the width and gains height, a wider one keeps the height.
 */
#include <gtest/gtest.h>

#include "match/view/MatchCameraController.h"
#include "platform/GameObject.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

using Velmoran::Game::Match::MatchCameraController;

TEST(MatchCameraController, ShowsTheTargetHeightOnWideScreensAndTheTargetWidthOnNarrowOnes) {
    struct Case {
        const char* what;
        float width, height, visible;
    } const cases[] = {
        {"a 3:4 tablet", 1536, 2048, 12.8f},
        {"the 9:16 target", 1080, 1920, 12.8f},
        {"a 9:19.5 phone", 1080, 2340, 7.2f * 2340 / 1080},
        // Without a screen (headless) the target's own shape.
        {"no screen", 0, 0, 12.8f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MatchCameraController{}.VisibleHeight(c.width, c.height), c.visible, 1e-4f) << c.what;
}

class MatchCameraFit : public Testing::LoggingTest {};

TEST_F(MatchCameraFit, SetsTheHalfHeightOrLogsWithoutACamera) {
    auto& camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // 7.2 * 2340 / 1080 is 15.6 units of visible height, and the orthographic size is half, 7.8.
    MatchCameraController{}.Fit(&camera, 1080, 2340);
    EXPECT_NEAR(camera.OrthographicSize(), 7.8f, 1e-4f);
    MatchCameraController{}.Fit(nullptr, 1080, 1920);
    EXPECT_EQ(ErrorsLogged("Can't find Camera tagged 'MainCamera'"), 1u);
}

}  // namespace

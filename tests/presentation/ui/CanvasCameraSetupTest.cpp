/*
 * Checks when a canvas picks up the main camera: as its setup component starts, and only if it has
 * no camera by then. A new canvas does nothing until the first frame, so a test can still assign a
 * camera, or leave it out, before the choice is made.
 */
#include "presentation/ui/CanvasCameraSetup.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Quenzal::Utils::CanvasCameraSetup;

class CanvasCameraSetupTest : public EngineTest {
protected:
    Engine::Camera& MakeCamera(const char* name, bool main) {
        auto& camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        camera.SetMain(main);
        return camera;
    }
    Engine::Canvas& MakeCanvas() {
        auto& canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas.Object().AddComponent<CanvasCameraSetup>();
        return canvas;
    }
};

// Only when it starts: a main camera made after that is not taken.
TEST_F(CanvasCameraSetupTest, ACanvasWithoutACameraTakesTheMainOneWhenItStarts) {
    // Made first and not main, so a setup that took whichever camera came first would fail here.
    MakeCamera("Mask Camera", false);
    auto& main = MakeCamera("Main Camera", true);
    auto& canvas = MakeCanvas();
    EXPECT_EQ(canvas.WorldCamera(), nullptr) << "not before it starts";
    Frames(1);
    EXPECT_EQ(canvas.WorldCamera(), &main);

    auto& later = MakeCanvas();
    Frames(1);
    // Takes away the camera it got at its start. A setup that kept looking in later frames would
    // fill the gap again and break the last check.
    later.SetWorldCamera(nullptr);
    MakeCamera("Second Main", true);
    Frames(1);
    EXPECT_EQ(later.WorldCamera(), nullptr);
}

TEST_F(CanvasCameraSetupTest, ACanvasWithACameraKeepsIt) {
    MakeCamera("Main Camera", true);
    auto& own = MakeCamera("Canvas Camera", false);
    auto& canvas = MakeCanvas();
    // Must come before the first frame, while the setup component has not yet looked.
    canvas.SetWorldCamera(&own);
    Frames(1);
    EXPECT_EQ(canvas.WorldCamera(), &own);
}

// Without a canvas or a main camera it changes nothing and says nothing.
TEST_F(CanvasCameraSetupTest, WithoutACanvasOrAMainCameraNothingChanges) {
    Engine::GameObject::Create("Plain")->AddComponent<CanvasCameraSetup>();
    auto& canvas = MakeCanvas();
    Frames(1);
    EXPECT_EQ(canvas.WorldCamera(), nullptr);
    EXPECT_EQ(ErrorsLogged(), 0u);
}

}  // namespace
}  // namespace Testing

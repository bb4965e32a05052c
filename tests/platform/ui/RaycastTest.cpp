/*
 * Asks the event system which graphics lie under a screen point and in what order, the topmost
 * first. The tests build canvases of images, most of them 100 wide and placed on the centre, so
 * that they overlap and only the rule under test decides the result. NamesAt turns the hits into
 * object names, and HoledBlocker stands for a graphic with a hit test of its own.
 */
#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::EventSystem;
using Engine::Graphic;
using Engine::Vec2;

class RaycastTest : public Testing::UiTest {
protected:
    // Keeps the order of the raycast, so a test can check both which graphics were hit and which
    // is on top.
    std::vector<std::string> NamesAt(Vec2 at) {
        std::vector<std::string> names;
        for (Graphic* g : EventSystem::Raycast(at)) names.push_back(g->Object().Name());
        return names;
    }
};

// A graphic that takes hits only outside its holes, as an input blocker with
// windows onto what lies below.
class HoledBlocker : public Engine::ClonableComponent<HoledBlocker, Graphic> {
public:
    std::vector<Engine::Rect> holes;
    // Mutable because the hit test is const; it keeps the camera of the latest call for the test
    // to read.
    mutable const Engine::Camera* handed = nullptr;
    bool IsRaycastLocationValid(Vec2 screen, const Engine::Camera* camera) const override {
        handed = camera;
        for (const auto& hole : holes)
            if (hole.Contains(screen)) return false;
        return true;
    }
};

TEST_F(RaycastTest, AHitTestIsHandedItsCanvassWorldCamera) {
    auto& canvas = MakeCanvas("HUD");
    auto object = Engine::GameObject::Create("Blocker", &canvas);
    // The blocker needs an area that covers the centre.
    object->AddComponent<Engine::RectTransform>().SetSizeDelta({100, 100});
    auto& blocker = object->AddComponent<HoledBlocker>();
    NamesAt(kCentre);
    EXPECT_EQ(blocker.handed, nullptr) << "an overlay hands none";
    auto& camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    canvas.GetComponent<Engine::Canvas>()->SetWorldCamera(&camera);
    // The camera is handed over with the hit test itself, so a new raycast is needed after the
    // canvas gets one.
    NamesAt(kCentre);
    EXPECT_EQ(blocker.handed, &camera);
}

TEST_F(RaycastTest, HigherCanvasOrdersAndLaterSiblingsAreOnTop) {
    auto& top = MakeCanvas("Top", 5);
    auto& bottom = MakeCanvas("Bottom", 0);
    MakeImage(bottom, "Back");
    MakeImage(bottom, "Front");
    // The popup covers x from 570 to 670 and the other two from 490 to 590: the centre misses it,
    // while 580 lies in all three.
    MakeImage(top, "Popup", {80, 0});
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(NamesAt({580, 960}), (std::vector<std::string>{"Popup", "Front", "Back"}));

    // The order follows the siblings as they are now, not the order in which they were made.
    bottom.FindChild("Back")->SetAsLastSibling();
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Back", "Front"}));
}

TEST_F(RaycastTest, ANestedCanvasSortsWithItsRootUnlessItOverrides) {
    auto& root = MakeCanvas("Root", 1);
    MakeImage(MakeCanvas("Other", 2), "OtherImage");
    auto nested = Engine::GameObject::Create("Nested", &root);
    auto& canvas = nested->AddComponent<Engine::Canvas>();
    // Without the override this 10 has no effect: the nested canvas sorts with its root at 1 and
    // lies under the other canvas at 2. With the override the 10 counts and puts it on top.
    canvas.SetSortingOrder(10);
    MakeImage(*nested, "NestedImage");
    EXPECT_EQ(NamesAt(kCentre).front(), "OtherImage");
    canvas.SetOverrideSorting(true);
    EXPECT_EQ(NamesAt(kCentre).front(), "NestedImage");
}

TEST_F(RaycastTest, TargetsSwitchedOffOrBehindANonBlockingGroupAreNotHit) {
    auto& canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Back");
    auto& off = MakeImage(canvas, "NotATarget");
    off.SetRaycastTarget(false);
    auto& inGroup = MakeImage(canvas, "InGroup");
    auto& group = inGroup.Object().AddComponent<Engine::CanvasGroup>();
    // An inactive object is left out, just like the image that is no raycast target.
    MakeImage(canvas, "Hidden").Object().SetActive(false);
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"InGroup", "Back"}));
    // The group is on the image's own object and takes that image out of the hits; the one behind
    // it is still found.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(NamesAt({100, 100}).empty());
}

TEST_F(RaycastTest, ACustomHitTestLetsPointsThroughItsHoles) {
    auto& canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Cell");
    auto blocker = Engine::GameObject::Create("Blocker", &canvas);
    // Anchors in opposite corners with no size of its own make the blocker as large as the canvas,
    // so outside the hole it is hit anywhere on it.
    blocker->AddComponent<Engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
    blocker->GetComponent<Engine::RectTransform>()->SetSizeDelta({});
    auto& holes = blocker->AddComponent<HoledBlocker>();
    holes.holes = {{490, 910, 100, 100}};
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Cell"}));
    // The cell covers the same square as the hole and is not hit on that edge either, so the
    // blocker stands alone in the list.
    EXPECT_EQ(NamesAt({590, 960}), (std::vector<std::string>{"Blocker"}));  // a hole's maximum edge is outside
    EXPECT_EQ(NamesAt({100, 100}), (std::vector<std::string>{"Blocker"}));
}

}  // namespace

/*
 * Checks where an overlay puts its one or two holes, when it announces their offset and which
 * overlay counts as current. The placement is written to the material as one vector per texture,
 * with the scale in x and y and the horizontal offset in z; tests read either that vector or the
 * holes in the built draw list. Settings take effect as frames run, so a test changes them after
 * Make and before Frames.
 */
#include "presentation/ui/HoleScreen.h"

#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Quenzal::Common::HoleScreen;

class HoleScreenTest : public EngineTest {
protected:
    // One frame runs with the scaler in place, so the canvas has its size before an overlay is
    // stretched over it.
    HoleScreenTest() {
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::CanvasScaler>();
        canvas->AddComponent<Engine::Canvas>();
        Frames(1);
    }
    HoleScreen& Make(bool withSecondTexture = true) {
        auto overlay = Engine::GameObject::Create("Overlay", canvas.get());
        auto& rect = overlay->AddComponent<Engine::RectTransform>();
        // Anchors at opposite corners with no size delta make the overlay fill the canvas, so
        // image size and canvas size are the same.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = overlay->AddComponent<Engine::Image>();
        auto material = std::make_shared<Engine::Material>("hole");
        if (withSecondTexture) material->SetTexture(HoleScreen::SecondTextureName, "hole");
        image.SetMaterial(material);
        // Holds the latest image only: after a second Make, the first overlay's material can no
        // longer be read through it.
        image_ = &image;
        return overlay->AddComponent<HoleScreen>();
    }
    Engine::Vec4 Texture(const std::string& name) { return image_->MaterialInstance().GetVector(name + "_ST"); }

    std::shared_ptr<Engine::GameObject> canvas;
    Engine::Image* image_ = nullptr;
};

TEST_F(HoleScreenTest, TheDefaultHoleIsASquareNineteenTenthsOfTheImageHeight) {
    Make();
    Frames(1);
    const Engine::Vec2 size = image_->Rect()->Size();
    const Engine::Vec4 main = Texture(HoleScreen::MainTextureName);
    // The scale is image size divided by texture size, so dividing by it gives the texture size
    // back. At 1080 x 1920 the side is 3648, with scales of about 0.296 across and 0.526 down.
    EXPECT_NEAR(size.x / main.x, 1.9f * size.y, 1e-2);  // texture width in UI units
    EXPECT_NEAR(size.y / main.y, 1.9f * size.y, 1e-2);
    EXPECT_NEAR(main.z, 0.5f - 0.5f * main.x, 1e-5);  // centred
    // There is no second hole by default, and its vector is all zeros.
    EXPECT_EQ(Texture(HoleScreen::SecondTextureName), (Engine::Vec4{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(image_->GetColor().a, 0.3f);
}

// What the window cuts: the first hole 0.19 image heights wide per unit of
// scale, centred on the offset; the second where it is placed.
TEST_F(HoleScreenTest, TheDrawnOverlayCarriesItsHolesWhereTheyArePlaced) {
    auto& screen = Make();
    screen.HoleScale = 1;
    screen.VerticalScale = 0.5f;
    screen.HoleOffset = {108, 0};
    screen.HasSecondHole = true;
    screen.SecondScale = 2;
    screen.SecondOffset = {0, -480};
    Frames(1);
    const Engine::DrawList list = Engine::BuildDrawList();
    const Engine::DrawItem* overlay = list.Find("Overlay");
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->holes.size(), 2u);
    // On 1080 x 1920 UI units: 364.8 wide, 182.4 high, 108 right of the middle.
    const Engine::Rect first = overlay->holes[0], second = overlay->holes[1];
    // Hole sizes are fractions of the screen. The width is 0.19 x 1920 = 364.8, and VerticalScale
    // halves only the height, to 182.4.
    EXPECT_NEAR(first.width * 1080, 364.8f, 0.1f);
    EXPECT_NEAR(first.height * 1920, 182.4f, 0.1f);
    // The offset of 108 is a tenth of the width, added to the middle at 0.5.
    EXPECT_NEAR(first.Center().x, 0.6f, 1e-4);
    EXPECT_NEAR(first.Center().y, 0.5f, 1e-4);
    EXPECT_NEAR(second.width * 1080, 729.6f, 0.1f);
    // The offset of -480 is a quarter of the height, taken from 0.5. The width above is 364.8
    // doubled by SecondScale.
    EXPECT_NEAR(second.Center().y, 0.25f, 1e-4);
}

class OffsetJournal {
public:
    OffsetJournal()
        : heard_(Quenzal::Events::EventManager::Subscribe<Quenzal::Events::Tutorial_HoleScreenOffsetChange>(
              this, &OffsetJournal::On)) {}
    // The subscription is bound to this object's address, so a copy would not be the one that
    // hears the events.
    OffsetJournal(const OffsetJournal&) = delete;
    OffsetJournal& operator=(const OffsetJournal&) = delete;
    void On(const Quenzal::Events::Tutorial_HoleScreenOffsetChange& e) { changes.push_back(e.NewOffset); }
    std::vector<Engine::Vec2> changes;

private:
    // Declared after changes, so it is set up once the list exists and destroyed before the list
    // is.
    Quenzal::Events::Subscription heard_;
};

TEST_F(HoleScreenTest, ALeftAnchoredHoleIsMeasuredFromTheLeftEdgeAndAnnouncedOnce) {
    // Made before the overlay, so that the first announcement is heard too.
    OffsetJournal journal;
    HoleScreen& hole = Make();
    hole.Anchor = HoleScreen::HoleAnchor::Left;
    hole.HoleOffset = {100, 0};
    Frames(3);
    ASSERT_EQ(journal.changes.size(), 1u);
    // The left edge lies 540 left of the middle on a canvas 1080 wide, and 100 to the right of it
    // gives -440. Three frames with the same offset brought a single event.
    EXPECT_FLOAT_EQ(journal.changes[0].x, -440);
    EXPECT_TRUE(hole.IsPointInHole({100, 500}));  // measured without the anchor
    EXPECT_FALSE(hole.IsPointInHole({100, 1001}));
}

TEST_F(HoleScreenTest, AMaterialWithoutTheSecondTextureIsLeftAlone) {
    Make(false);
    Frames(1);
    EXPECT_FALSE(image_->GetMaterial()->HasProperty(HoleScreen::MainTextureName + "_ST"));
    // The image keeps full opacity, where a suitable material would have had it lowered to 0.3.
    EXPECT_FLOAT_EQ(image_->GetColor().a, 1);
}

TEST_F(HoleScreenTest, TheCurrentOverlayIsTheLatestEnabled) {
    HoleScreen& first = Make();
    HoleScreen& second = Make();
    EXPECT_EQ(HoleScreen::Current(), &second);
    // Disabling the older overlay must not disturb the newer one, which stays current.
    first.SetEnabled(false);
    EXPECT_EQ(HoleScreen::Current(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(HoleScreen::Current(), nullptr);
}

}  // namespace
}  // namespace Testing

/*
 * Checks two map widgets on hand-built object trees, without any game state. The progress bar is
 * set up once and then given one count after another, so each call starts from the fill the last
 * one left. The reward banner is followed through simulated time, with its label's alpha and
 * visible characters and its glow's position showing how far the run has come.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/support/EngineTest.h"
#include "windows/widgets/AnimatedProgressBar.h"
#include "windows/widgets/RewardBackground.h"

namespace Testing {
namespace {

using Velmoran::Game::Map::UI::AnimatedProgressBar;
using Velmoran::Game::Map::UI::RewardBackground;

class MapWidgetsTest : public EngineTest {};

// An unfinished bar fills to nine tenths of its share: 3 of 10 gives 0.3 * 0.9 = 0.27. A reached
// or exceeded total fills it to exactly 1, and so does a total of zero, where no share can be
// computed. With nothing collected the handle is hidden.
TEST_F(MapWidgetsTest, AnUnfinishedBarFillsLessThanItsShareAndANearlyEmptyOneHidesItsHandle) {
    auto& object = *Engine::GameObject::Create("Bar");
    auto& bar = object.AddComponent<AnimatedProgressBar>();
    bar.fillImage = &Engine::GameObject::Create("Fill", &object)->AddComponent<Engine::Slider>();
    bar.progressText = &Engine::GameObject::Create("Text", &object)->AddComponent<Engine::Label>();
    bar.handleImage = &Engine::GameObject::Create("Handle", &object)->AddComponent<Engine::Image>();
    const struct {
        int count, total;
        std::string text;
        float fill;
        bool handle;
    } cases[] = {{3, 10, "3/10", 0.27f, true}, {10, 10, "10/10", 1, true}, {5, 0, "5/0", 1, true},
                 {0, 10, "0/10", 0, false},   {12, 10, "12/10", 1, true}};
    for (const auto& c : cases) {
        bar.Init(c.count, c.total, false);
        EXPECT_EQ(bar.progressText->Text(), c.text);
        EXPECT_NEAR(bar.fillImage->Value(), c.fill, 1e-6) << c.text;
        EXPECT_EQ(bar.handleImage->Object().ActiveSelf(), c.handle) << c.text;
    }
    // The last case, 12 of 10, left the fill at 1, and the animated call must not move it before
    // time runs. It then settles at 0.5 * 0.9 = 0.45.
    bar.Init(5, 10, true);
    EXPECT_NEAR(bar.fillImage->Value(), 1, 1e-6) << "animated: still where it was";
    runtime().RunFor(0.5);
    EXPECT_NEAR(bar.fillImage->Value(), 0.45f, 1e-6);
}

// The banner's label types itself in after the delay; a second show first
// finishes the running one.
TEST_F(MapWidgetsTest, TheBannerTypesItsTextInAndASecondShowFinishesTheFirst) {
    auto& object = *Engine::GameObject::Create("Banner");
    auto& banner = object.AddComponent<RewardBackground>();
    auto& holder = *Engine::GameObject::Create("TextHolder", &object);
    banner._textHolder = &holder;
    banner._rewardText = &holder.AddComponent<Engine::Label>();
    banner._rewardText->SetText("Reward!");
    banner._overtext = &Engine::GameObject::Create("Glow", &object)->AddComponent<Engine::ParticleSystem>();
    banner._arcPath = {{-100, 0, 0}, {0, 40, 0}, {100, 0, 0}};

    banner.Show();
    EXPECT_FLOAT_EQ(banner._rewardText->GetColor().a, 0);
    // By now the delay is over, so the text is opaque, but typing is still under way: fewer than
    // the 7 characters of "Reward!" are visible.
    runtime().RunFor(0.6);
    EXPECT_FLOAT_EQ(banner._rewardText->GetColor().a, 1);
    EXPECT_LT(banner._rewardText->MaxVisibleCharacters(), 7);
    // No frame runs between this call and the checks, so finishing the first show and putting the
    // glow back must both happen inside Show itself.
    banner.Show();
    EXPECT_EQ(banner._rewardText->MaxVisibleCharacters(), 7) << "the first show ran to its end";
    EXPECT_NEAR((banner._overtext->Object().LocalPosition() - Engine::Vec3{-100, 0, 0}).Length(), 0, 1e-3)
        << "the glow back at the arc's start";
    // Long enough for the second show to finish, which leaves the full text visible and the glow
    // at the arc's last point.
    runtime().RunFor(2.5);
    EXPECT_EQ(banner._rewardText->MaxVisibleCharacters(), 7);
    EXPECT_NEAR((banner._overtext->Object().LocalPosition() - Engine::Vec3{100, 0, 0}).Length(), 0, 1e-3);
}

}  // namespace
}  // namespace Testing

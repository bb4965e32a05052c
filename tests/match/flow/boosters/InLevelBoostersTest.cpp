/*
 * Feeds button clicks to InLevelBoosters without a real level and checks the exact order of what
 * follows. The view and the two event handlers write to one Record, so tips, overlay, animation
 * calls and events form a single sequence. The fixture subscribes, creates three buttons and
 * passes them to Init before a test clicks anything. Tests clear the log after their setup clicks,
 * so the expected lines hold only the step under test.
 */
#include "events/Subscription.h"
#include "match/flow/boosters/InLevelBoosters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "platform/GameObject.h"
#include "tests/core/logging/LoggingTest.h"
#include "tests/match/flow/boosters/OpenLevel.h"
#include "tests/match/flow/boosters/SilentButtonView.h"

namespace {

using ::testing::ElementsAre;
using Velmoran::Game::Match::BoosterButton;
using Velmoran::Game::Match::IBoosterView;
using Velmoran::Game::Match::ILevelMoves;
using Velmoran::Game::Match::InLevelBoosters;
using Velmoran::State::BoosterName;
using Velmoran::State::Common::PositionInfo;
using FlowTesting::SilentButtonView;
using Lines = std::vector<std::string>;

// Log lines carry the enum's number: 0 is the hat, 1 the wand and 2 the potion, so "tip 0" is the
// hat's tip.
std::string NameOf(BoosterName booster) { return std::to_string(static_cast<int>(booster)); }

// The boosters' view and events, one line each in the order they came.
struct Record {
    Lines lines;

    void OnActivated(const Tovask::Events::Level_InLevelBoosterActivated& e) { Note("armed " + NameOf(e.BoosterName)); }
    void OnDeactivated(const Tovask::Events::Level_InLevelBoosterDeactivated& e) {
        Note("disarmed " + NameOf(e.BoosterName));
    }
    void Note(std::string line) { lines.push_back(std::move(line)); }
};

// Logs each call and answers the two that return a value, which lets a test choose between a
// booster with a use animation and one without.
class RecordingBoosterView final : public IBoosterView {
public:
    // Only the address is kept, so the record must outlive this view.
    explicit RecordingBoosterView(Record& record) : record_(&record) {}
    void ShowOverlay() override { record_->Note("overlay in"); }
    void HideOverlay() override { record_->Note("overlay out"); }
    void InstantHideOverlay() override { record_->Note("overlay gone"); }
    void ShowTip(BoosterName booster) override { record_->Note("tip " + NameOf(booster)); }
    void HideTip() override { record_->Note("tip hidden"); }
    // The call is logged whatever the answer; the returned flag tells the boosters whether there
    // is an animation to play later.
    bool PrepareUseAnimation(BoosterName booster) override {
        record_->Note("animation waits " + NameOf(booster));
        return hasAnimation;
    }
    void FinishUseAnimation() override { record_->Note("animation finished"); }
    // A fixed value other than zero shows that the boosters pass on the view's answer and not
    // their own 0.
    float PlayUseAnimation(PositionInfo) override {
        record_->Note("animation plays");
        return 0.5f;
    }
    bool hasAnimation = true;

private:
    Record* record_;
};

using Testing::OpenLevel;

class InLevelBoostersTest : public Testing::LoggingTest {
protected:
    // The order of the names sets the indexes Click takes: 0 hat, 1 wand, 2 potion. Init comes
    // last because it needs the finished list of buttons.
    InLevelBoostersTest() {
        using Quenzal::Events::EventManager;
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::Level_InLevelBoosterActivated>(&record, &Record::OnActivated));
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::Level_InLevelBoosterDeactivated>(&record, &Record::OnDeactivated));
        for (BoosterName name : {BoosterName::WITCH_HAT, BoosterName::MAGIC_WAND, BoosterName::WITCH_POTION}) {
            auto& button = Engine::GameObject::Create("booster")->AddComponent<BoosterButton>();
            button.Configure(name, buttonView, level);
            buttons.push_back(&button);
        }
        boosters.Init(buttons);
    }
    // The subscriptions go first, while the record their handlers write to still exists.
    ~InLevelBoostersTest() override {
        using Quenzal::Events::EventManager;
        subscriptions_.clear();
    }
    // True only if the buttons all agree with the argument. With some shown and some hidden it is
    // false for both values, so a test must ask for the state it expects.
    bool AllButtonsVisible(bool visible) const {
        for (const BoosterButton* button : buttons)
            if (button->IsVisible() != visible) return false;
        return true;
    }
    // A button's Clicked event.
    void Click(int index) { boosters.BoosterButtonClick(*buttons[static_cast<std::size_t>(index)]); }

    // Members are built in the order they are declared: view takes record and boosters takes view,
    // so record has to stay above both.
    Record record;
    RecordingBoosterView view{record};
    SilentButtonView buttonView;
    OpenLevel level;
    std::vector<BoosterButton*> buttons;
    InLevelBoosters boosters{view};

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

// The event goes out after the tip and overlay are up, and the animation is prepared last. All
// three buttons hide, not just the one clicked.
TEST_F(InLevelBoostersTest, ArmingShowsTheTipAndOverlayHidesTheButtonsAndPreparesTheAnimation) {
    Click(0);

    EXPECT_EQ(boosters.Current(), BoosterName::WITCH_HAT);
    EXPECT_TRUE(AllButtonsVisible(false));
    EXPECT_THAT(record.lines, ElementsAre("tip 0", "overlay in", "armed 0", "animation waits 0"));
}

// Switching is a complete disarm followed by a complete arming: four lines for booster 0, then
// four for booster 1. Listeners thus never hear of two armed boosters at once.
TEST_F(InLevelBoostersTest, AnotherButtonDisarmsTheFirstBeforeArmingItsOwnAndTheSameButtonDisarms) {
    Click(0);
    record.lines.clear();

    Click(1);
    EXPECT_EQ(boosters.Current(), BoosterName::MAGIC_WAND);
    EXPECT_THAT(record.lines, ElementsAre("tip hidden", "overlay out", "disarmed 0", "animation finished", "tip 1",
                                          "overlay in", "armed 1", "animation waits 1"));

    record.lines.clear();
    Click(1);
    EXPECT_FALSE(boosters.HasActive());
    EXPECT_TRUE(AllButtonsVisible(true));
    EXPECT_THAT(record.lines, ElementsAre("tip hidden", "overlay out", "disarmed 1", "animation finished"));
}

// The animation prepared by the click was never played, so disarming has to finish it; otherwise
// it would be left waiting.
TEST_F(InLevelBoostersTest, TappingTheOverlayDisarmsAndFinishesTheUnusedAnimation) {
    Click(2);
    record.lines.clear();

    boosters.OnOverlayClicked();

    EXPECT_FALSE(boosters.HasActive());
    EXPECT_THAT(record.lines, ElementsAre("tip hidden", "overlay out", "disarmed 2", "animation finished"));
}

// Once played, the animation is no longer waiting, and the disarm leaves out the "animation
// finished" line seen in the other tests.
TEST_F(InLevelBoostersTest, AUsedAnimationEndsByItselfAndWithoutOneTheImpactIsImmediate) {
    Click(2);
    EXPECT_FLOAT_EQ(boosters.PlayUseAnimation({1, 1}), 0.5f);
    record.lines.clear();
    boosters.DeactivateCurrentBooster();
    EXPECT_THAT(record.lines, ElementsAre("tip hidden", "overlay out", "disarmed 2"));

    // The flag must change before the click, as arming is when the view is asked for an animation.
    // Playing then returns 0, which means no delay before the impact.
    view.hasAnimation = false;
    Click(0);
    EXPECT_FLOAT_EQ(boosters.PlayUseAnimation({1, 1}), 0.0f);
}

// Only the instant hide is called: the tip stays, no event is sent and the buttons remain hidden,
// because the booster is still armed.
TEST_F(InLevelBoostersTest, ForceHideVorliskHidesTheOverlayAndLeavesTheBoosterArmed) {
    Click(0);
    record.lines.clear();

    boosters.ForceHideVorlisk();

    EXPECT_EQ(boosters.Current(), BoosterName::WITCH_HAT);
    EXPECT_TRUE(AllButtonsVisible(false));
    EXPECT_THAT(record.lines, ElementsAre("overlay gone"));
}

// STARTUP_BOMB has the value 4. The refusal comes before the view or the events are touched, so
// the log stays empty and nothing needs undoing.
TEST_F(InLevelBoostersTest, ABoosterWithoutARegionIsRefusedWithAnError) {
    boosters.ActivateBooster(BoosterName::STARTUP_BOMB);

    EXPECT_FALSE(boosters.HasActive());
    EXPECT_TRUE(record.lines.empty());
    EXPECT_EQ(ErrorsLogged("ActivateBooster invalid BoosterName 4"), 1u);
}

}  // namespace

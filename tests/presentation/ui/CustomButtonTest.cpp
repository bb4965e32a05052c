/*
 * Checks how a button turns pointer events into a click sound and a call to its listeners. With a
 * delay the sound comes at once and the click later; without one the click comes first. The
 * waiting click is hosted by the scene's starter, so it is lost if the starter is destroyed. The
 * constructor caches the click clip, so a sound can be counted right after a tap, and the
 * fixture's listener stores the time of each click.
 */
#include "presentation/ui/CustomButton.h"

#include <gtest/gtest.h>

#include "app/CommonStarter.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "presentation/sound/Sound.h"
#include "tests/presentation/sound/SoundRig.h"

namespace Testing {
namespace {

using Tovask::Helpers::ClickType;
using Tovask::Helpers::CustomButton;

class TestStarter : public Quenzal::CommonStarter {};

class CustomButtonTest : public SoundTest {
protected:
    CustomButtonTest() {
        MakeManager();
        Quenzal::Sound::Caching(Quenzal::Utils::AudioEvent::MenuClick);
        Frames(2);
        starter = Engine::GameObject::Create("Starter");
        starter->AddComponent<TestStarter>();
        auto object = Engine::GameObject::Create("Button");
        object->AddComponent<Engine::RectTransform>();
        button = &object->AddComponent<CustomButton>();
        button->AddListener([this] { clicks.push_back(Engine::Time::TimeSinceStart()); });
    }

    void Tap() { button->OnPointerClick({}); }

    std::shared_ptr<Engine::GameObject> starter;
    CustomButton* button = nullptr;
    std::vector<double> clicks;
    // Click sounds heard.
    int sounds() { return output().Started("Sounds/click"); }
};

TEST_F(CustomButtonTest, ATapSoundsAtOnceAndClicksAfterTheDelayDroppingTapsInBetween) {
    const double tapped = Engine::Time::TimeSinceStart();
    Tap();
    EXPECT_EQ(sounds(), 1);
    EXPECT_TRUE(clicks.empty());
    runtime().RunFor(0.1);
    // Falls inside the delay of 0.167 s that began with the first tap, so it brings neither a
    // sound nor a second click.
    Tap();
    runtime().RunFor(0.2);
    EXPECT_EQ(sounds(), 1);
    ASSERT_EQ(clicks.size(), 1u);
    // A delayed click can only fire on a frame, so the time may be off by up to one and a half
    // frames of 1/60 s.
    EXPECT_NEAR(clicks[0] - tapped, 0.167, 1.5 / 60);
    Tap();
    EXPECT_EQ(sounds(), 2);
}

TEST_F(CustomButtonTest, WithoutDelayTheClickComesFirstThenTheSound) {
    button->eventDelay = 0;
    // Starts at -1 so that a listener that is never called fails the check, as 0 is the expected
    // count.
    int soundsAtClick = -1;
    button->AddListener([&] { soundsAtClick = sounds(); });
    Tap();
    EXPECT_EQ(soundsAtClick, 0);
    EXPECT_EQ(sounds(), 1);
}

TEST_F(CustomButtonTest, ANonInteractableButtonSoundsButDoesNotClick) {
    button->SetInteractable(false);
    Tap();
    runtime().RunFor(0.3);
    EXPECT_EQ(sounds(), 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CustomButtonTest, ADownButtonFiresOnPressAndAHoldButtonNever) {
    button->clickType = ClickType::ON_DOWN;
    button->OnPointerDown({});
    button->OnPointerClick({});
    runtime().RunFor(0.3);
    // The press made the one click; the click event that followed it added none.
    EXPECT_EQ(clicks.size(), 1u);
    button->clickType = ClickType::ON_HOLD_CLICK;
    button->OnPointerDown({});
    button->OnPointerClick({});
    runtime().RunFor(0.3);
    // Still the click from before: a hold button reacts to neither event.
    EXPECT_EQ(clicks.size(), 1u);
}

// The starter hosting the delayed click went (a scene change) before it fired:
// the button stops waiting and takes later taps again.
TEST_F(CustomButtonTest, AButtonWhoseDelayedClickLostItsHostTakesTapsAgain) {
    Tap();
    // Happens before the delay is over, so the click is still pending when its host goes.
    Engine::Destroy(*starter);
    runtime().RunFor(0.3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button->IsWaiting());
    Tap();  // no starter now: at once
    EXPECT_EQ(clicks.size(), 1u);
    // One sound per tap: the first tap had sounded before its click was lost.
    EXPECT_EQ(sounds(), 2);
}

}  // namespace
}  // namespace Testing

#include "presentation/ui/CustomButton.h"

#include <gtest/gtest.h>

#include "app/CommonStarter.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::ClickType;
using Tovask::Helpers::CustomButton;

class TestStarter : public Quenzal::CommonStarter {};

class CustomButtonTest : public EngineTest {
protected:
    CustomButtonTest() {
        starter = Engine::GameObject::Create("Starter");
        starter->AddComponent<TestStarter>();
        auto object = Engine::GameObject::Create("Button");
        object->AddComponent<Engine::RectTransform>();
        button = &object->AddComponent<CustomButton>();
        button->AddListener([this] { clicks.push_back(Engine::Time::TimeSinceStart()); });
        CustomButton::PlayClickSound = [this] { ++sounds; };
    }
    ~CustomButtonTest() override { CustomButton::PlayClickSound = nullptr; }

    void Tap() { button->OnPointerClick({}); }

    std::shared_ptr<Engine::GameObject> starter;
    CustomButton* button = nullptr;
    std::vector<double> clicks;
    int sounds = 0;
};

TEST_F(CustomButtonTest, ATapSoundsAtOnceAndClicksAfterTheDelayDroppingTapsInBetween) {
    const double tapped = Engine::Time::TimeSinceStart();
    Tap();
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(clicks.empty());
    runtime().RunFor(0.1);
    Tap();
    runtime().RunFor(0.2);
    EXPECT_EQ(sounds, 1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NEAR(clicks[0] - tapped, 0.167, 1.5 / 60);
    Tap();
    EXPECT_EQ(sounds, 2);
}

TEST_F(CustomButtonTest, WithoutDelayTheClickComesFirstThenTheSound) {
    button->eventDelay = 0;
    std::vector<std::string> order;
    button->AddListener([&] { order.push_back("click"); });
    CustomButton::PlayClickSound = [&] { order.push_back("sound"); };
    Tap();
    EXPECT_EQ(order, (std::vector<std::string>{"click", "sound"}));
}

TEST_F(CustomButtonTest, ANonInteractableButtonSoundsButDoesNotClick) {
    button->SetInteractable(false);
    Tap();
    runtime().RunFor(0.3);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CustomButtonTest, ADownButtonFiresOnPressAndAHoldButtonNever) {
    button->clickType = ClickType::ON_DOWN;
    button->OnPointerDown({});
    button->OnPointerClick({});
    runtime().RunFor(0.3);
    EXPECT_EQ(clicks.size(), 1u);
    button->clickType = ClickType::ON_HOLD_CLICK;
    button->OnPointerDown({});
    button->OnPointerClick({});
    runtime().RunFor(0.3);
    EXPECT_EQ(clicks.size(), 1u);
}

// The starter hosting the delayed click went (a scene change) before it fired:
// the button used to wait for ever and ignore every later tap.
TEST_F(CustomButtonTest, AButtonWhoseDelayedClickLostItsHostTakesTapsAgain) {
    Tap();
    Engine::Destroy(*starter);
    runtime().RunFor(0.3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button->IsWaiting());
    Tap();  // no starter now: at once
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(sounds, 2);
}

}  // namespace
}  // namespace Testing

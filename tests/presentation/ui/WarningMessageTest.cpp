/*
 * Shows warnings on a hand-built object and checks where the message stands, its text, its speed
 * and the triggers sent to its animator. The message needs a frame before its first use, so the
 * helper runs one before it hands the message over.
 */
#include "presentation/ui/WarningMessage.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::WarningMessage;

class WarningMessageTest : public EngineTest {
protected:
    WarningMessage& Message(bool withRect) {
        object_ = Engine::GameObject::Create("Warning");
        // The place is set before the frame below runs, and the message must return to it when no
        // height is asked for.
        if (withRect) object_->AddComponent<Engine::RectTransform>().SetAnchoredPosition({10, 20});
        auto& message = object_->AddComponent<WarningMessage>();
        message.animatorController = animator_ = &object_->AddComponent<Engine::Animator>();
        message.warningText = label_ = &object_->AddComponent<Engine::Label>();
        Frames(1);
        return message;
    }

    std::shared_ptr<Engine::GameObject> object_;
    Engine::Animator* animator_ = nullptr;
    Engine::Label* label_ = nullptr;
};

TEST_F(WarningMessageTest, AMessageShowsWhereItBeganOrAtTheHeightAsked) {
    auto& message = Message(true);
    // Only the height of 300 is taken from the position; the 5 is ignored and x becomes 0.
    message.Show("Locked", {5, 300}, 0.5f);
    EXPECT_EQ(object_->Position(), (Engine::Vec3{0, 300, 0}));
    EXPECT_FLOAT_EQ(animator_->Speed(), 0.5f);
    EXPECT_EQ(label_->Text(), "Locked");
    // A height of 0 asks for no special place, so the message goes back to 10, 20 after having
    // been moved to 300.
    message.Show("Again", {0, 0}, 1);
    EXPECT_EQ(object_->GetComponent<Engine::RectTransform>()->AnchoredPosition(), (Engine::Vec2{10, 20}));
    EXPECT_EQ(label_->Text(), "Again");
    EXPECT_EQ(animator_->Calls(), (std::vector<std::string>{"SetTrigger show", "SetTrigger show"}));
}

TEST_F(WarningMessageTest, AMessageWithoutARectangleIsReportedAndShowsNothing) {
    auto& message = Message(false);
    // The missing rectangle is reported once, during the frame inside Message and before anything
    // is shown.
    EXPECT_EQ(ErrorsLogged("rect transform is null on obj: Warning, scene name:"), 1u);
    message.Show("Locked", {0, 0}, 1);
    EXPECT_EQ(label_->Text(), "");
    // Show must give up before it touches the animator, or an empty warning would play.
    EXPECT_TRUE(animator_->Calls().empty());
}

}  // namespace
}  // namespace Testing

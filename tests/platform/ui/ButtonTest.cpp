/*
 * Sends pointer events through the event system to a button, a recorder, a slider and a scroll
 * view, and checks what they do with them. Pointer queues an event and Frames lets the system
 * handle it, so checks come after a frame. The fixture puts one button in the middle of a canvas
 * and counts its clicks; the later tests add their own objects beside it or on it.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Button;
using Engine::PointerEventData;
using Engine::Vec2;

class ButtonTest : public Testing::UiTest {
protected:
    ButtonTest() {
        auto& canvas = MakeCanvas("Canvas");
        image_ = &MakeImage(canvas, "Play");
        button_ = &image_->Object().AddComponent<Button>();
        // The listener holds its own reference to the counter. Member initialisers run before this
        // body, so clicks_ already points to a number here although it is declared last.
        button_->AddListener([clicks = clicks_] { ++*clicks; });
    }
    int Clicks() const { return *clicks_; }

    Engine::Image* image_;
    Button* button_;
    std::shared_ptr<int> clicks_ = std::make_shared<int>(0);
};

TEST_F(ButtonTest, ATapClicksAndAReleaseElsewhereDoesNot) {
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 1);
    // The press and the release are handled in separate frames, so that the pressed state and its
    // tint can be seen between them.
    Pointer(Kind::Down, kCentre);
    Frames(1);
    EXPECT_TRUE(button_->IsPressed());
    EXPECT_EQ(image_->Tint(), Button::kPressedTint);
    // The pointer leaves the button before it is released: the press ends, but the count stays at
    // 1.
    Pointer(Kind::Move, {900, 100});
    Pointer(Kind::Up, {900, 100});
    Frames(1);
    EXPECT_FALSE(button_->IsPressed());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, OnlyThePrimaryPointerOfAnInteractableButtonClicks) {
    // The setting is reached through a static call and not through the fixture, so the test
    // switches it back at its end.
    Engine::Input::SetMultiTouchEnabled(true);
    Tap(kCentre, 1);
    EXPECT_EQ(Clicks(), 0);
    button_->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 0);
    button_->SetInteractable(true);
    // The group sits on the parent, the canvas: a button follows the groups above it as well as
    // its own flag.
    auto& group = image_->Object().Parent()->AddComponent<Engine::CanvasGroup>();
    group.SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 0);
    group.SetInteractable(true);
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 1);
    Engine::Input::SetMultiTouchEnabled(false);
}

// A button that cannot be pressed looks it; a canvas group switched off
// (as a window is while it animates) leaves its look alone.
TEST_F(ButtonTest, ItsGraphicLooksGreyWhileItsOwnFlagIsOff) {
    button_->SetInteractable(false);
    // The tint changes with the flag itself, without a frame in between, and a press on the
    // disabled button does not replace it.
    EXPECT_EQ(image_->Tint(), Button::kDisabledTint);
    Pointer(Kind::Down, kCentre);
    Frames(1);
    EXPECT_EQ(image_->Tint(), Button::kDisabledTint);
    Pointer(Kind::Up, kCentre);
    Frames(1);
    EXPECT_EQ(Clicks(), 0);
    button_->SetInteractable(true);
    EXPECT_EQ(image_->Tint(), Engine::Color::White());
    image_->Object().Parent()->AddComponent<Engine::CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(image_->Tint(), Engine::Color::White());
}

// The icon is drawn over the button and is hit first. It has no click handler, so the click goes
// up to its parent.
TEST_F(ButtonTest, AChildWithoutItsOwnHandlerClicksItsButton) {
    MakeImage(image_->Object(), "Icon", {}, 40);
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, RemovedListenersAreNotCalledAndACopyStartsWithNone) {
    // The copy has the same place and parent, and as the later sibling it takes the tap. It has to
    // be destroyed before the second tap can reach the first button again.
    auto copy = Engine::Instantiate(image_->Object(), image_->Object().Parent());
    Tap(kCentre);  // the copy is on top and has no listener
    EXPECT_EQ(Clicks(), 0);
    Engine::Destroy(*copy);
    button_->RemoveAllListeners();
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, ALockedEventSystemRoutesNothing) {
    eventSystem_->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 0);
    eventSystem_->SetActive(true);
    Tap(kCentre);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, LockingInputMidPressDropsThePress) {
    Pointer(Kind::Down, kCentre);
    Frames(1);
    eventSystem_->SetActive(false);
    // This frame runs while the event system is off and makes it forget the press. The release
    // then lands on the button with the system on again, yet finds no press to complete.
    Frames(1);
    eventSystem_->SetActive(true);
    Pointer(Kind::Up, kCentre);
    Frames(1);
    EXPECT_EQ(Clicks(), 0);
}

// Records the pointer events it hears.
class Recorder : public Engine::ClonableComponent<Recorder>,
                 public Engine::PointerDownHandler,
                 public Engine::PointerClickHandler,
                 public Engine::DragHandler {
public:
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    void OnPointerDown(const PointerEventData&) override { heard->push_back("down"); }
    // The entry tells a click that ends a drag from a plain one, since both arrive through this
    // method.
    void OnPointerClick(const PointerEventData& d) override {
        heard->push_back(d.dragging ? "click after drag" : "click");
    }
    void OnBeginDrag(const PointerEventData& d) override {
        heard->push_back("begin drag from " + std::to_string(static_cast<int>(d.pressPosition.x)));
    }
    void OnDrag(const PointerEventData& d) override {
        heard->push_back("drag by " + std::to_string(static_cast<int>(d.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { heard->push_back("end drag"); }
};

TEST_F(ButtonTest, AMovePastTheThresholdDragsAndTheClickKnowsIt) {
    auto& recorder = image_->Object().AddComponent<Recorder>();
    // The button shares the object with the recorder and is switched off, which leaves the events
    // to the recorder.
    button_->SetEnabled(false);
    Pointer(Kind::Down, {520, 960});
    Pointer(Kind::Move, {525, 960});  // under the threshold
    // This is 15 from the press and starts the drag. The delta counts from the last move, 525, and
    // so is 10; the 5 moved under the threshold are in no drag event. The click comes before the
    // end of the drag.
    Pointer(Kind::Move, {535, 960});
    Pointer(Kind::Move, {550, 960});
    Pointer(Kind::Up, {550, 960});
    Frames(1);
    EXPECT_EQ(*recorder.heard, (std::vector<std::string>{"down", "begin drag from 520", "drag by 10", "drag by 15",
                                                         "click after drag", "end drag"}));
}

TEST_F(ButtonTest, ASliderFollowsThePointerAndTellsItsListeners) {
    auto& canvas = *image_->Object().Parent();
    auto& track = MakeImage(canvas, "Track", {0, 300});
    track.Rect()->SetSizeDelta({200, 20});
    auto& slider = track.Object().AddComponent<Engine::Slider>();
    auto values = std::make_shared<std::vector<float>>();
    slider.AddListener([values](float v) { values->push_back(v); });
    // The track is 200 wide around x = 540, so it begins at 440 and the press gives (490 - 440) /
    // 200 = 0.25. The move to 700 is past its end at 640 and gives 1; the release adds no value.
    Pointer(Kind::Down, {490, 1260});
    Pointer(Kind::Move, {700, 1260});
    Pointer(Kind::Up, {700, 1260});
    Frames(1);
    EXPECT_EQ(*values, (std::vector<float>{0.25f, 1.0f}));
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 1.0f);
    EXPECT_EQ(values->size(), 2u);  // unchanged: no call
}

TEST_F(ButtonTest, AVerticalScrollMovesItsContentUpAndDownOnly) {
    auto& canvas = *image_->Object().Parent();
    auto& view = MakeImage(canvas, "View", {0, -500}, 400);
    auto& content = MakeImage(view.Object(), "Content", {}, 300);
    auto& scroll = view.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(content.Rect());
    // With the content out of the way of hits, the press lands on the view, which carries the
    // scroll component.
    content.SetRaycastTarget(false);
    Pointer(Kind::Down, {540, 460});
    Pointer(Kind::Move, {560, 500});
    Pointer(Kind::Move, {580, 540});
    Pointer(Kind::Up, {580, 540});
    Frames(1);
    // The pointer went 40 to the right and 80 up: the first is dropped, the second is taken whole,
    // including the move that began the drag.
    EXPECT_EQ(content.Rect()->AnchoredPosition(), (Vec2{0, 80}));
}

}  // namespace

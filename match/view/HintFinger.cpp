/*
 * Shows a finger sprite that loops either a swipe or a tap over a cell. The constructor makes the
 * sprite once, hidden, and Show and Hide only switch and animate it. Show can be called while
 * another hint plays: it stops the old loop and resets position, scale and alpha before building
 * the new one. The board's object owns the sprite, so it is held by references that are checked
 * before use.
 */
#include "match/view/HintFinger.h"

#include "match/model/DirectionExtensions.h"
#include "match/model/Field.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

// The fingertip is at the top of the picture, a little left of its middle.
constexpr Engine::Vec2 kTipToCentre{0.03f, -0.33f};
// One swipe cycle lasts 0.5 + 0.25 + 0.2 + 0.15 = 1.1 s.
constexpr float kSwipe = 0.5f, kSwipeHold = 0.25f, kFadeOut = 0.2f, kRest = 0.15f;
constexpr float kTapPress = 0.2f, kTapRest = 0.4f, kPressedScale = 0.85f;

Engine::Vec3 At(Engine::Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

HintFinger::HintFinger(Engine::GameObject& board) {
    auto& sprite = AddSprite(board, "HintFinger", "hint/finger", {Size, Size}, {}, SortingOrder);
    finger_ = &sprite.Object();
    sprite_ = &sprite;
    finger_->SetActive(false);
}

HintFinger::~HintFinger() { Stop(); }

void HintFinger::Show(Engine::Vec2 cell, std::optional<Direction> dir) {
    auto* finger = finger_.Get();
    auto* sprite = sprite_.Get();
    if (finger == nullptr || sprite == nullptr) return;
    Stop();
    // Puts the fingertip, not the picture's middle, on the cell: for a cell at (1, 2) the picture
    // is centred at (1.03, 1.67).
    const Engine::Vec2 start = cell + kTipToCentre;
    finger->SetLocalPosition(At(start));
    finger->SetLocalScale({1, 1, 1});
    sprite->SetAlpha(1);
    finger->SetActive(true);
    auto play = Engine::Tweens::NewSequence();
    play->SetTarget(*finger);
    if (dir) {
        const Match::Offset step = DirectionExtensions::GetOffset(*dir);
        const Engine::Vec2 end = start + Engine::Vec2{static_cast<float>(step.x), static_cast<float>(step.y)} * Field::CellSize;
        auto swipe = Engine::Tweens::LocalMove(*finger, At(end), kSwipe);
        swipe->SetEase(Engine::Ease::InOutSine);
        play->Append(swipe);
        play->AppendInterval(kSwipeHold);
        play->Append(Engine::Tweens::Fade(*sprite, 0, kFadeOut));
    } else {
        auto press = Engine::Tweens::Scale(*finger, kPressedScale, kTapPress);
        // Two yoyo loops press and release, 0.2 s each; with the rest of 0.4 s a tap cycle takes
        // 0.8 s.
        press->SetLoops(2, Engine::LoopType::Yoyo);
        play->Append(press);
    }
    play->AppendInterval(dir ? kRest : kTapRest);
    // Restart, not yoyo, so each swipe begins again at the first cell, fully visible.
    play->SetLoops(Engine::Tween::kEndless, Engine::LoopType::Restart);
}

void HintFinger::Hide() {
    Stop();
    if (auto* finger = finger_.Get()) finger->SetActive(false);
}

// The sequence is targeted at the finger's object, so killing by that object ends the loop. The
// finger is not hidden here; Hide does that.
void HintFinger::Stop() {
    if (auto* finger = finger_.Get()) Engine::Tweens::Kill(*finger);
}

}  // namespace Velmoran::Game::Match

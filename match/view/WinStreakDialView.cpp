#include "match/view/WinStreakDialView.h"

#include <algorithm>
#include <utility>

#include "core/logging/Log.h"
#include "match/flow/LevelWidget.h"
#include "match/view/ViewUi.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

// Below the top panel, at the screen's right.
constexpr Engine::Vec2 kPlaceAt{400, -430};  // from the screen's top edge
constexpr Engine::Vec2 kDialSize{200, 200};
constexpr Engine::Vec2 kRingSize{190, 190};
constexpr Engine::Vec2 kNestSize{200, 140};
constexpr float kSparksPerFill = 10;
constexpr float kSparkInterval = 0.05f;
constexpr float kSecondaryDurationPerFill = 0.5f;

}  // namespace

WinStreakDialView::WinStreakDialView(Engine::GameObject& canvas, std::function<void()> onTap) {
    auto& root = ViewUi::Rect(canvas, "WinStreakDialPlace", kDialSize, kPlaceAt, {0.5f, 1});
    root_ = &root;
    root.AddComponent<LevelWidget>().Configure(LevelWidget::Kind::PowerupsDial);
    auto& back = ViewUi::Image(root, "WinStreakDial", "dial/back", kDialSize, {});
    back.SetRaycastTarget(true);
    auto& dial = back.Object();
    dial.AddComponent<Engine::Button>().AddListener(std::move(onTap));
    dial_ = &dial;
    ring_ = &ViewUi::Image(dial, "DialRing", "dial/ring", kRingSize, {});
    icon_ = &ViewUi::Image(dial, "DialIcon", IconSprites.front(), {100, 100}, {});
    dialParticles_ = &ViewUi::Rect(dial, "DialParticles", kRingSize, {}).AddComponent<Engine::ParticleSystem>();
    secondaryParticles_ =
        &ViewUi::Rect(dial, "SecondaryParticles", kRingSize, {}).AddComponent<Engine::ParticleSystem>();
    flyToDial_ = &dial.AddComponent<PowerupToDialFxSpawner>();
    nest_ = &ViewUi::Image(root, "DialNest", "dial/nest", kNestSize, {}).Object();
    SetFill(0);
    Show(false, false);
}

// Its pictures go with it: no tween or spark of theirs calls it afterwards.
WinStreakDialView::~WinStreakDialView() {
    if (seq_) seq_->Kill();
    if (auto* root = root_.Get()) Engine::Destroy(*root);
}

void WinStreakDialView::Show(bool dial, bool nest) {
    if (auto* object = dial_.Get()) object->SetActive(dial);
    if (auto* object = nest_.Get()) object->SetActive(nest);
}

void WinStreakDialView::SetupIcon(int tier) {
    if (tier < 0 || tier >= static_cast<int>(IconSprites.size())) {
        Log::TraceErrorFormat(LogTag::Match, "{0} icon for tier {1} not found", "PetDial", tier);
        return;
    }
    // The icon keeps the dial's size: the pictures carry no size of their own.
    if (auto* icon = icon_.Get()) icon->SetSprite(IconSprites[static_cast<std::size_t>(tier)]);
}

// The ring's material holds the fill; the image's own fill amount follows
// it, which is what the desktop draws.
void WinStreakDialView::SetFill(float amount) {
    Engine::Image* ring = ring_.Get();
    if (ring == nullptr) return;
    ring->MaterialInstance().SetFloat(FillProperty, amount);
    ring->SetFillAmount(amount);
}

void WinStreakDialView::SetupDial(float amount) {
    if (seq_) seq_->Kill();
    SetFill(amount);
}

void WinStreakDialView::AnimateDial(float amount) {
    if (seq_) seq_->Kill();
    Engine::Image* ring = ring_.Get();
    if (ring == nullptr) return;
    seq_ = Engine::Tweens::NewSequence();
    seq_->SetTarget(*ring);
    SetupParticles(amount);
    if (auto* sparks = dialParticles_.Get()) sparks->Play();
    Engine::Ref<Engine::Image> target(ring);
    auto fill = Engine::Tweens::To<float>(
        [target] { return target.Get() ? target.Get()->MaterialInstance().GetFloat(FillProperty) : 0.0f; },
        [this](float value) { SetFill(value); }, amount, FillDuration);
    fill->SetEase(Engine::Ease::OutBack);
    seq_->Append(fill);
}

void WinStreakDialView::ConnectBoard(Engine::GameObject& board, const Field& field, Engine::GameObject& world) {
    if (auto* spawner = flyToDial_.Get(); spawner && dial_) spawner->Configure(board, field, world, *dial_.Get());
}

// A spark still flying when the dial has gone fills nothing.
void WinStreakDialView::FlySpark(State::Common::PositionInfo pos, float delay, std::function<void()> onLanded) {
    PowerupToDialFxSpawner* spawner = flyToDial_.Get();
    if (spawner == nullptr) return;
    spawner->StartFx(pos, delay, [alive = dial_, onLanded = std::move(onLanded)] {
        if (alive.Get() != nullptr && onLanded) onLanded();
    });
}

// The sparks cover the filled arc: one burst of a tenth of a spark per
// percent, repeated as many times.
void WinStreakDialView::SetupParticles(float amount) {
    const float arc = amount * 360;
    if (auto* sparks = dialParticles_.Get()) {
        auto& settings = sparks->Configure();
        settings.shapeArc = arc;
        const int count = static_cast<int>(amount * kSparksPerFill);
        settings.bursts.clear();
        for (int cycle = 0; cycle < count; ++cycle)
            settings.bursts.push_back({static_cast<float>(cycle) * kSparkInterval, count});
    }
    if (auto* secondary = secondaryParticles_.Get()) {
        auto& settings = secondary->Configure();
        settings.shapeArc = arc;
        settings.duration = amount * kSecondaryDurationPerFill;
        secondary->Object().SetLocalRotation((1 - amount) * 360);
    }
}

}  // namespace Velmoran::Game::Match

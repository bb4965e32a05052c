/*
 * Shows the art of the current win streak tier and animates the change when the tier differs from
 * the one last seen. Init reads both tiers, marks the current one as seen and chooses between
 * Show, which sets the art at once, and PlayTierUp, which crossfades from the tier below. The
 * animation ends its crossfade by calling Show, so the base images carry the art again and the
 * overlays are free for the next change.
 */
#include "windows/WinStreakIconView.h"

#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/TweenHelper.h"
#include "state/winstreak/WinStreakController.h"
#include "windows/RaiseClickedOnTap.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::TweenHelper;

namespace {

// This ease overshoots its target a little, so only the scales use it and the fades stay within
// their range.
Engine::TweenHandle Eased(Engine::TweenHandle tween) {
    tween->SetEase(Engine::Ease::InOutBack);
    return tween;
}

void Set(Engine::Image* image, const std::string& sprite, float alpha) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetColor({1, 1, 1, alpha});
}

}  // namespace

void WinStreakIconView::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(icon, icon_new, label, label_new, updateShine, labelShine);
}

void WinStreakIconView::OnCreate() {
    RaiseClickedOnTap(*this);
}

void WinStreakIconView::OnRemoved() { sequence_ = TweenHelper::ResetSequence(sequence_, false); }

void WinStreakIconView::Init(bool active) {
    Object().SetActive(active);
    auto* streak = State::WinStreakController::Instance();
    // An inactive view leaves before the tier is marked as seen, so the change is still there to
    // play at the next active Init.
    if (!active || !streak) return;
    const int cur = streak->CurrentTier();
    // Must be read before the next line overwrites it, or the two tiers would always match and the
    // change would never play.
    const int prev = streak->PrevTier();
    streak->SetPrevTierToCurrentValue();
    if (cur < 0 || cur >= static_cast<int>(WinStreakSettings.size())) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI,
                                        Quenzal::Utils::Format("{0} can't find icon for tier {1}", "WinStreakIconView", cur));
        return;
    }
    const auto& now = WinStreakSettings[static_cast<std::size_t>(cur)];
    // Tier 0 has none below it to start from. Otherwise the start is the tier just below, not the
    // one last seen: going from 1 to 3 plays 2 to 3.
    if (cur == 0 || prev == cur)
        Show(now);
    else
        PlayTierUp(WinStreakSettings[static_cast<std::size_t>(cur - 1)], now);
}

void WinStreakIconView::Show(const WinStreakTierSet& set) {
    Set(icon.Get(), set.OwlSprite, 1);
    Set(label.Get(), set.LabelSprite, 1);
    for (auto* image : {icon_new.Get(), label_new.Get()})
        if (image) image->Object().SetActive(false);
}

void WinStreakIconView::PlayTierUp(const WinStreakTierSet& from, const WinStreakTierSet& to) {
    Show(from);
    // Show has just hidden the overlays, so they are switched on again here and then made
    // transparent for the crossfade.
    for (auto* image : {icon_new.Get(), label_new.Get()})
        if (image) image->Object().SetActive(true);
    Set(icon_new.Get(), to.OwlSprite, 0);
    Set(label_new.Get(), to.LabelSprite, 0);
    if (!icon || !label || !icon_new || !label_new) return;
    sequence_ = TweenHelper::ResetSequence(sequence_, true);
    sequence_ = TweenHelper::CreateSequence(this);
    auto& seq = *sequence_;
    // The icon changes from 0.5 to 1 second, the label from 1 to 1.5, and after a 0.3 pause both
    // shrink back from 1.8 to 2.3. Each Join runs beside the tween appended before it.
    seq.AppendInterval(0.5f);
    seq.Append(Eased(Engine::Tweens::Scale(icon->Object(), 1.2f, 0.5f)));
    seq.Join(Engine::Tweens::Fade(*icon, 0, 0.5f));
    seq.Join(Engine::Tweens::Fade(*icon_new, 1, 0.5f));
    Engine::Ref<WinStreakIconView> self(this);
    seq.AppendCallback([self] {
        if (auto* view = self.Get(); view && view->labelShine) view->labelShine->Play();
    });
    seq.Append(Eased(Engine::Tweens::Scale(label->Object(), 1.2f, 0.5f)));
    seq.Join(Engine::Tweens::Fade(*label, 0, 0.5f));
    seq.Join(Engine::Tweens::Fade(*label_new, 1, 0.5f));
    // The tier set is captured by copy, because this step runs long after the call that passed the
    // reference has returned.
    seq.AppendCallback([self, to] {
        if (auto* view = self.Get()) view->Show(to);
    });
    seq.AppendInterval(0.3f);
    seq.Append(Eased(Engine::Tweens::Scale(icon->Object(), 1, 0.5f)));
    seq.Join(Eased(Engine::Tweens::Scale(label->Object(), 1, 0.5f)));
}

}  // namespace Velmoran::Game::UI

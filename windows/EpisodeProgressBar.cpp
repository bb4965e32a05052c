/*
 * Fills the episode bar from the share it showed last to the current one, and sets the episode's
 * picture. InitView leads: TryShowAnimateProgress picks the start, then either sets the bar at
 * once or builds one sequence of glow, fill, burst and fade-out. Each step of the fill goes
 * through ShowFill, which moves the bar, glow, text and sparkle together and stores the share in
 * EpisodesController. That stored share outlives the window, so the next showing starts from it.
 */
#include "windows/EpisodeProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "core/logging/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "state/episodes/EpisodesController.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::UI {

namespace {

using State::EpisodesController;

// Has to match the number's name in the bar's material, as both the still and the moving bar are
// set through it.
constexpr const char* kFill = "_Fill";

// The fill's length: two seconds for a whole bar, plus a moment.
float FillSeconds(float from, float to) { return (to - from) * 2 + 0.75f; }

// Used for both directions: to alpha 1 as the glow comes in and to 0 as it goes. The tween starts
// from the alpha the image has when it plays, hence the reset in SetShine.
Engine::TweenHandle Fade(Engine::Image& shine, float alpha, float seconds) {
    auto fade = Engine::Tweens::Fade(shine, alpha, seconds);
    fade->SetEase(Engine::Ease::OutSine);
    return fade;
}

}  // namespace

void EpisodeProgressBar::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(progressBar, progressText, episodeImage, shineUnderlay, shineOverlay, limiter, giftParticles);
}

// The sequence's callbacks also write to EpisodesController and call `filled`, so it is killed
// with the component rather than left to run on.
void EpisodeProgressBar::OnRemoved() {
    if (sequence_) sequence_->Kill();
    sequence_ = nullptr;
}

std::string EpisodeProgressBar::PercentText(float progress) {
    return Quenzal::State::LocaleController::Instance()->PercentText(progress);
}

bool EpisodeProgressBar::InitView(std::function<void()> filled) {
    const float to = EpisodesController::Instance()->GetPercentProgress();
    // `filled` is moved away here. On false it has been dropped uncalled, so the caller has to do
    // its follow-up itself.
    const bool animated = TryShowAnimateProgress(to, std::move(filled));
    // A filling bar's share counts up with its fill from where it stood.
    if (auto* text = progressText.Get(); text && !animated) text->SetText(PercentText(to));
    SetEpisodeImage();
    return animated;
}

// A full bar starts the next episode from empty; after the last episode
// the bar stays full. Stars only ever go in: the bar never fills backwards.
bool EpisodeProgressBar::TryShowAnimateProgress(float to, std::function<void()> filled) {
    auto* episodes = EpisodesController::Instance();
    if (auto* gift = giftParticles.Get()) gift->Stop();
    float from = episodes->ShownProgress();
    // With 1 stored and a next episode at 0.3, the fill runs from 0 to 0.3. With no current
    // episode the stored 1 stays.
    if (from >= 1 && episodes->GetCurEpisodeId()) from = 0;
    // If the share is now below the stored one, both ends become equal and the branch below sets
    // the bar without a fill.
    from = std::min(from, to);
    auto* bar = progressBar.Get();
    // The tolerance is the smallest float step, so in effect only equal shares count as unmoved.
    // Without a bar `from` is stored, not `to`, which leaves the difference for a later showing to
    // fill.
    if (std::abs(to - from) <= std::numeric_limits<float>::denorm_min() || !bar) {
        if (bar) bar->MaterialInstance().SetFloat(kFill, from);
        episodes->SetShownProgress(from);
        return false;
    }
    // The glow is switched on at alpha 0 and the bar put at its start before the sequence plays,
    // so no frame shows the old state.
    SetShine(true);
    ShowFill(from);
    // From 0.5 to 1 this gives 1.75 seconds: the fill runs from 0.15 to 1.9, the burst comes at
    // 1.7 and the glow is gone at 2.65.
    const float seconds = FillSeconds(from, to);

    Engine::Ref<EpisodeProgressBar> self(this);
    // The tween's getter and setter share this number, which has to outlive the call. It lets the
    // tween run without reading the view, which is looked up anew at each step.
    auto value = std::make_shared<float>(from);
    auto fill = Engine::Tweens::To<float>([value] { return *value; },
                                          [self, value](float v) {
                                              *value = v;
                                              if (auto* view = self.Get()) view->ShowFill(v);
                                          },
                                          to, seconds);
    fill->SetEase(Engine::Ease::InOutSine);
    // An earlier fill would go on driving the same bar and stored share, so it ends before the new
    // sequence replaces it.
    if (sequence_) sequence_->Kill();
    sequence_ = Engine::Tweens::NewSequence();
    sequence_->SetTarget(Object());
    sequence_->InsertCallback(0, [self] {
        if (auto* view = self.Get())
            if (auto* sparkle = view->limiter.Get()) sparkle->Play();
    });
    for (auto* shine : {shineUnderlay.Get(), shineOverlay.Get()})
        if (shine) sequence_->Insert(0, Fade(*shine, 1, FADE_SECONDS));
    sequence_->Insert(FILL_START, fill);
    if (to >= 1)
        sequence_->InsertCallback(FILL_START + seconds - GIFT_BEFORE_END, [self] {
            if (auto* view = self.Get())
                if (auto* gift = view->giftParticles.Get()) gift->Play();
        });
    // A fill takes over 0.75 seconds, so with the present constants it always ends after the
    // fade-in. The maximum keeps the fade-out behind both if they change.
    const float fillEnd = std::max(FADE_SECONDS, FILL_START + seconds);
    sequence_->InsertCallback(fillEnd, [self, filled = std::move(filled)] {
        if (auto* view = self.Get())
            if (auto* sparkle = view->limiter.Get()) sparkle->Stop();
        // Outside the view check, so it depends on the sequence reaching this point and not on the
        // component.
        if (filled) filled();
    });
    for (auto* shine : {shineUnderlay.Get(), shineOverlay.Get()})
        if (shine) sequence_->Insert(fillEnd, Fade(*shine, 0, FADE_OUT_SECONDS));
    sequence_->InsertCallback(fillEnd + FADE_OUT_SECONDS, [self, to] {
        if (auto* view = self.Get()) view->SetShine(false);
        EpisodesController::Instance()->SetShownProgress(to);
    });
    return true;
}

// The sparkle stands at the share's place across the bar's width. What the
// bar shows is what the next showing fills from, also when this window goes
// before its fill has ended.
void EpisodeProgressBar::ShowFill(float progress) {
    auto* bar = progressBar.Get();
    if (!bar) return;
    // Comes after the check for a bar: a share that could not be drawn is not stored as shown.
    EpisodesController::Instance()->SetShownProgress(progress);
    bar->MaterialInstance().SetFloat(kFill, progress);
    if (auto* overlay = shineOverlay.Get()) overlay->SetFillAmount(progress);
    if (auto* text = progressText.Get()) text->SetText(PercentText(progress));
    if (auto* sparkle = limiter.Get()) {
        const auto* rect = bar->Object().GetComponent<Engine::RectTransform>();
        const float x = rect ? rect->LocalRect().XMax() : 0;
        auto& object = sparkle->Object();
        const Engine::Vec3 at = object.LocalPosition();
        // Takes the bar's rect as centred on its origin. With XMax 300, a share of 0.25 gives -300
        // + 150 = -150, a quarter of the way along.
        object.SetLocalPosition({-x + progress * 2 * x, at.y, at.z});
    }
}

void EpisodeProgressBar::SetShine(bool active) {
    for (auto* shine : {shineUnderlay.Get(), shineOverlay.Get()}) {
        if (!shine) continue;
        shine->Object().SetActive(active);
        if (active) shine->SetAlpha(0);
    }
}

// Once every episode is completed the last one's picture stays.
void EpisodeProgressBar::SetEpisodeImage() {
    auto* image = episodeImage.Get();
    if (!image) return;
    const State::EpisodesDefs* last = nullptr;
    EpisodesController::Instance()->GetRequiredStarsQuantityAndLastEpisodeInfo(last);
    if (!last) return;
    const auto settings = std::find_if(episodesImageSettings.begin(), episodesImageSettings.end(),
                                       [last](const EpisodeImageSettings& s) { return s.IdKey == last->ID; });
    if (settings == episodesImageSettings.end()) {
        // A missing entry is logged and the image keeps the sprite it had.
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, "cant find episode sprite. Episode id " + last->ID);
        return;
    }
    image->SetSprite(settings->SpriteValue);
}

}  // namespace Velmoran::Game::UI

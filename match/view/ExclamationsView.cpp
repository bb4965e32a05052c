/*
 * Builds a canvas with one hidden pop-up per tier and shows them by index. The constructor makes
 * the pop-ups in tier order, so a pop-up's index is its tier. ShowPopup ends whatever is still
 * showing, plays the sound and starts the requested one. The canvas and pop-ups belong to the
 * scene; the view holds references that can become null.
 */
#include "match/view/ExclamationsView.h"

#include <algorithm>

#include "match/view/LevelLayers.h"
#include "match/view/ViewUi.h"
#include "platform/CanvasGroup.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "presentation/helpers/LocaleText.h"
#include "presentation/sound/Sound.h"

namespace Velmoran::Game::Match {

namespace {

// Above the board, below the level's panels and banners.
constexpr int kCanvasOrder = LevelLayers::Praise;
// WordKey clamps to this count, so it has to match the number of tier texts.
constexpr int kWords = 3;
// Over the board, which sits a little below the screen's middle.
constexpr Engine::Vec2 kAt{0, -60};
constexpr Engine::Color kInk{0.42f, 0.10f, 0.40f, 1};
// The longest word ("Превосходно!") lies across the burst at this size.
constexpr float kBurst = 640;
constexpr float kWordSize = 84;

ExclamationPopup& MakePopup(Engine::GameObject& canvas, int tier) {
    auto& root = ViewUi::Rect(canvas, "Exclamation" + std::to_string(tier), {900, kBurst}, kAt);
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Animator>().SetClipSet(ExclamationPopup::ClipSet);
    auto& popup = root.AddComponent<ExclamationPopup>();
    ViewUi::Image(root, "Burst", "ui/exclamation_burst", {kBurst, kBurst}, {0, 0}).SetRaycastTarget(false);
    auto& word = ViewUi::Label(root, "Word", "", {900, 180}, {0, 0}, kWordSize, kInk);
    auto& text = word.Object().AddComponent<Quenzal::Common::LocaleText>();
    // The label is created empty; its text comes from the key once UpdateText runs.
    text.Id = ExclamationsView::WordKey(tier);
    text.UpdateText();
    // Stays inactive until Show activates it.
    root.SetActive(false);
    return popup;
}

}  // namespace

std::string ExclamationsView::WordKey(int tier) {
    // Tiers count from 0 and keys from 1: tier 0 gives tier_1, tier 2 gives tier_3, and tier 5
    // also gives tier_3. A negative tier gives tier_1.
    return "level/exclamations/tier_" + std::to_string(std::clamp(tier + 1, 1, kWords));
}

ExclamationsView::ExclamationsView(Engine::GameObject& scene, int tiers) {
    auto& canvas = *Engine::GameObject::Create("Exclamations", &scene);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(kCanvasOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    canvas_ = &canvas;
    for (int tier = 0; tier < tiers; ++tier) popups_.emplace_back(&MakePopup(canvas, tier));
}

ExclamationsView::~ExclamationsView() {
    // Destroying the canvas takes the pop-ups under it along. The reference is null if the scene
    // removed the canvas first.
    if (auto* canvas = canvas_.Get()) Engine::Destroy(*canvas);
}

ExclamationPopup* ExclamationsView::Popup(int index) const {
    if (index < 0 || index >= PopupCount()) return nullptr;
    return popups_[static_cast<std::size_t>(index)].Get();
}

void ExclamationsView::ShowPopup(int index) {
    ExclamationPopup* popup = Popup(index);
    // An unknown index returns before the loop, so a pop-up already on screen stays there.
    if (popup == nullptr) return;
    // This includes the requested pop-up itself: if it is still showing, it is ended and starts
    // afresh. ShowComplete of an ended pop-up is called before the new one appears.
    for (const auto& other : popups_)
        if (auto* shown = other.Get(); shown && shown->IsShowing()) shown->OnAppearComplete();
    Quenzal::Sound::Play(Quenzal::Sound::AudioEvent::Win);
    popup->Show();
}

}  // namespace Velmoran::Game::Match

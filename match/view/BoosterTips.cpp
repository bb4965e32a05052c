/*
 * Shows a short explanation of a booster in a panel near the bottom of its canvas. Build makes the
 * panel, hidden, and has to come before Show for anything to appear; Show picks the text from
 * tipsData by booster, and Hide only switches the panel off.
 */
#include "match/view/BoosterTips.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "match/view/ViewUi.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};

}  // namespace

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::BoosterName;

std::vector<BoosterTips::BoosterTipData> BoosterTips::Shipped() {
    return {{BoosterName::WITCH_HAT, "level/boosters/witch_hat/tip"},
            {BoosterName::MAGIC_WAND, "level/boosters/magic_wand/tip"},
            {BoosterName::WITCH_POTION, "level/boosters/witch_potion/tip"}};
}

void BoosterTips::Build(Engine::GameObject& canvas) {
    auto& panel = ViewUi::Image(canvas, "BoosterTip", "ui/panel_tip", {1000, Height}, {0, Bottom}, {0.5f, 0}).Object();
    // The label is a child of the panel, so switching the panel shows or hides both.
    message_ = &ViewUi::Label(panel, "Message", "", {940, 180}, {0, 0}, 34, kText);
    panel.SetActive(false);
    panel_ = &panel;
}

void BoosterTips::Show(BoosterName booster) {
    // The first record for the booster wins; later duplicates are not reached.
    const auto record = std::find_if(tipsData.begin(), tipsData.end(),
                                     [booster](const BoosterTipData& tip) { return tip.BoosterName == booster; });
    if (record == tipsData.end()) {
        // A booster without a record is logged and the panel stays as it was, so a tip already on
        // screen remains.
        Log::TraceErrorFormat(LogTag::Match, "{0} not found {1} {2}", "BoosterTipData", "BoosterName",
                              Quenzal::Utils::EnumToString(booster));
        return;
    }
    const auto* locale = Quenzal::State::LocaleController::Instance();
    if (auto* message = message_.Get()) message->SetText(locale ? locale->Trans(record->LocKey) : record->LocKey);
    if (auto* panel = panel_.Get()) panel->SetActive(true);
}

void BoosterTips::Hide() {
    if (auto* panel = panel_.Get()) panel->SetActive(false);
}

// False before Build and after the panel's object is gone.
bool BoosterTips::IsShown() const {
    const Engine::GameObject* panel = panel_.Get();
    return panel && panel->ActiveSelf();
}

// Hide does not clear the label, so this still returns the last tip's text while the panel is
// hidden.
std::string BoosterTips::Text() const {
    const Engine::Label* message = message_.Get();
    return message ? message->Text() : std::string();
}

}  // namespace Velmoran::Game::Match

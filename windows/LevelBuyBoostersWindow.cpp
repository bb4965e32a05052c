/*
 * Sells one booster, as a pack or singly. The public Show settles which of the two it is and
 * leaves the answer in boosterSet_, where OnBuy reads it, so the goods shown and the goods bought
 * agree. The private Show fills in the widgets and keeps the opener's callback. A failed purchase
 * asks for the shop and closes the window, while a successful one runs the callback and leaves it
 * open.
 */
#include "windows/LevelBuyBoostersWindow.h"

#include "core/logging/Log.h"
#include "core/utils/EnumHelpers.h"
#include "state/DefsController.h"
#include "state/boosters/BoostersController.h"
#include "state/locale/LocaleController.h"
#include "state/purchases/PurchasesController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::BoosterName;

namespace {

// The key with the booster's lower-case name in it, translated.
std::string BoosterText(const char* key, BoosterName name) {
    std::string filled = key;
    // The key must contain "{0}", since replace throws when find has no match; both keys of this
    // window do. WITCH_HAT turns the title key into "level/boosters/witch_hat/title".
    filled.replace(filled.find("{0}"), 3, Tovask::Helpers::EnumHelpers::ToLower(name));
    const auto* locale = Quenzal::State::LocaleController::Instance();
    return locale ? locale->Trans(filled) : filled;
}

}  // namespace

void LevelBuyBoostersWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(title, descr, price, counter, exitButton, buyButton, image);
}

void LevelBuyBoostersWindow::OnCreate() {
    GameWindow::OnCreate();
    // The template's list becomes a map for lookup by booster. When a booster is listed twice, the
    // first picture stays and the repeat is logged.
    for (const BoosterImage& entry : imageSettings)
        if (!imageSettingsDictionary_.emplace(entry.Key, entry.Value).second)
            Log::TraceError(LogTag::UI, "LevelBuyBoostersWindow. Repeated image of " +
                                            Quenzal::Utils::EnumToString(entry.Key));
    BindClick(buyButton, *this, &LevelBuyBoostersWindow::OnBuy);
    BindClick(exitButton, *this, &LevelBuyBoostersWindow::OnExit);
}

void LevelBuyBoostersWindow::Show(BoosterName boosterName, std::function<void()> callback) {
    // A pack left from an earlier showing must not survive, or OnBuy would buy it in place of the
    // booster now on screen.
    boosterSet_ = nullptr;
    const auto* defs = State::DefsController::Instance();
    // The pack is not owned here: boosterSet_ only points at it, so it has to stay alive until the
    // purchase. Its price is for the whole pack and is shown undivided.
    if (defs != nullptr && defs->TryFindBoosterPackInfo(boosterName, boosterSet_) && boosterSet_ != nullptr)
        return Show(boosterName, boosterSet_->Count, boosterSet_->Price, std::move(callback));
    // The failed search may have written to the pointer, and null is what tells OnBuy to buy a
    // single booster.
    boosterSet_ = nullptr;
    Show(boosterName, 1, State::BoostersController::Instance()->GetOneBoosterPrice(boosterName), std::move(callback));
}

void LevelBuyBoostersWindow::Show(BoosterName name, int count, const State::Common::PriceInfo& totalPrice,
                                  std::function<void()> callback) {
    selectedBooster_ = name;
    GameWindow::Show();
    if (auto* text = title.Get()) text->SetText(BoosterText(BOOSTER_TITLE_KEY, name));
    if (auto* text = descr.Get()) text->SetText(BoosterText(BOOSTER_DESCR_KEY, name));
    if (auto* text = price.Get()) text->SetText(std::to_string(totalPrice.HardCurrency()));
    if (auto* text = counter.Get()) text->SetText("x" + std::to_string(count));
    if (auto* picture = image.Get()) {
        const auto found = imageSettingsDictionary_.find(name);
        // A booster without a picture gets an empty sprite name, so the one shown before does not
        // stay on.
        picture->SetSprite(found == imageSettingsDictionary_.end() ? std::string() : found->second);
    }
    callbackFromBoosterButton_ = std::move(callback);
}

void LevelBuyBoostersWindow::OnBuy() {
    auto& boosters = *State::BoostersController::Instance();
    // The pack is bought as a whole; selectedBooster_ counts only when there is none.
    const bool bought = boosterSet_ ? boosters.TryBuyBoosterSet(*boosterSet_) : boosters.TryBuyOneBooster(selectedBooster_);
    if (!bought) {
        if (auto* purchases = State::PurchasesController::Instance()) purchases->TryOpenShop({});
        return Hide();
    }
    // The callback is kept after it runs, so each further purchase in the same showing runs it
    // again.
    if (callbackFromBoosterButton_) callbackFromBoosterButton_();
}

void LevelBuyBoostersWindow::OnExit() { Hide(); }

void LevelBuyBoostersWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI

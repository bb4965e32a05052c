/*
 * Builds the piggy bank's parts inside the common window template and stores references to them in
 * the window, which later fills and toggles them. Order matters in places: the buy button must be
 * known before the continue button, which takes its position, and the mask must exist before the
 * track and bar that hang under it.
 */
#include "windows/piggybank/PiggyBankWindowTemplate.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "windows/widgets/AnimatedProgressBarTemplate.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;

namespace {

constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
// The mask and the track below repeat this size as plain numbers, so change all three together or
// the bar no longer fits its track.
constexpr Engine::Vec2 kBar{700, 40};

// The bar on the track, the coin riding its end, with the "gold/full" count.
Map::UI::AnimatedProgressBar& ProgressBar(GameObject& track) {
    return AddAnimatedProgressBar(Part(track, "ProgressBar", kBar, {}), kBar, "ui/gold_coin", 30, kPanelText);
}

}  // namespace

void SetUpPiggyBank(WindowTemplateParts& parts, PiggyBankWindow& window) {
    GameObject& panel = *parts.content;
    Picture(panel, "Pot", "ui/piggy_bank_pot", {300, 260}, {0, 230});
    window.goldValue = &PlainText(panel, "Gold", {400, 80}, {0, 60}, 60, kPanelText);
    window.message = &PlainText(panel, "Message", {800, 160}, {0, -80}, 40, kPanelText);
    window.timeToBuy = LocalizedText(panel, "TimeToBuy", "common/piggy_bank_window/time_to_buy", {800, 60},
                                      {0, -200}, 40, kPanelText).GetComponent<Engine::Label>();
    // Track and bar are children of the mask, so switching the mask off for a full pot hides both.
    window.progressMask = &Part(panel, "ProgressMask", {700, 40}, {0, -10});
    Picture(*window.progressMask, "Track", "ui/row", {700, 40}, {});
    window.progressBar = &ProgressBar(*window.progressMask);

    // The template's first button becomes the buy button; at() throws std::out_of_range if there
    // is none.
    GameObject& buy = *parts.buttons.at(0);
    window.buyBtn = buy.GetComponent<Engine::Button>();
    auto& item = buy.AddComponent<Purchases::SimplePurchaseItem>();
    item.buyButton = window.buyBtn;
    item.priceText = &PlainText(buy, "Price", {300, 50}, {0, -95}, 36, kPanelText);
    window.purchaseItem = &item;
    auto& next = SpriteButton(panel, "ContinueButton", "ui/button", {360, 130},
                              buy.GetComponent<Engine::RectTransform>()->AnchoredPosition());
    LocalizedText(next, "Label", ButtonTextKey("continue"), {360, 130}, {}, 44, Engine::Color::White());
    window.continueBtn = next.GetComponent<Engine::Button>();

    auto& info = SpriteButton(panel, "InfoButton", "ui/button", {100, 100}, {-380, 440});
    LocalizedText(info, "Label", "common/piggy_bank_window/info_button", {100, 100}, {}, 48, Engine::Color::White());
    window.infoBtn = info.GetComponent<Engine::Button>();
    auto& infoPanel = Part(panel, "InfoPanel", {820, 500}, {0, 0});
    Picture(infoPanel, "Plate", "ui/plate_light", {820, 500}, {});
    // 60 smaller than the plate each way, which leaves 30 on each side: (820 - 760) / 2 and (500 -
    // 440) / 2.
    LocalizedText(infoPanel, "Text", "common/piggy_bank_window/info", {760, 440}, {}, 40, kPanelText);
    window.infoPanel = &infoPanel;
}

}  // namespace Velmoran::Game::UI

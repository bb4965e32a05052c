/*
 * Builds the contents of the daily bonus window and of the window that introduces it. For the
 * bonus window one hidden gift panel and one icon configuration are made first and shared by the
 * seven day cells. The cells are collected in day order in a DailyRewardsView, which is then
 * handed to the window together with the close button, the prompt and the offer.
 */
#include "windows/DailyBonusTemplates.h"

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "windows/CompletedCheckMarkAnimation.h"
#include "windows/RewardTemplates.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Velmoran::Game::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;
using Rewards::DailyBonus;

constexpr Engine::Color kPanelText{0.30f, 0.20f, 0.12f, 1};
// Cells stand 220 apart across and 310 apart down, which leaves gaps of 20 and 40 between them; a
// larger cell needs new places too.
constexpr Vec2 kCellSize{200, 270};
// Under the title, over the days.
constexpr Vec2 kPromptSize{820, 80}, kPromptAt{0, 430};
// The reveal on a plate of its own over the days and the offer, under the
// title; the box opens in the middle, between the reward and its words.
const GiftPlaces kRevealPlaces{.ribbonY = 360,
                               .rowY = 170,
                               .giftY = -480,
                               .getTextY = -150,
                               .buttonY = -330,
                               .getTextColour = kPanelText,
                               .plateSize = {900, 1080},
                               .plateY = -65};
// Four days above, three below.
constexpr Vec2 kCellPlaces[] = {{-330, 250}, {-110, 250}, {110, 250}, {330, 250},
                                {-220, -60}, {0, -60}, {220, -60}};

// The index runs from 0 to 6, as it picks one of the seven places. Names and text keys count from
// 1, so index 6 makes "Day7" and reads "windows/daily_bonus/day_7".
DailyBonus& AddCell(GameObject& panel, int index, GiftRewardWindow& gift,
                    const std::shared_ptr<const RewardIconsConfig>& icons) {
    const std::string day = std::to_string(index + 1);
    auto& cell = SpriteButton(panel, "Day" + day, "ui/daily_cell", kCellSize, kCellPlaces[index]);
    // The title and the reward sit in a part of their own with a canvas group, so fading that
    // group leaves the check mark and the hand, which hang on the cell, untouched.
    auto& content = Part(cell, "Content", kCellSize, {});
    LocalizedText(content, "Title", "windows/daily_bonus/day_" + day, {190, 60}, {0, 95}, 40, kPanelText);
    auto& item = AddRewardItem(content, "Reward", {0, -25}, icons);
    // In the corner, clear of the reward's count.
    auto& check = Picture(cell, "CheckMark", "ui/daily_checkmark_button", {70, 70}, {85, -100}).Object();
    // Points at the day while it can be taken.
    auto& hand = Picture(cell, "TapHand", "ui/finger", {100, 100}, {85, -85}).Object();
    auto& bonus = cell.AddComponent<DailyBonus>();
    // The cast needs the values of Days to run in the same order as the cells, starting at zero.
    bonus.day = static_cast<DailyBonus::Days>(index);
    bonus.mainContentCanvasGroup = &content.AddComponent<Engine::CanvasGroup>();
    bonus.rewardItem = &item;
    bonus.checkmarkAnimation = &check.AddComponent<CompletedCheckMarkAnimation>();
    bonus.tapHint = &hand;
    bonus.readyGlow = &Part(cell, "ReadyGlow", {}, {}).AddComponent<Engine::ParticleSystem>();
    bonus.giftReward = &gift;
    bonus.mainTransform = &panel;
    return bonus;
}

}  // namespace

void SetUpDailyBonus(WindowTemplateParts& parts, DailyBonusWindow& window) {
    GameObject& panel = *parts.content;
    // The close button is placed from the panel's real height: a panel 1200 high gives 600 here
    // and puts the button's centre at 540.
    const float top = panel.GetComponent<Engine::RectTransform>()->Size().y / 2;
    auto& close = SpriteButton(panel, "CloseButton", "ui/button_close", {120, 120}, {390, top - 60});
    window.closeButton = close.GetComponent<Engine::Button>();
    // The window's controller gets the same button as the window itself. It must already be on the
    // root, since the lookup is used without a check.
    parts.root->GetComponent<WindowController>()->CloseButton = window.closeButton;
    window.tapPrompt = &LocalizedText(panel, "TapPrompt", "windows/daily_bonus/tap_day", kPromptSize, kPromptAt, 36,
                                      kPanelText);
    // The panel has to exist before the cells, because each of them keeps a reference to it; it
    // stays hidden until a reveal.
    auto& gift = AddGiftPanel(panel, 1, kRevealPlaces);
    gift.Object().SetActive(false);
    auto& view = panel.AddComponent<Rewards::DailyRewardsView>();
    const auto icons = MakeRewardIconsConfig();
    // Seven matches the number of entries in kCellPlaces; an eighth day would read past its end.
    for (int i = 0; i < 7; ++i) view.dailyBonus.push_back(&AddCell(panel, i, gift, icons));
    window.dailyRewardsView = &view;
    window.dailyOffer = &DailyOfferPanel::Fill(Part(panel, "DailyOffer", {800, 200}, {0, -380}));
}

void SetUpIntroduceDailyBonus(WindowTemplateParts& parts, IntroduceDailyBonusWindow& window) {
    LocalizedText(*parts.content, "Message", "windows/introduce_daily_bonus/message", {780, 500}, {0, 60}, 48,
                  kPanelText);
    // The first template button becomes the OK button, so the template must provide at least one.
    window.okButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

}  // namespace Velmoran::Game::UI

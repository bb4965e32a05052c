/*
 * Lays out the unlimited lives offer on a prepared window template and hands the labels and the
 * buy button to the window's fields. The parts must already hold the content panel, the title and
 * at least one button.
 */
#include "windows/unlimitedlives/UnlimitedLivesOfferWindowTemplate.h"

#include "platform/ui/Button.h"

namespace Velmoran::Game::UI {

namespace {

constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};

}  // namespace

void SetUpUnlimitedLivesOffer(WindowTemplateParts& parts, UnlimitedLivesOfferWindow& window) {
    Engine::GameObject& panel = *parts.content;
    parts.title->SetActive(false);
    window.titleText = &PlainText(panel, "OfferTitle", {800, 120}, {0, 440}, 56, kPanelText);
    Picture(panel, "Heart", "ui/heart", {260, 260}, {0, 170});
    // Shares the heart's position, {0, 170}, so the hours sit centred on the picture.
    window.durationText = &PlainText(panel, "Duration", {300, 80}, {0, 170}, 52, Engine::Color::White());
    window.descriptionText = &PlainText(panel, "Description", {800, 200}, {0, -90}, 44, kPanelText);
    Engine::GameObject& buy = *parts.buttons.at(0);
    window.buyButton = buy.GetComponent<Engine::Button>();
    window.priceText = &PlainText(buy, "Price", {300, 50}, {0, -95}, 36, kPanelText);
}

}  // namespace Velmoran::Game::UI

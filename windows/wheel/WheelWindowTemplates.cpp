/*
 * Builds the object trees of both wheel windows and stores the references that the windows use at
 * run time. SetUpWheel does the shared work: it enlarges the panel, places the timer, builds the
 * spinner with its wheel, and adds the stop button and the gift template. The premium setup adds a
 * price and a second gift template on top. The parts must come with their content, title, a root
 * that has a WindowController, and at least one button.
 */
#include "windows/wheel/WheelWindowTemplates.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/CanvasGroup.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "windows/RewardTemplates.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr int kSectors = 8;
constexpr float kSectorAngle = 360.0f / kSectors;
constexpr float kRadius = 330;
constexpr float kItemRadius = 215;
// Pegs 26 wide at 312 reach from 299 to 325, just inside the wheel's edge at 330.
constexpr float kPegRadius = 312;
constexpr Vec2 kWheelAt{0, 10};
constexpr Vec2 kPanelSize{980, 1500};
constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
constexpr Engine::Color kSectorLight{0.98f, 0.86f, 0.55f, 1};
constexpr Engine::Color kSectorDark{0.86f, 0.48f, 0.36f, 1};

// Where on the wheel, `degrees` round from the arrow against the clock.
Vec2 OnWheel(float degrees, float radius) {
    // The added 90 moves the zero angle from the right to the top: OnWheel(0, 312) is (0, 312) and
    // OnWheel(90, 312) is (-312, 0), on the left.
    const float radians = (90 + degrees) * std::numbers::pi_v<float> / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

Engine::ParticleSystem& Particles(GameObject& parent, const std::string& name) {
    return Part(parent, name, {}, {}).AddComponent<Engine::ParticleSystem>();
}

// Sector i of the wheel spans i to i + 1 sector angles from the arrow
// against the clock, the sector the spinner reports as i when it rests there.
FortuneWheelItem& Item(GameObject& wheel, int index, const std::shared_ptr<const RewardIconsConfig>& icons) {
    // Sector 0 has its middle at 22.5 degrees, which puts its item at about (-82, 199), left of
    // the arrow; sector 7 has its middle at 337.5.
    const float middle = (static_cast<float>(index) + 0.5f) * kSectorAngle;
    auto& sector = Picture(wheel, "Sector" + std::to_string(index), "ui/wheel_sector", {2 * kRadius, 2 * kRadius}, {});
    // The colours alternate all the way round only for an even count; with an odd one the last
    // sector and sector 0 would both be light.
    sector.SetColor(index % 2 == 0 ? kSectorLight : kSectorDark);
    // The picture is as large as the wheel and shares its centre, so turning it is enough to put
    // it in place.
    sector.Object().SetLocalRotation(middle);
    auto& object = Part(wheel, "Item" + std::to_string(index), {150, 170}, OnWheel(middle, kItemRadius));
    // Turned with its sector, so the item stands upright when the sector's middle is under the
    // arrow.
    object.SetLocalRotation(middle);
    auto& item = object.AddComponent<FortuneWheelItem>();
    item.iconsConfig = icons;
    item.icon = &Picture(object, "Icon", "", {100, 100}, {0, 25});
    item.label = &PlainText(object, "Count", {150, 50}, {0, -55}, 36, kPanelText);
    item.jackpot = &Picture(object, "Jackpot", "ui/gift_box", {120, 120}, {0, 0}).Object();
    return item;
}

GameObject& Wheel(GameObject& panel, WheelWindow& window) {
    auto& wheel = Part(panel, "Wheel", {2 * kRadius, 2 * kRadius}, kWheelAt);
    Picture(wheel, "Disc", "ui/wheel_disc", {2 * kRadius + 40, 2 * kRadius + 40}, {});
    const auto icons = MakeRewardIconsConfig();
    for (int i = 0; i < kSectors; ++i) {
        // The order matters: the window configures items by their index, which has to be the
        // sector's number.
        window.items.push_back(&Item(wheel, i, icons));
        // Without the half step that Item adds, the pegs fall on the borders between sectors, at
        // 0, 45, 90 degrees and so on.
        Picture(wheel, "Peg" + std::to_string(i), "ui/wheel_peg", {26, 26},
                OnWheel(static_cast<float>(i) * kSectorAngle, kPegRadius));
    }
    return wheel;
}

FortuneWheelSpinner& Spinner(GameObject& panel, WheelWindow& window) {
    auto& object = Part(panel, "Spinner", {2 * kRadius, 2 * kRadius}, kWheelAt);
    auto& spinner = object.AddComponent<FortuneWheelSpinner>();
    // Sectors, items and pegs are children of this object, while the highlight, bulbs and arrow
    // are its siblings, so turning it leaves those in place.
    spinner.wheelTrfm = &Wheel(object, window);
    auto& highlight = Picture(object, "WinSector", "ui/wheel_win_sector", {2 * kRadius, 2 * kRadius}, {});
    spinner.winSector = &highlight.Object().AddComponent<Engine::CanvasGroup>();
    spinner.winSector->SetAlpha(0);
    auto& bulbs = Part(object, "Bulbs", {2 * kRadius, 2 * kRadius}, {});
    spinner.bulbsTrfm = &bulbs;
    for (int i = 0; i < 4; ++i) spinner.flashes.push_back(&Particles(bulbs, "Flash" + std::to_string(i)));
    spinner.winParticles = &Particles(object, "WinParticles");
    // The arrow hangs over the top of the wheel, its tip down into it.
    auto& arrow = Part(object, "Arrow", {80, 110}, {0, kRadius + 20});
    spinner.arrowGlow = &Picture(arrow, "Glow", "ui/wheel_pointer_glow", {100, 130}, {0, 0});
    Picture(arrow, "Pointer", "ui/wheel_pointer", {80, 110}, {0, 0});
    spinner.arrowTrfm = &arrow;
    // A peg within 5 degrees bends the arrow up to 25 degrees against the
    // turn; let go, it swings back in a third of a second.
    spinner.collidedAngleByDeg = KeyCurve({{-5, 0}, {0, 25}, {5, 0}});
    // Starts at 25, the peak of the bend, crosses zero after about 0.12 s and swings to -6 before
    // it settles.
    spinner.releasedAngleBySec = KeyCurve({{0, 25}, {0.15f, -6}, {0.33f, 0}});
    window.spinner = &spinner;
    return spinner;
}

void MoveTo(GameObject& object, Vec2 position) {
    object.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(position);
}

// The panel grows to hold the wheel; its title and close button keep their
// places at its top, as on every window, and the timer under the title says
// what it counts.
void SetUpWheel(WindowTemplateParts& parts, WheelWindow& window) {
    GameObject& panel = *parts.content;
    panel.GetComponent<Engine::RectTransform>()->SetSizeDelta(kPanelSize);
    const float top = kPanelSize.y / 2;
    MoveTo(*parts.title, {0, top - 110});
    auto& controller = *parts.root->GetComponent<WindowController>();
    // The controller's own hide button, so SetCanHideWindow disables the one that closes the
    // window.
    window.closeBtn = controller.HideButton;
    if (auto* close = window.closeBtn.Get()) MoveTo(close->Object(), {kPanelSize.x / 2 - 60, top - 60});
    window.mainContentCanvasGroup = &panel.AddComponent<Engine::CanvasGroup>();
    // The root and not the panel: the gift is spawned here, outside the canvas group that
    // RewardRoutine disables and fades.
    window.mainTransform = parts.root.get();
    LocalizedText(panel, "TimerLabel", "windows/fortune_wheel/time_left", {700, 60}, {0, top - 205}, 40, kPanelText);
    // With top at 750 the timer is centred at 480 and ends at 445, above the arrow, whose upper
    // end is at 10 + 350 + 55 = 415.
    window.timer = &PlainText(panel, "Timer", {600, 70}, {0, top - 270}, 44, kPanelText);
    Spinner(panel, window);
    GameObject& spin = *parts.buttons.at(0);
    window.spinBtn = spin.GetComponent<Engine::Button>();
    // Takes the spin button's place, since StartSpin hides that one and shows this one.
    auto& stop = SpriteButton(panel, "StopButton", "ui/button", {360, 130},
                              spin.GetComponent<Engine::RectTransform>()->AnchoredPosition());
    LocalizedText(stop, "Label", ButtonTextKey("stop"), {360, 130}, {}, 44, Engine::Color::White());
    window.stopBtn = stop.GetComponent<Engine::Button>();
    stop.SetActive(false);
    window.rewardWndTemplate = &AddGiftPanel(*parts.root, 1);
    window.rewardWndTemplate->Object().SetActive(false);
}

}  // namespace

void SetUpFortuneWheel(WindowTemplateParts& parts, FortuneWheelWindow& window) { SetUpWheel(parts, window); }

void SetUpPremiumWheel(WindowTemplateParts& parts, PremiumWheelWindow& window) {
    SetUpWheel(parts, window);
    // A child of the spin button, so it disappears with it when the wheel turns.
    window.price = &PlainText(*parts.buttons.at(0), "Price", {300, 50}, {0, -95}, 36, kPanelText);
    window.rewardWndTemplateJackpot = &AddGiftPanel(*parts.root, 2);
    window.rewardWndTemplateJackpot->Object().SetActive(false);
}

}  // namespace Velmoran::Game::UI

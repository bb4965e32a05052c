/*
 * Builds the widgets of the booster introduction on the window's content panel and hands them to
 * the window's fields. The flying icon is made apart from them, under the root and switched off,
 * to serve as the pattern that the window copies for each flight.
 */
#include "windows/IntroduceBoosterWindowTemplate.h"

#include <vector>

#include "core/utils/EnumNames.h"
#include "platform/ui/Button.h"
#include "windows/BoosterSprites.h"

namespace Velmoran::Game::UI {

namespace {

constexpr Engine::Color kPanelText{0.30f, 0.20f, 0.12f, 1};

// The list is made from the enum's own entries, so a booster added there gets an icon entry
// without a change here.
std::shared_ptr<const BoosterIconsConfig> BoosterIcons() {
    std::vector<BoosterIconsConfig::IconData> icons;
    for (const auto& entry : QuenzalEnumEntries(State::BoosterName{})) icons.push_back({entry.value, BoosterSprite(entry.value)});
    return std::make_shared<const BoosterIconsConfig>("IntroduceBoosterIcons", std::move(icons));
}

}  // namespace

void SetUpIntroduceBooster(WindowTemplateParts& parts, IntroduceBoosterWindow& window) {
    Engine::GameObject& panel = *parts.content;
    window._title = &PlainText(panel, "BoosterTitle", {800, 90}, {0, 300}, 56, kPanelText);
    window._icon = &Picture(panel, "Booster", "", {240, 240}, {0, 110});
    window._count = &PlainText(panel, "Count", {200, 70}, {110, 0}, 48, kPanelText);
    window._descr = &PlainText(panel, "Description", {800, 160}, {0, -120}, 40, kPanelText);
    // The OK button must be the first one of the template; at() throws when the template has no
    // buttons.
    window._okButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
    window._iconsConfig = BoosterIcons();
    auto& flying = Picture(*parts.root, "FlyingBooster", "", {160, 160}, {});
    PlainText(flying.Object(), "Count", {120, 60}, {60, -60}, 40, Engine::Color::White());
    // The pattern itself is never meant to be seen; only the copies are switched on.
    flying.Object().SetActive(false);
    auto& icon = flying.Object().AddComponent<FlyingIcon>();
    icon._icon = &flying;
    icon._count = flying.Object().GetComponentInChildren<Engine::Label>();
    window._flyingIconPrebab = &icon;
}

}  // namespace Velmoran::Game::UI

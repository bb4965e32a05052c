/*
 * Introduces one booster: its texts, count and picture are filled in first, then the window is
 * shown, and OK sends a copy of the picture flying across the screen. The flight takes its start
 * point, sprite and count text from this window's own widgets, so it is set up before the window
 * is told to hide. A missing target, icon or prefab costs only the animation, and the window
 * closes all the same.
 */
#include "windows/IntroduceBoosterWindow.h"

#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/EnumHelpers.h"
#include "core/utils/EnumNames.h"
#include "platform/SceneManager.h"
#include "presentation/helpers/AnimHelper.h"
#include "presentation/windows/WindowManager.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void IntroduceBoosterWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(_title, _descr, _count, _icon, _okButton, _flyingIconPrebab);
}

void IntroduceBoosterWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(_okButton, *this, &IntroduceBoosterWindow::OnOk);
}

void IntroduceBoosterWindow::Show(State::BoosterName boost, int count) {
    _booster = boost;
    // The same window object can be shown again, and a flag left set by the last OK would make the
    // button dead.
    okPressed_ = false;
    // The lower-case name fills {0} in both keys, so STARTUP_BOMB asks for
    // "level/boosters/startup_bomb/title".
    const std::string name = Tovask::Helpers::EnumHelpers::ToLower(boost);
    const auto* locale = Quenzal::State::LocaleController::Instance();
    if (auto* title = _title.Get()) title->SetText(locale->Trans(Quenzal::Utils::Format(BOOSTER_TITLE_NODE, name)));
    if (auto* descr = _descr.Get()) descr->SetText(locale->Trans(Quenzal::Utils::Format(BOOSTER_DESCR_NODE, name)));
    if (auto* text = _count.Get()) text->SetText("x" + std::to_string(count));
    std::string sprite;
    if (_iconsConfig && _iconsConfig->TryGetValue(boost, sprite)) {
        if (auto* icon = _icon.Get()) icon->SetSprite(sprite);
    } else {
        // The window still opens without an icon entry; the picture then keeps whatever sprite it
        // had.
        Log::TraceErrorFormat(LogTag::UI, "Can't find icon for booster {0}", Quenzal::Utils::EnumToString(boost));
    }
    GameWindow::Show();
}

// The hide is what ends the booster's introduction.
void IntroduceBoosterWindow::OnOk() {
    // Further taps while the window is closing would launch more icons and ask for the hide again.
    if (okPressed_) return;
    okPressed_ = true;
    Fly();
    if (auto* controller = Controller()) controller->Hide();
}

void IntroduceBoosterWindow::Fly() {
    Engine::GameObject* target = Engine::FindObjectByName(PLAY_BUTTON_NAME);
    if (!target) {
        Log::TraceError(LogTag::UI, "Can't find target for flying bonus.");
        return;
    }
    auto* icon = _icon.Get();
    auto* prefab = _flyingIconPrebab.Get();
    if (!icon || !prefab) return;
    const Engine::Vec3 from = icon->Object().Position();
    auto* parent = Quenzal::Common::UI::WindowManager::Instance().CurrentUIParent();
    auto copy = Engine::Instantiate(prefab->Object(), parent ? &parent->Object() : nullptr, from);
    auto* flying = copy ? copy->GetComponent<FlyingIcon>() : nullptr;
    if (!flying) return;
    // The prefab is kept switched off by SetUpIntroduceBooster, so its copy has to be switched on
    // before it can be seen flying.
    copy->SetActive(true);
    if (auto* picture = flying->_icon.Get()) picture->SetSprite(icon->Sprite());
    // The label's text is copied as it stands, so a count of 3 already reads "x3" here.
    if (auto* text = flying->_count.Get(); text && _count) text->SetText(_count->Text());
    flying->StartFly(Tovask::Helpers::AnimHelper::ArcPath(from, target->Position(), 12, 0.25f, false));
}

}  // namespace Velmoran::Game::UI

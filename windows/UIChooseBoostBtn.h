#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// One start-up booster of the start-level window: available (opened) or
// not, chosen or not, and with its stock, or the minutes left while it is
// unlimited. Two layers stay apart: the state shows and hides objects, the
// stock enables and disables what is drawn on them.
class UIChooseBoostBtn : public Engine::ClonableComponent<UIChooseBoostBtn> {
public:
    // Set on the template.
    Engine::Ref<Engine::Graphic> _inactiveBkgr, _normalBkgr, _checkedBkgr;
    Engine::Ref<Engine::Image> _boosterIcon;
    std::string _activeSprite, _disabledSprite;
    Engine::Ref<Engine::Label> _countText, _timeText;
    Engine::Ref<Engine::Graphic> _plus, _checkmark, _counterBg;
    Engine::Ref<Engine::GameObject> _freePlate;
    // The warning of a booster not yet opened: it rises from where it sits and fades.
    Engine::Ref<Engine::Label> _message;
    std::string _warningTextKey;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Raised by a press on an available button that is not locked.
    std::vector<std::function<void(UIChooseBoostBtn&)>> Clicked;

    bool IsAvailable() const { return isAvailable_; }
    bool IsChecked() const { return isChecked_; }
    bool IsForced() const { return isForced_; }
    bool IsNormal() const { return isAvailable_ && !isChecked_; }
    bool IsChosen() const { return isAvailable_ && isChecked_; }

    void SetAvailable(bool available);
    // Only a change of the choice takes the forced flag along.
    void SetChecked(bool value, bool forced);
    void SetBoostersCount(int count, bool unlimited, int minutes);
    void OnPointerClick();

protected:
    void OnCreate() override;

private:
    void OnStateChanged();
    void ShowWarning();

    bool isAvailable_ = false;
    bool isChecked_ = false;
    bool isForced_ = false;
    std::optional<Engine::Vec3> warningStart_;
};

}  // namespace Velmoran::Game::UI

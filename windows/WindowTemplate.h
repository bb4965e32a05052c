#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/windows/WindowController.h"
#include "presentation/windows/WindowType.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// How a window template looks: its panel, the title's text key and its
// buttons (text keys under "windows/buttons/"), plus the controller's
// settings. There is no editor: every template is built from one of these.
struct WindowTemplateSpec {
    std::string name;
    Quenzal::Common::UI::WindowType type = Quenzal::Common::UI::WindowType::None;
    std::string titleKey;
    std::vector<std::string> buttons;
    Engine::Vec2 panelSize{900, 1100};
    bool closeButton = true;
    bool withBackground = true;
    bool backgroundHide = true;
    WindowController::StartAnimType startAnim = WindowController::StartAnimType::ScaleUp;
    WindowController::EndAnimType endAnim = WindowController::EndAnimType::ScaleDown;
    int order = 10;
};

// The parts of a built template that the window's own component refers to.
struct WindowTemplateParts {
    std::shared_ptr<Engine::GameObject> root;
    Engine::GameObject* content = nullptr;  // the panel and everything on it
    Engine::GameObject* title = nullptr;
    std::vector<Engine::GameObject*> buttons;  // in the order the window lists them
};

// The root carries a full-screen rectangle, a canvas group, its own sorting
// canvas and the controller; the window's component is added by the caller.
WindowTemplateParts BuildWindowTemplate(const WindowTemplateSpec& spec);
// The dimming background "UI/Common/BlackScreen".
std::shared_ptr<Engine::GameObject> BuildBackgroundTemplate();
// The key of a window button's text.
std::string ButtonTextKey(const std::string& button);

// The parts every template is made of, for screens built the same way.
// A rectangle filling its parent.
void Stretch(Engine::GameObject& object);
// A label its owner fills itself; it takes no clicks.
Engine::Label& PlainText(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 position,
                         float fontSize, Engine::Color color);
// A label showing the locale text of `key`; it takes no clicks.
Engine::GameObject& LocalizedText(Engine::GameObject& parent, const std::string& name, const std::string& key,
                                  Engine::Vec2 size, Engine::Vec2 position, float fontSize, Engine::Color color);
// An empty rectangle of that size at that place.
Engine::GameObject& Part(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 position);
// A picture that takes no clicks.
Engine::Image& Picture(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       Engine::Vec2 size, Engine::Vec2 position);
// A button drawn as `sprite`.
Engine::GameObject& SpriteButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                 Engine::Vec2 size, Engine::Vec2 position);

}  // namespace Velmoran::Game::UI

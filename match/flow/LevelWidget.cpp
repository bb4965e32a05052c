/*
 * Finds a marked screen part by testing components one by one; a widget never configured is found
 * as GoalsPanel, its default kind.
 */
#include "match/flow/LevelWidget.h"

#include "platform/SceneManager.h"

namespace Velmoran::Game::Match {

Engine::GameObject* LevelWidget::Find(Kind kind) {
    Engine::Component* found = Engine::FindFirstOfTypeImpl([kind](Engine::Component& component) {
        const auto* widget = dynamic_cast<const LevelWidget*>(&component);
        return widget != nullptr && widget->kind_ == kind;
    });
    return found ? &found->Object() : nullptr;
}

}  // namespace Velmoran::Game::Match

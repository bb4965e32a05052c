#include "windows/ItemIconTemplates.h"

#include <exception>

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DefsController.h"
#include "state/defs/DefsHolder.h"
#include "state/templates/TemplatesController.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

void RegisterItemIconTemplates(const std::set<std::string>& ids) {
    for (const std::string& id : ids)
        Engine::Resources::RegisterTemplate(State::TemplatesController::GetItemIconPath(id), [id] {
            auto icon = Engine::GameObject::CreateTemplate(id);
            Stretch(*icon);
            auto& image = icon->AddComponent<Engine::Image>();
            image.SetSprite("items/" + id);
            image.SetRaycastTarget(false);
            return icon;
        });
}

void RegisterItemIconTemplates() {
    std::set<std::string> ids;
    try {
        const auto defs = State::DefsHolder::CreateFromAssets();
        State::LevelGoalCounts goals;
        for (const State::LevelInfo& level : defs->Levels) {
            State::DefsController::GetAllLevelGoals(level, goals);
            for (const auto& [id, count] : goals) ids.insert(id);
        }
    } catch (const std::exception& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI,
                                        std::string("ItemIconTemplates. No goal icons: ") + error.what());
        return;
    }
    RegisterItemIconTemplates(ids);
}

}  // namespace Velmoran::Game::UI

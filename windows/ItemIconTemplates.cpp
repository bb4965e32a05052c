/*
 * Registers an icon template for every goal item found in the levels' definitions. The ids are
 * gathered first and registered afterwards, so definitions that fail to load leave no icon
 * registered. Each registration stores a small factory that builds the icon object when it is
 * called.
 */
#include "windows/ItemIconTemplates.h"

#include <exception>
#include <set>
#include <string>

#include "core/logging/Log.h"
#include "match/model/ItemKinds.h"
#include "match/view/ItemLook.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DefsController.h"
#include "state/defs/DefsHolder.h"
#include "state/templates/TemplatesController.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

namespace {

// The sprite is looked up now and stored in the factory with the id. The factory must not hold on
// to `kinds`, because the caller passes a temporary that is gone once this function returns.
void RegisterIcons(const Match::ItemKinds& kinds, const std::set<std::string>& ids) {
    for (const std::string& id : ids)
        Engine::Resources::RegisterTemplate(State::TemplatesController::GetItemIconPath(id),
                                            [id, sprite = Match::ItemLook::GoalIconSprite(kinds, id)] {
                                                auto icon = Engine::GameObject::CreateTemplate(id);
                                                Stretch(*icon);
                                                auto& image = icon->AddComponent<Engine::Image>();
                                                image.SetSprite(sprite);
                                                // The icon is only a picture, so it must not catch
                                                // taps meant for what lies around it.
                                                image.SetRaycastTarget(false);
                                                return icon;
                                            });
}

}  // namespace

void RegisterItemIconTemplates() {
    try {
        const auto defs = State::DefsHolder::CreateFromAssets();
        // Many levels share goals; the set makes an id used by ten levels register once.
        std::set<std::string> ids;
        State::LevelGoalCounts goals;
        for (const State::LevelInfo& level : defs->Levels) {
            State::DefsController::GetAllLevelGoals(level, goals);
            // Only the ids matter here, as an icon does not depend on how many items a level asks
            // for.
            for (const auto& [id, count] : goals) ids.insert(id);
        }
        RegisterIcons(Match::ItemKinds::FromDefs(defs->Common), ids);
    } catch (const std::exception& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI,
                                        std::string("ItemIconTemplates. No goal icons: ") + error.what());
    }
}

}  // namespace Velmoran::Game::UI

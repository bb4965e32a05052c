#pragma once
#include <map>
#include <string>
#include <vector>

#include "map/MapIconsCatalog.h"
#include "map/QuestCustomization.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "windows/links/ICustomizationMap.h"

namespace Velmoran::Game::Map {

// The map's customizable objects by task id: it sets them up, reopens a
// choice the game stopped in, and after a task completes opens its choice
// and then the introduction that ends the customization tutorial. While it
// lives it is what the customization window reaches of the map.
class QuestCustomizationManager : public Engine::Component, public Game::UI::ICustomizationMap {
public:
    struct QuestSettings {
        std::string TaskId;
        Engine::Ref<QuestCustomization> Handler;
    };

    // Set in the scene: the objects, and the pictures of their looks named
    // "<task>_<look>".
    std::vector<QuestSettings> allQuests;
    MapIconsCatalog customizationIcons;

    // Builds the table (a repeated task id raises std::runtime_error) and
    // shows every object's look.
    void Setup();
    // Step of the map's start-up chain.
    Engine::Routine UpdateState();
    bool TaskHasCustomization(const std::string& taskId) const { return allQuestsDict_.contains(taskId); }
    std::vector<std::string> GetSpritesByTaskId(const std::string& taskId, int count) const override;
    // Steps of a completed task's sequence; an empty table raises
    // std::runtime_error "AllQuestsDict is empty".
    Engine::Routine TryForceShowCustomizationRoutine(std::string taskId);
    Engine::Routine TryForceShowIntroduceCustomizationRoutine(std::string taskId);

private:
    std::map<std::string, Engine::Ref<QuestCustomization>> allQuestsDict_;
};

}  // namespace Velmoran::Game::Map

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/IMapScene.h"
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "map/DailyQuestMainButton.h"
#include "map/DialogueHolder.h"
#include "map/EndContentManager.h"
#include "map/MapElementsActivator.h"
#include "map/MapStartupChain.h"
#include "map/PetsManager.h"
#include "map/QuestCustomizationManager.h"
#include "map/QuestsManager.h"
#include "map/SaleButton.h"
#include "map/TaskManager.h"
#include "map/ZonesManager.h"
#include "platform/Component.h"
#include "platform/Connection.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The root of the map scene. Once the map's starter has done its post-start
// it sets the map up and runs the map's ordered start-up chain: one awaited
// step after another, each giving a feature its turn to refresh the map or
// to open its window, so that at most one of the chain's windows is up at a
// time. The map takes input (IsReady) only between the end of a run and the
// next run or completed task. One run goes at a time: a run asked for while
// one goes is queued once. The map's builder makes it and hands it to the
// map's objects that ask it; there is no lookup of it.
class MapHolder : public Engine::Component, public IMapScene {
public:
    using ReadyListener = std::function<void(bool)>;

    // Set in the scene.
    Engine::Ref<MapElementsActivator> mapElementsActivator;
    Engine::Ref<ZonesManager> zonesManager;
    Engine::Ref<QuestsManager> questsManager;
    Engine::Ref<TaskManager> taskManager;
    Engine::Ref<EndContentManager> endConentManager;
    Engine::Ref<DialogueHolder> dialogueHolder;
    Engine::Ref<PetsManager> petsManager;
    Engine::Ref<QuestCustomizationManager> questCustomizationManager;
    Engine::Ref<Rewards::SaleButton> saleButton;
    Engine::Ref<Rewards::DailyQuestMainButton> dailyQuestMainButton;

    // Binds the map to the state, then one run of the start-up chain.
    void Setup() override;
    void DisableAllButtons(bool instant) override;
    // One more run of the chain, without the set-up.
    void UpdateState();
    // Each feature puts its step into its slot of the chain.
    MapStartupChain& StartupChain() { return chain_; }
    bool IsChainRunning() const { return running_; }
    // Opens at most one due story dialogue of the map and waits for it.
    Engine::Routine CheckDialogues();

    bool IsReady() const { return isReady_; }
    void ChangeReadyState(bool isReady);
    // Told each new ready state while the returned connection lives.
    Engine::Connection AddReadyListener(ReadyListener listener);

    // Opens the start-level window for the level.
    void OnDotClick(const std::string& levelId);

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    Engine::Routine UpdateStateRoutine();
    void SetOwnSteps();
    void OnTaskComplete(const Tovask::Events::OnTaskComplete& e);
    void RemoveReadyListener(int id);
    const State::DialogueInfo* DueDialogue() const;

    MapStartupChain chain_;
    bool settingUp_ = false;
    bool running_ = false;
    bool queued_ = false;
    bool dialogueOpen_ = false;
    bool isReady_ = false;
    std::vector<std::pair<int, ReadyListener>> readyListeners_;
    int nextListenerId_ = 0;
    Quenzal::Events::Subscription taskComplete_;
};

}  // namespace Velmoran::Game::Map

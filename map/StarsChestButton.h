#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "map/IStarsChestTutorial.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::Map {
class MapHolder;
}  // namespace Velmoran::Game::Map

namespace Velmoran::Game::Rewards {

// The star chest's button on the map: the stars in the chest out of its
// price, a ring filling with them and the ready look once the chest is
// earned. A tap opens the chest, or the hint while it is not earned. Its
// step of the map's start-up starts the chest's introduction when the chest
// is earned, and waits until the chest window was collected.
class StarsChestButton : public MapRewardsButtonsImplementation {
public:
    // Set in the scene: the map whose readiness lets a press through.
    Engine::Ref<Map::MapHolder> map;
    static constexpr const char* FILL = "_Fill";

    // Set on the template.
    Engine::Ref<Engine::Image> sliderImage;

    int Price() const;
    int ReceivedCount() const;
    int StarsLeft() const { return Price() - ReceivedCount(); }
    bool ReadyToOpen() const;
    bool IsInited() const { return isInited_; }

    // The first step of the map's start-up chain.
    Engine::Routine UpdateStateRoutine();
    void RefreshChestInfo();

protected:
    void OnButtonClick() override;
    void OnButtonInit() override {}
    void RememberStartPosition() override;
    void OnRemoved() override;

private:
    void Init();
    void ChangeProgress(const Tovask::Events::StarsChest_CountChange& e);
    IStarsChestTutorial* Tutorial() const;

    bool isInited_ = false;
    bool isTutorialStarted_ = false;
    Quenzal::Events::Subscription countChange_;
};

}  // namespace Velmoran::Game::Rewards

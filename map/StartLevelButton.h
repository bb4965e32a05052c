#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/StarterBehaviour.h"
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Connection.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Map {

class MapHolder;

// The map's play button: it shows the number of the player's next level in
// the look of that level's difficulty (or the endless picture once every
// level is completed) and opens the start-level window for it. It takes
// presses only while the map is ready, and grows in when the map's start-up
// chain first ends.
class StartLevelButton : public StarterBehaviour {
public:
    static constexpr float GROW_SECONDS = 0.18f;

    // The button of the open map scene; null without one.
    static StartLevelButton* Instance() { return instance_.Get(); }

    // Set in the scene; the pictures and fonts are indexed by difficulty.
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::GameObject> infinityImage;
    std::vector<std::string> playButtonsSprites;
    std::vector<std::shared_ptr<Engine::Material>> fontMaterials;
    Engine::Ref<Engine::Image> playButtonImage;

    // Before the first frame: the map whose readiness it follows.
    void Configure(MapHolder& map);
    void PostStart() override;
    // Grows to full size (or shrinks away); the first end of the chain no
    // longer does it afterwards.
    void SetActive(bool active);
    void OnClick();
    void ShowCurLevelIndex();
    bool IsInfinity() const { return isInfinity_; }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnMapInited(const Tovask::Events::OnMapInited& e);
    void OnChangeMapReadyState(bool ready);

    inline static Engine::Ref<StartLevelButton> instance_;

    Engine::Ref<Engine::Button> button_;
    bool isInfinity_ = false;
    Engine::Ref<MapHolder> map_;
    Engine::Connection readyListener_;
    Quenzal::Events::Subscription mapInited_;
};

}  // namespace Velmoran::Game::Map

#pragma once
#include <vector>

#include "app/StarterBehaviour.h"
#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "map/MapButton.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "presentation/windows/WindowType.h"
#include "state/map/MapElementsController.h"

namespace Velmoran::Game::Map {

// The map's buttons by the element each one is. Once the map has started it
// hides those the definitions keep from the player, and follows the window
// on top: behind the reward and shop windows the top panel and the play
// button stay, behind the start-level window only the top panel, behind any
// other every button fades out; a window starting to hide (other than the
// pre-loading one) brings back every button the player may see.
class MapElementsActivator : public StarterBehaviour {
public:
    using Elements = State::MapElementsController::Elements;
    using WindowType = Quenzal::Common::UI::WindowType;

    struct ElementSettings {
        Elements Type;
        Engine::Ref<Engine::GameObject> Element;
        Engine::Ref<UI::MapButton> MapButton;
    };

    static const std::vector<Elements>& ExcludeTopElements();
    static const std::vector<Elements>& ExcludeRewardTargets();
    // The elements that stay behind a top window of the type.
    static const std::vector<Elements>& ShownBehind(WindowType type);

    // An element without a MapButton throws std::runtime_error: the map
    // cannot start with a broken button.
    void AddElement(Elements type, Engine::GameObject& element);
    const std::vector<ElementSettings>& elements() const { return elements_; }

    void PostStart() override;
    void DisableAll(bool instant);
    // Shows the listed elements, ready or not, and hides the others.
    void DisableAll(const std::vector<Elements>& exclusive, bool instant);
    // Shows every button whose element is ready; leaves the others.
    void TryActivateAll();
    static bool IsReady(Elements type);

protected:
    void OnRemoved() override;

private:
    void OnTopWindowChange(const Quenzal::Events::Window_TopWindowChange& e);
    void OnWindowDisappear(const Quenzal::Events::Window_Disapper& e);

    std::vector<ElementSettings> elements_;
    Quenzal::Events::Subscription topWindowChange_;
    Quenzal::Events::Subscription windowDisappear_;
};

}  // namespace Velmoran::Game::Map

#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/Renderer.h"
#include "presentation/windows/WindowController.h"

namespace Velmoran::Game::UI {

// Lifts the level's mascot (into `witchSortingLayer`) and its win-streak dial
// (under the windows' parent) above the out-of-moves window while that is
// the top window, and puts them back when another window comes on top or it
// hides.
class OutOfMovesLift {
public:
    std::string witchSortingLayer;

    void OnTopWindowChange(const Quenzal::Common::UI::WindowController* window);
    void OnWindowHide(const Quenzal::Common::UI::WindowController* window);

    void Highlight();
    void Revert();

private:
    Engine::Ref<Engine::GameObject> pet_;
    Engine::Ref<Engine::GameObject> cachedPetParent_;
    std::vector<std::pair<Engine::Ref<Engine::Renderer>, int>> cachedWitchRendererLayers_;
};

}  // namespace Velmoran::Game::UI

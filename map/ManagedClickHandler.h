#pragma once
#include <functional>
#include <string>
#include <vector>

#include "map/IManagedClickHandler.h"
#include "platform/Component.h"

namespace Velmoran::Game::Map {

// A map object that tells its listeners of every tap routed to it.
class ManagedClickHandler : public Engine::ClonableComponent<ManagedClickHandler>, public IManagedClickHandler {
public:
    // Set in the scene.
    std::string _clickPrioritySortingLayerName;
    Tovask::Helpers::ClickType clickType = Tovask::Helpers::ClickType::ON_CLICK;

    void AddClickListener(std::function<void()> listener) { click_.push_back(std::move(listener)); }

    std::string GetSortingLayerName() const override { return _clickPrioritySortingLayerName; }
    void OnPointerClick(const Engine::PointerEventData& data) override;
    Tovask::Helpers::ClickType GetClickType() const override { return clickType; }

private:
    std::vector<std::function<void()>> click_;
};

}  // namespace Velmoran::Game::Map

#pragma once
#include <string>

#include "map/IManagedClickHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Velmoran::Game::Map {

// A map character that plays a short animation when tapped, then loops its idle one.
class MapCharacterAnimation : public Engine::ClonableComponent<MapCharacterAnimation>, public IManagedClickHandler {
public:
    static constexpr const char* kSortingLayer = "map_characters";

    // Set in the scene.
    std::string clickAnimation;
    std::string idleAnimation;

    std::string GetSortingLayerName() const override { return kSortingLayer; }
    // Starts the click animation from its beginning, even when it is playing.
    void OnPointerClick(const Engine::PointerEventData& data) override;
    Tovask::Helpers::ClickType GetClickType() const override { return Tovask::Helpers::ClickType::ON_CLICK; }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation_;
};

}  // namespace Velmoran::Game::Map

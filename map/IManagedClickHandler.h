#pragma once
#include <string>

#include "platform/ui/PointerHandlers.h"
#include "presentation/ui/CustomButton.h"

namespace Velmoran::Game::Map {

// A map object the click manager can route a tap to. Among overlapping
// objects the one on the highest sorting layer takes it.
class IManagedClickHandler {
public:
    virtual ~IManagedClickHandler() = default;
    virtual std::string GetSortingLayerName() const = 0;
    virtual void OnPointerClick(const Engine::PointerEventData& data) = 0;
    virtual Tovask::Helpers::ClickType GetClickType() const = 0;
};

}  // namespace Velmoran::Game::Map

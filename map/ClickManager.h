#pragma once
#include "map/IManagedClickHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerHandlers.h"

namespace Velmoran::Game::Map {

class MapHolder;

// The map's full-screen pointer catcher: a tap or a press goes to the one
// map object under the pointer that takes that kind of click, the one on the
// highest sorting layer among overlapping ones (the first hit on a tie). A
// hold click fires after HOLD_SECONDS of real time unless a new press, a
// release or a drag comes first.
class ClickManager : public Engine::ClonableComponent<ClickManager>,
                     public Engine::PointerClickHandler,
                     public Engine::PointerDownHandler,
                     public Engine::DragHandler {
public:
    static constexpr float HOLD_SECONDS = 0.25f;

    // Set in the scene: the map whose readiness lets taps through.
    Engine::Ref<MapHolder> map;

    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;

private:
    void Route(Tovask::Helpers::ClickType kind, const Engine::PointerEventData& data);
    IManagedClickHandler* Choose(Tovask::Helpers::ClickType kind);
    Engine::Routine HoldClick(Engine::Ref<Engine::Component> target, Engine::PointerEventData data);
    void StopHoldClick();
    Engine::Camera* MainCamera();

    Engine::RoutineHandle holdClickRoutine_;
    Engine::Ref<Engine::Camera> m_camera_;
};

}  // namespace Velmoran::Game::Map

/*
 * Sends each press or click on the map to a single handler under the pointer. Route drops any
 * pending hold, Choose picks the handler, and the handler is called at once or, for a hold, after
 * a wait. A drag stops that wait.
 */
#include "map/ClickManager.h"

#include <utility>

#include "app/MapStarter.h"
#include "map/MapHolder.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SortingLayers.h"

namespace Velmoran::Game::Map {

using Tovask::Helpers::ClickType;

namespace {

bool MapTakesInput(const MapHolder* map) {
    return map && map->IsReady() && !MapStarter::IsDebugMenuOpened();
}

// A hold begins with the press, so hold handlers answer to ON_DOWN and not to ON_CLICK.
bool Takes(const IManagedClickHandler& handler, ClickType kind) {
    const ClickType type = handler.GetClickType();
    return type == kind || (kind == ClickType::ON_DOWN && type == ClickType::ON_HOLD_CLICK);
}

}  // namespace

void ClickManager::OnPointerClick(const Engine::PointerEventData& data) {
    // A click that ends a drag is ignored, so moving the map does not press what lies under the
    // pointer.
    if (!data.dragging && MapTakesInput(map.Get())) Route(ClickType::ON_CLICK, data);
}

void ClickManager::OnPointerDown(const Engine::PointerEventData& data) {
    if (MapTakesInput(map.Get())) Route(ClickType::ON_DOWN, data);
}

void ClickManager::OnDrag(const Engine::PointerEventData&) { StopHoldClick(); }

void ClickManager::StopHoldClick() { holdClickRoutine_.Stop(); }

Engine::Camera* ClickManager::MainCamera() {
    // Looked up again only when the kept camera is gone or was not found yet.
    if (!m_camera_) m_camera_ = Engine::Camera::Main();
    return m_camera_.Get();
}

void ClickManager::Route(ClickType kind, const Engine::PointerEventData& data) {
    // A click that arrives before the hold time is up cancels the hold here.
    StopHoldClick();
    IManagedClickHandler* chosen = Choose(kind);
    if (!chosen) return;
    if (chosen->GetClickType() == ClickType::ON_HOLD_CLICK) {
        // The routine gets a Ref to the component and its own copy of the event data, as both must
        // last beyond this call.
        holdClickRoutine_ = StartRoutine(HoldClick(dynamic_cast<Engine::Component*>(chosen), data));
        return;
    }
    chosen->OnPointerClick(data);
}

IManagedClickHandler* ClickManager::Choose(ClickType kind) {
    const auto* camera = MainCamera();
    if (!camera) return nullptr;
    const Engine::Vec2 pointer = Engine::Input::MousePosition();
    const Engine::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    IManagedClickHandler* chosen = nullptr;
    int chosenValue = 0;
    for (const Engine::BoxCollider2D* collider : Engine::Physics2D::OverlapPointAll({world.x, world.y})) {
        for (const auto& component : collider->Object().Components()) {
            auto* handler = dynamic_cast<IManagedClickHandler*>(component.get());
            if (!handler || !component->Enabled() || !Takes(*handler, kind)) continue;
            const int value = Engine::SortingLayers::ValueOf(handler->GetSortingLayerName());
            // The highest layer value wins and a tie keeps the earlier find: of 3, 5 and 5 the
            // second is chosen. Testing `chosen` first lets a negative value be taken too.
            if (chosen && value <= chosenValue) continue;
            chosen = handler;
            chosenValue = value;
        }
    }
    return chosen;
}

Engine::Routine ClickManager::HoldClick(Engine::Ref<Engine::Component> target, Engine::PointerEventData data) {
    co_await Engine::WaitForRealSeconds{HOLD_SECONDS};
    // If the target went away during the wait, the cast gives null and nothing is clicked.
    if (auto* handler = dynamic_cast<IManagedClickHandler*>(target.Get())) handler->OnPointerClick(data);
}

}  // namespace Velmoran::Game::Map

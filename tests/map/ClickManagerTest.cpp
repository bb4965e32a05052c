/*
 * Checks which map object hears a tap, a press or a hold when several lie under the pointer. The
 * fixture prepares the layers, a camera, a ready map and the pointer's place; each test then adds
 * objects and calls the click manager's pointer methods directly, running frames where a hold
 * needs time to pass. Listeners append their object's name to one list, which shows both who was
 * called and in what order.
 */
#include "map/ClickManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/MapHolder.h"
#include "map/ManagedClickHandler.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::ClickType;
using Velmoran::Game::Map::ClickManager;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Map::ManagedClickHandler;

// Map objects over the screen's middle, a camera looking at them, and the
// click manager; the map is ready unless a test says otherwise.
class ClickManagerTest : public EngineTest {
protected:
    ClickManagerTest() {
        // Later names rank higher, so map_characters wins over map_tasks.
        Engine::SortingLayers::Define({}, {"map_tasks", "map_characters"});
        auto& camera = *Engine::GameObject::Create("Camera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        map = &Engine::GameObject::Create("Map")->AddComponent<MapHolder>();
        map->ChangeReadyState(true);
        clicks = &Engine::GameObject::Create("Clicks")->AddComponent<ClickManager>();
        clicks->map = map;
        // The pointer rests on the screen's middle: world (0, 0).
        Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Move, 0, {540, 960}, true});
        Frames(1);
    }
    // The box is 2 wide around its place: at the default (0, 0) it lies under the pointer, at (5,
    // 0) it spans 4 to 6 and is missed.
    void Add(const std::string& name, const std::string& layer, ClickType type, Engine::Vec2 at = {}) {
        auto& object = *Engine::GameObject::Create(name);
        object.SetPosition({at.x, at.y, 0});
        object.AddComponent<Engine::BoxCollider2D>().SetSize({2, 2});
        auto& handler = object.AddComponent<ManagedClickHandler>();
        handler._clickPrioritySortingLayerName = layer;
        handler.clickType = type;
        handler.AddClickListener([this, name] { heard.push_back(name); });
    }
    void Click(bool dragging = false) {
        Engine::PointerEventData data;
        data.dragging = dragging;
        clicks->OnPointerClick(data);
    }
    void Down() { clicks->OnPointerDown({}); }

    MapHolder* map = nullptr;
    ClickManager* clicks = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ClickManagerTest, ATapGoesToTheObjectOnTheHighestSortingLayerAndTheFirstHitOnATie) {
    Add("task", "map_tasks", ClickType::ON_CLICK);
    Add("character", "map_characters", ClickType::ON_CLICK);
    Add("second character", "map_characters", ClickType::ON_CLICK);
    Add("press only", "map_tasks", ClickType::ON_DOWN);
    Add("elsewhere", "map_characters", ClickType::ON_CLICK, {5, 0});
    Click();
    EXPECT_EQ(heard, std::vector<std::string>{"character"});
    // The type counts before the layer: the press passes over the characters, which take ON_CLICK,
    // and reaches the lower object.
    Down();
    EXPECT_EQ(heard, (std::vector<std::string>{"character", "press only"}));
}

TEST_F(ClickManagerTest, NoTapIsRoutedAfterADragOrWhileTheMapIsNotReady) {
    Add("task", "map_tasks", ClickType::ON_CLICK);
    Click(true);
    // The first click came while the map was ready, so the drag alone stopped it; the next is no
    // drag, so the map's state alone must stop it.
    map->ChangeReadyState(false);
    Click();
    EXPECT_TRUE(heard.empty());
}

TEST_F(ClickManagerTest, AHoldClickFiresAfterAQuarterSecondUnlessTheFingerMovesOrLifts) {
    Add("holder", "map_characters", ClickType::ON_HOLD_CLICK);
    Add("task", "map_tasks", ClickType::ON_DOWN);
    Down();
    Frames(12);  // 0.2 s
    EXPECT_TRUE(heard.empty());
    // Now 18 frames, 0.3 s, have passed. The holder on the higher layer took the press, so the
    // task's ON_DOWN listener stays silent.
    Frames(6);
    EXPECT_EQ(heard, std::vector<std::string>{"holder"});

    heard.clear();
    Down();
    Frames(6);
    // The hold is dropped 0.1 s in by the drag, and the next one by its release; the 30 frames
    // after that would let a surviving hold fire.
    clicks->OnDrag({});
    Down();
    Frames(6);
    Click();  // a release before the quarter second
    Frames(30);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Testing

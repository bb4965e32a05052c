#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// An engine test with an event system, making canvases and images on the
// default screen (1080 x 1920, one pixel per UI unit, the canvas centre at
// (540, 960)) and pressing the pointer in screen pixels.
class UiTest : public EngineTest {
protected:
    using Kind = Engine::PointerEvent::Kind;

    Engine::GameObject& MakeCanvas(const std::string& name, int order = 0) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::Canvas>().SetSortingOrder(order);
        return *object;
    }
    // A square image of `size` at `at` (anchored, from the parent's centre).
    Engine::Image& MakeImage(Engine::GameObject& parent, const std::string& name, Engine::Vec2 at = {},
                             float size = 100) {
        auto object = Engine::GameObject::Create(name, &parent);
        auto& rect = object->AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({size, size});
        rect.SetAnchoredPosition(at);
        return object->AddComponent<Engine::Image>();
    }
    void Pointer(Kind kind, Engine::Vec2 at, int id = 0) {
        Engine::Input::QueuePointerEvent({kind, id, at, id == 0});
    }
    // A press and release at one point, routed in one frame.
    void Tap(Engine::Vec2 at, int id = 0) {
        Pointer(Kind::Down, at, id);
        Pointer(Kind::Up, at, id);
        Frames(1);
    }
    static constexpr Engine::Vec2 kCentre{540, 960};

    std::shared_ptr<Engine::GameObject> eventSystem_ = [] {
        auto object = Engine::GameObject::Create("EventSystem");
        object->AddComponent<Engine::EventSystem>();
        return object;
    }();
};

}  // namespace Testing

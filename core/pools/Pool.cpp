/*
 * Runs the life of the scene's registered pool. On creation it claims the static instance, hides
 * its own object and walks two levels down so that each handler registers itself, which leads back
 * into the header's templates. A part created later sends its objects through the same walk.
 */
#include "core/pools/Pool.h"

#include "core/pools/PoolPart.h"
#include "core/utils/RectUtils.h"
#include "platform/CanvasGroup.h"

namespace Quenzal::Utils {

void Pool::AddPoolPart(PoolPart& part) {
    if (auto* pool = Instance()) pool->PrepareItems(part.Object());
}

void Pool::HideWaitingObjects(Engine::GameObject& root) {
    auto* group = root.GetComponent<Engine::CanvasGroup>();
    if (!group) group = &root.AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
}

void Pool::OnCreate() {
    Engine::Component::OnCreate();
    if (Instance()) {
        // Returning here leaves this pool's containers empty, because class-level calls go to the
        // registered pool.
        Log::TraceError(LogTag::Pool, &Object(), "Already registered!");
        return;
    }
    // Must precede PrepareItems: a handler registers through Instance(), which would still be
    // null, and its object would be silently left out.
    _instance = this;
    HideWaitingObjects(Object());
    PrepareItems(Object());
}

void Pool::OnRemoved() {
    // A rejected second pool must not clear the registered one when it goes.
    if (Instance() == this) _instance.Reset();
    Engine::Component::OnRemoved();
}

void Pool::PrepareItems(const Engine::GameObject& root) {
    // Copies of the child lists: registering may move objects around.
    const auto collections = root.Children();
    for (const auto& collection : collections) {
        const auto objects = collection->Children();
        for (const auto& object : objects) {
            if (auto* handler = object->GetComponent<IPoolHandler>())
                handler->Register();
            else
                Log::TraceErrorFormat(LogTag::Utils, "Can't find IPoolHandler on {0}/{1}!", collection->Name(),
                                      object->Name());
        }
    }
}

void Pool::Place(Engine::GameObject& object, Engine::GameObject* parent, Engine::Vec3 localPosition) {
    object.SetParent(parent, false);
    RectUtils::UpdateLocalPosition(object, {localPosition.x, localPosition.y});
}

void Pool::LogError(std::string_view format, const std::string& typeName) const {
    Log::TraceErrorFormat(LogTag::Pool, &Object(), format, typeName);
}

}  // namespace Quenzal::Utils

#include "platform/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Engine {
namespace {

struct Context {
    const Canvas* canvas = nullptr;
    int order = 0;
    float alpha = 1;
    bool blocks = true;
};

void Walk(const GameObject& object, Context context, std::vector<CanvasElement>& out) {
    if (!object.ActiveSelf()) return;
    for (auto& component : object.Components()) {
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            if (!context.canvas || canvas->OverrideSorting()) {
                context.canvas = canvas;
                context.order = canvas->SortingOrder();
            }
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            context.alpha *= group->Alpha();
            context.blocks = context.blocks && group->BlocksRaycasts();
        }
    }
    if (context.canvas)
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled())
                out.push_back({graphic, context.canvas, context.order, context.alpha, context.blocks});
    for (auto& child : object.Children()) Walk(*child, context, out);
}

}  // namespace

std::vector<CanvasElement> CollectCanvasElements() {
    std::vector<CanvasElement> out;
    auto scenes = SceneManager::LoadedScenes();
    scenes.push_back(&Runtime::Current().impl().scenes.Persistent());
    for (Scene* scene : scenes)
        for (auto& root : scene->RootObjects()) Walk(*root, {}, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const CanvasElement& a, const CanvasElement& b) { return a.order < b.order; });
    return out;
}

}  // namespace Engine

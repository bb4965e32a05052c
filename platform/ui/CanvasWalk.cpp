/*
 * Flattens the object trees of the scenes into one list of graphics in drawing order. Walk goes
 * down depth first, working out each object's transform, rectangle and inherited canvas state
 * before AddGraphics appends its graphics. The list is then sorted by canvas order, with the
 * position in the walk deciding between equals.
 */
#include "platform/ui/CanvasWalk.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/internal/SceneWalk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

// What an object inherits from those above it. It is passed by value, so changes reach the
// object's subtree but not its siblings.
struct Context {
    const Canvas* canvas = nullptr;
    int order = 0;
    float alpha = 1;
    bool blocks = true;
    std::optional<Vec2> parentSize;  // the parent's rectangle, when it has one
};

class Walker {
public:
    explicit Walker(std::vector<CanvasElement>& elements) : out(elements) {}
    std::vector<CanvasElement>& out;

    void Walk(const GameObject& object, Context context, const WorldTransform& parent) {
        // Leaving here drops the whole subtree, whatever the children's own flags say.
        if (!object.ActiveSelf()) return;
        const WorldTransform transform = parent.Child(object);
        const RectTransform* rect = nullptr;
        // A first pass over the components, since a canvas or group may come after the graphic it
        // affects.
        for (auto& component : object.Components()) {
            Component* c = component.get();
            if (!c->Enabled() || c->IsDestroyed()) continue;
            if (c->GetKind() == Component::Kind::RectTransform) {
                rect = static_cast<const RectTransform*>(c);
            } else if (c->GetKind() == Component::Kind::Canvas) {
                const auto* canvas = static_cast<const Canvas*>(c);
                // A nested canvas without the override changes nothing here, and its own sorting
                // order is ignored.
                if (!context.canvas || canvas->OverrideSorting()) {
                    context.canvas = canvas;
                    context.order = canvas->SortingOrder();
                }
            } else if (c->GetKind() == Component::Kind::CanvasGroup) {
                const auto* group = static_cast<const CanvasGroup*>(c);
                // Groups of 0.5 and 0.5, one above the other, give 0.25.
                context.alpha *= group->Alpha();
                // Once one group lets hits through, no group below it can turn blocking back on.
                context.blocks = context.blocks && group->BlocksRaycasts();
            }
        }
        const Rect local = rect ? rect->LocalRectIn(context.parentSize ? &*context.parentSize : nullptr) : Rect{};
        // Without a canvas nothing is added, but the children are still walked, as a canvas may
        // sit further down.
        if (context.canvas) AddGraphics(object, context, rect != nullptr, local, transform);
        // Reset when there is no rectangle, so children do not measure themselves against a
        // grandparent's.
        context.parentSize = rect ? std::optional<Vec2>(local.Size()) : std::nullopt;
        for (auto& child : object.Children()) Walk(*child, context, transform);
    }

private:
    // The object's graphics, in component order, once its canvas and groups
    // are known.
    void AddGraphics(const GameObject& object, const Context& context, bool hasRect, const Rect& local,
                     const WorldTransform& transform) {
        for (auto& component : object.Components()) {
            Component* c = component.get();
            if (!c->Enabled() || c->IsDestroyed() || !c->IsGraphic()) continue;
            // The size before the push is the tree index, so the first graphic gets 0.
            out.push_back({static_cast<Graphic*>(c), context.canvas, context.order, context.alpha, context.blocks,
                           hasRect, local, transform, out.size()});
        }
    }
};

}  // namespace

Rect CanvasElement::WorldRect() const {
    // All four corners are needed because the object may be rotated: a 2 by 2 square turned by 45
    // degrees has bounds about 2.83 wide.
    const std::array<Vec3, 4> corners{transform.TransformPoint({localRect.XMin(), localRect.YMin(), 0}),
                                      transform.TransformPoint({localRect.XMin(), localRect.YMax(), 0}),
                                      transform.TransformPoint({localRect.XMax(), localRect.YMax(), 0}),
                                      transform.TransformPoint({localRect.XMax(), localRect.YMin(), 0})};
    return Rect::Bounding(corners);
}

std::vector<CanvasElement> CollectCanvasElements() {
    std::vector<CanvasElement> out;
    CollectCanvasElements(out);
    return out;
}

void CollectCanvasElements(std::vector<CanvasElement>& out) {
    out.clear();
    Walker walker(out);
    ForEachSceneInTreeOrder([&walker](Scene& scene) {
        for (auto& root : scene.RootObjects()) walker.Walk(*root, {}, WorldTransform{});
    });
    // Sorted in place (a stable sort would take a buffer each frame).
    std::sort(out.begin(), out.end(), [](const CanvasElement& a, const CanvasElement& b) {
        // Tree indices are unique, so the order is fully determined: orders 1, 0, 1 at indices 0,
        // 1, 2 come out as indices 1, 0, 2.
        return a.order != b.order ? a.order < b.order : a.treeIndex < b.treeIndex;
    });
}

}  // namespace Engine

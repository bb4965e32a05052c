#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/internal/SceneWalk.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Engine {
namespace {

// The main camera's world-to-screen mapping, worked out once per list.
struct ScreenMapping {
    explicit ScreenMapping(const Camera& camera)
        : origin(camera.WorldToScreenPoint({})), unit(camera.WorldToScreenPoint({1, 1, 0}) - origin) {}
    Rect Of(Rect world) const {
        return {origin.x + world.x * unit.x, origin.y + world.y * unit.y, world.width * unit.x, world.height * unit.y};
    }
    Vec2 Of(Vec3 world) const { return {origin.x + world.x * unit.x, origin.y + world.y * unit.y}; }
    Vec3 origin, unit;
};

// Sorting layer values by id, looked up once per list.
class LayerValues {
public:
    int Of(int id) {
        for (auto [known, value] : seen_)
            if (known == id) return value;
        seen_.push_back({id, SortingLayers::ValueOf(id)});
        return seen_.back().second;
    }

private:
    std::vector<std::pair<int, int>> seen_;
};

// A rectangle of an object's own space placed in the world as the object
// places it, scaled and moved but not turned.
Rect Unturned(const WorldTransform& transform, Rect local) {
    WorldTransform unturned = transform;
    unturned.cos = 1;
    unturned.sin = 0;
    const std::array<Vec3, 2> corners{unturned.TransformPoint({local.XMin(), local.YMin(), 0}),
                                      unturned.TransformPoint({local.XMax(), local.YMax(), 0})};
    return Rect::Bounding(corners);
}

void AddSprites(std::vector<DrawItem>& out) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->TargetTexture().empty()) return;
    const ScreenMapping screen(*camera);
    LayerValues layers;
    // Small entries are sorted; the items are made once, in their final order.
    struct Entry {
        const SpriteRenderer* renderer;
        Rect world, unturned;
        Vec3 pivot;
        float rotation;
        int layer, order;
    };
    std::vector<Entry> entries;
    ForEachActiveObject([&](const GameObject& object, const WorldTransform& transform) {
        for (auto& component : object.Components()) {
            auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
            if (!renderer || !renderer->Enabled() || renderer->IsDestroyed() || renderer->Alpha() <= 0) continue;
            const Vec2 size = renderer->Size();
            entries.push_back({renderer, renderer->WorldBounds(transform),
                               Unturned(transform, {-size.x / 2, -size.y / 2, size.x, size.y}), transform.position,
                               transform.rotation, layers.Of(renderer->SortingLayerId()), renderer->SortingOrder()});
        }
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    out.reserve(out.size() + entries.size());
    for (const Entry& e : entries) {
        const GameObject& object = e.renderer->Object();
        DrawItem& item = out.emplace_back(DrawItem{DrawItem::Kind::Sprite, object.Name(), &object});
        item.sprite = e.renderer->Sprite();
        item.worldRect = e.world;
        item.screenRect = screen.Of(e.world);
        item.unturnedRect = screen.Of(e.unturned);
        item.rotation = e.rotation;
        item.pivot = screen.Of(e.pivot);
        item.color = e.renderer->GetColor();
        item.material = e.renderer->GetMaterial();
        item.layerValue = e.layer;
        item.order = e.order;
    }
}

void AddCanvasItems(std::vector<DrawItem>& out) {
    const TextMeasurer& measurer = Runtime::Current().GetRenderPort().Measurer();
    for (const CanvasElement& element : CollectCanvasElements()) {
        Graphic& graphic = *element.graphic;
        if (!graphic.Draws() || !element.hasRect) continue;
        Color color = graphic.GetColor() * graphic.Tint();
        color.a *= element.alpha;
        if (color.a <= 0) continue;
        const GameObject& object = graphic.Object();
        DrawItem item{DrawItem::Kind::Image, object.Name(), &object};
        // Canvases lie on the screen.
        item.worldRect = item.screenRect = element.WorldRect();
        item.unturnedRect = Unturned(element.transform, element.localRect);
        item.rotation = element.transform.rotation;
        item.pivot = {element.transform.position.x, element.transform.position.y};
        item.color = color;
        item.material = graphic.GetMaterial();
        item.order = element.order;
        if (auto* image = dynamic_cast<const Image*>(&graphic)) {
            item.sprite = image->ShownSprite();
            item.fillAmount = image->FillAmount();
            item.preserveAspect = image->PreserveAspect();
        } else if (auto* label = dynamic_cast<const Label*>(&graphic)) {
            item.kind = DrawItem::Kind::Label;
            const TextLayout& layout = label->Layout(element.localRect.Size(), measurer);
            item.text = layout.Apply(label->VisibleRuns());
            for (auto& run : item.text) run.color = run.color * graphic.Tint() * Color{1, 1, 1, element.alpha};
            item.font = label->Font();
            item.fontSize = layout.fontSize;
            item.textSize = layout.size;
        }
        out.push_back(std::move(item));
    }
}

}  // namespace

Rect DrawItem::TextRect() const {
    const float scale = worldRect.height > 0 ? screenRect.height / worldRect.height : 0;
    const Vec2 size = textSize * scale, centre = unturnedRect.Center();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

const DrawItem* DrawList::Find(std::string_view object) const {
    int i = IndexOf(object);
    return i < 0 ? nullptr : &items_[static_cast<std::size_t>(i)];
}

int DrawList::IndexOf(std::string_view object) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const DrawItem& d) { return d.object == object; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

bool DrawList::IsAbove(std::string_view upper, std::string_view lower) const {
    const int u = IndexOf(upper);
    return u >= 0 && u > IndexOf(lower);
}

const DrawItem* DrawList::TopmostAt(Vec2 screen) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->screenRect.Contains(screen)) return &*it;
    return nullptr;
}

DrawList BuildDrawList() {
    std::vector<DrawItem> items;
    AddSprites(items);
    AddCanvasItems(items);
    return DrawList(std::move(items));
}

}  // namespace Engine

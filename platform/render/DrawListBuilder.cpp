/*
 * Flattens the active scene's renderers and canvas graphics into ordered draw items, one list for
 * the screen and one for each active camera that draws into a texture. Update decides how much
 * work a frame needs: nothing, new colours on the kept list, or a full Build into spare_ that is
 * swapped in when it differs. Lists are filled through used_, a cursor into kept storage that must
 * go to 0 before a list and be followed by a resize after it. placed_ ties each screen renderer to
 * its item's index, which Recolour depends on.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/internal/SceneWalk.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnChanges.h"
#include "platform/render/MaterialLook.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Engine {
namespace {

// The main camera's world-to-screen mapping, worked out once per list.
struct ScreenMapping {
    // Two probe points are enough only while the camera maps each axis linearly and without
    // turning. If (0,0) lands on (540,960) and (1,1) on (640,1060), unit is (100,100), and the
    // world rectangle {1,2,3,1} becomes {640,1160,300,100}.
    explicit ScreenMapping(const Camera& camera)
        : origin(camera.WorldToScreenPoint({})), unit(camera.WorldToScreenPoint({1, 1, 0}) - origin) {}
    Rect Of(Rect world) const {
        return {origin.x + world.x * unit.x, origin.y + world.y * unit.y, world.width * unit.x, world.height * unit.y};
    }
    Vec2 Of(Vec3 world) const { return {origin.x + world.x * unit.x, origin.y + world.y * unit.y}; }
    // The order matters: members are initialised as declared, and unit is computed from origin.
    Vec3 origin, unit;
};

// Sorting layer values by id, looked up once per list.
class LayerValues {
public:
    // Borrows the builder's vector to keep its capacity, and empties it so no value outlives the
    // list it was looked up for. Two of these must not share a vector at once.
    explicit LayerValues(std::vector<std::pair<int, int>>& seen) : seen_(seen) { seen_.clear(); }
    int Of(int id) {
        for (auto [known, value] : seen_)
            if (known == id) return value;
        seen_.push_back({id, SortingLayers::ValueOf(id)});
        return seen_.back().second;
    }

private:
    std::vector<std::pair<int, int>>& seen_;
};

// A rectangle of an object's own space placed in the world as the object
// places it, scaled and moved but not turned.
Rect Unturned(const WorldTransform& transform, Rect local) {
    WorldTransform unturned = transform;
    unturned.cos = 1;
    unturned.sin = 0;
    // Without a turn, two opposite corners fix the rectangle. Bounding sorts out minimum and
    // maximum, so a negative scale that swaps the corners still gives a positive size.
    const std::array<Vec3, 2> corners{unturned.TransformPoint({local.XMin(), local.YMin(), 0}),
                                      unturned.TransformPoint({local.XMax(), local.YMax(), 0})};
    return Rect::Bounding(corners);
}

// What a renderer draws: a sprite renderer its sprite, a mesh renderer its
// plane, in plain colour; null for anything else.
struct Drawn {
    // A view, not a copy: it must be read before the renderer's sprite changes. AddSprites copies
    // it into the item before it returns.
    std::string_view sprite;
    Color color;
    Vec2 size;
};

std::optional<Drawn> DrawnBy(const Component& component) {
    if (component.GetKind() == Component::Kind::SpriteRenderer) {
        const auto& sprite = static_cast<const SpriteRenderer&>(component);
        return Drawn{sprite.Sprite(), sprite.GetColor(), sprite.Size()};
    }
    if (component.GetKind() != Component::Kind::MeshRenderer) return std::nullopt;
    const auto& mesh = static_cast<const MeshRenderer&>(component);
    // A mesh without a plane has nothing to show, so it yields no entry.
    if (!mesh.Plane()) return std::nullopt;
    return Drawn{{}, mesh.GetColor(), *mesh.Plane()};
}

// An item made anew over the storage an earlier frame's item left.
DrawItem& Reuse(DrawItem& item, DrawItem::Kind kind, const GameObject& object) {
    // Every field set during a build has to be reset here, or an item would show what its slot
    // held in an earlier frame. Clearing the strings and vectors keeps their capacity; holes in
    // particular is only ever appended to later.
    item.kind = kind;
    item.object.assign(object.Name());
    item.source = &object;
    item.sprite.clear();
    item.text.clear();
    item.font.clear();
    item.fontSize = 0;
    item.textSize = {};
    item.worldRect = item.screenRect = item.unturnedRect = {};
    item.rotation = 0;
    item.pivot = {};
    item.color = {};
    item.fillAmount = 1;
    item.fill = DrawItem::Fill::Horizontal;
    item.preserveAspect = false;
    item.material = nullptr;
    item.holes.clear();
    item.texture.clear();
    item.mask.clear();
    item.layerValue = 0;
    item.order = 0;
    return item;
}

}  // namespace

// Hands out the next slot, growing the vector only when the kept ones run out. Growth can move the
// items, so a returned reference is good only until the next call.
DrawItem& DrawListBuilder::Next(std::vector<DrawItem>& items, DrawItem::Kind kind, const GameObject& object) {
    if (used_ == items.size()) items.emplace_back();
    return Reuse(items[used_++], kind, object);
}

void DrawListBuilder::Build(DrawList& into) {
    // Comes first because the material pass at the end looks up into.textures_, and because it
    // uses used_ for its own lists before the reset below.
    AddTextureDraws(into);
    used_ = 0;
    placed_.clear();
    // A main camera with a target texture is handled by AddTextureDraws, so the screen then gets
    // canvas items only.
    if (const Camera* camera = Camera::Main(); camera && !camera->TargetTexture())
        AddSprites(into.items_, *camera, true);
    // Filled in draw order, but Recolour searches by renderer with lower_bound.
    std::sort(placed_.begin(), placed_.end());
    // Appended after the sprites, which leaves the indices in placed_ valid.
    AddCanvasItems(into);
    // Drops leftovers: with 50 items kept and 42 used, the last 8 go.
    into.items_.resize(used_);
    // Runs once the items are complete, since a material's "_Fill" replaces the fill amount taken
    // from an image.
    for (DrawItem& item : into.items_) ApplyMaterialLook(item, into.textures_);
}

bool DrawListBuilder::Update(DrawList& frame) {
    std::vector<const Renderer*>& recoloured = DrawnChanges::Recoloured();
    // builtAt_ is empty before the first call and then equals no count, so that call goes on to
    // build.
    if (builtAt_ == DrawnChanges::Count()) {
        if (recoloured.empty()) return false;
        if (Recolour(frame, recoloured)) {
            recoloured.clear();
            return true;
        }
    }
    // A full build reads current colours, so the pending recolours are covered by it.
    recoloured.clear();
    const bool first = !builtAt_;
    // Taken before Build, so a change marked while building triggers another build on the next
    // call.
    builtAt_ = DrawnChanges::Count();
    Build(spare_);
    // An equal list stays in spare_ as storage for the next build. The first call skips the
    // comparison, as it must report a change.
    if (!first && spare_ == frame) return false;
    std::swap(spare_, frame);
    return true;
}

bool DrawListBuilder::Recolour(DrawList& frame, const std::vector<const Renderer*>& recoloured) const {
    // A texture's items may show the same sprites.
    if (!frame.textures_.empty()) return false;
    const auto placeOf = [this](const Renderer* renderer) -> const std::size_t* {
        // Index 0 makes the key no greater than any entry of the same renderer, so the search
        // lands on that renderer's first entry, if it has one.
        const auto it = std::lower_bound(placed_.begin(), placed_.end(), std::pair{renderer, std::size_t{0}});
        return it != placed_.end() && it->first == renderer ? &it->second : nullptr;
    };
    // All are checked before the first write, so a failure leaves the frame untouched. Pointers
    // are only compared here, not followed.
    if (!std::all_of(recoloured.begin(), recoloured.end(), placeOf)) return false;
    // The cast relies on the list holding sprite renderers only; a mesh's SetColor marks an
    // ordinary change instead.
    for (const Renderer* renderer : recoloured)
        frame.items_[*placeOf(renderer)].color = static_cast<const SpriteRenderer*>(renderer)->GetColor();
    return true;
}

// Built before the screen's items, which look up the textures drawn this
// frame; a texture's own items show no render texture.
void DrawListBuilder::AddTextureDraws(DrawList& into) {
    into.textures_.clear();
    for (const Camera* camera : Camera::All()) {
        const auto texture = camera->TargetTexture();
        if (!texture || !camera->IsActiveAndEnabled()) continue;
        TextureDraw& draw = into.textures_.emplace_back(
            TextureDraw{texture->Name(), texture->Width(), texture->Height(), {}});
        // Each texture has its own item vector, so the cursor starts over for each camera.
        used_ = 0;
        AddSprites(draw.items, *camera, false);
        draw.items.resize(used_);
        // The empty list makes ApplyMaterialLook stop before its lookup of drawn textures; fill,
        // holes and fog mask still apply.
        for (DrawItem& item : draw.items) ApplyMaterialLook(item, {});
    }
}

void DrawListBuilder::AddSprites(std::vector<DrawItem>& out, const Camera& camera, bool placing) {
    const ScreenMapping screen(camera);
    LayerValues layers(layerValues_);
    // Small entries are sorted; the items are made once, in their final order.
    std::vector<SpriteEntry>& entries = entries_;
    entries.clear();
    ForEachActiveObject([&](const GameObject& object, const WorldTransform& transform) {
        if (!camera.Sees(object)) return;
        for (auto& component : object.Components()) {
            const std::optional<Drawn> drawn = DrawnBy(*component);
            // Fully transparent renderers get no item, and so no place in placed_ either.
            if (!drawn || component->IsDestroyed() || !component->Enabled() || drawn->color.a <= 0) continue;
            auto* renderer = static_cast<const Renderer*>(component.get());
            const Vec2 size = drawn->size;
            const Rect local{-size.x / 2, -size.y / 2, size.x, size.y};
            // The last value is the size before this push, which numbers the entries 0, 1, 2 in
            // walk order.
            entries.push_back({renderer, drawn->sprite, drawn->color, transform.Bounds(local),
                               Unturned(transform, local), transform.position, transform.rotation,
                               layers.Of(renderer->SortingLayerId()), renderer->SortingOrder(), entries.size()});
        }
    });
    // Sorted in place (a stable sort would take a buffer each frame).
    std::sort(entries.begin(), entries.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        // The sequence is unique, so ties cannot occur and the result is the same each time. With
        // (layer, order, sequence), the entries (0,2,0), (0,1,1), (1,-5,2) come out as sequences
        // 1, 0, 2: layer outranks order.
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const SpriteEntry& e : entries) {
        // Must precede Next, which advances used_ past this item's index.
        if (placing) placed_.emplace_back(e.renderer, used_);
        DrawItem& item = Next(out, DrawItem::Kind::Sprite, e.renderer->Object());
        item.sprite.assign(e.sprite);
        item.worldRect = e.world;
        item.screenRect = screen.Of(e.world);
        item.unturnedRect = screen.Of(e.unturned);
        item.rotation = e.rotation;
        item.pivot = screen.Of(e.pivot);
        item.color = e.color;
        item.material = e.renderer->GetMaterial();
        item.layerValue = e.layer;
        item.order = e.order;
    }
}

void DrawListBuilder::AddCanvasItems(DrawList& out) {
    const TextMeasurer& measurer = Runtime::Current().GetRenderPort().Measurer();
    CollectCanvasElements(elements_);
    for (const CanvasElement& element : elements_) {
        Graphic& graphic = *element.graphic;
        if (!graphic.Draws() || !element.hasRect) continue;
        Color color = graphic.GetColor() * graphic.Tint();
        // The canvas element's alpha fades the graphic: 0.8 under an element at 0.5 gives 0.4.
        color.a *= element.alpha;
        if (color.a <= 0) continue;
        // Starts as an image; only a label changes the kind below. A slot is taken only after the
        // checks above, so skipped graphics leave no gap.
        DrawItem& item = Next(out.items_, DrawItem::Kind::Image, graphic.Object());
        // Canvases lie on the screen.
        item.worldRect = item.screenRect = element.WorldRect();
        item.unturnedRect = Unturned(element.transform, element.localRect);
        item.rotation = element.transform.rotation;
        item.pivot = {element.transform.position.x, element.transform.position.y};
        item.color = color;
        item.material = graphic.GetMaterial();
        item.order = element.order;
        if (graphic.GetKind() == Component::Kind::Image) {
            const auto& image = static_cast<const Image&>(graphic);
            item.sprite = image.ShownSprite();
            item.fillAmount = image.FillAmount();
            item.preserveAspect = image.PreserveAspect();
        } else if (graphic.GetKind() == Component::Kind::Label) {
            const auto& label = static_cast<const Label&>(graphic);
            item.kind = DrawItem::Kind::Label;
            // Layout and DrawnRuns get the same box size and measurer, so the font size and the
            // runs belong to the same layout.
            const TextLayout& layout = label.Layout(element.localRect.Size(), measurer);
            item.text = label.DrawnRuns(element.localRect.Size(), measurer);
            // Runs carry their own colours, so tint and alpha are applied to each as well as to
            // the item.
            for (auto& run : item.text) run.color = run.color * graphic.Tint() * Color{1, 1, 1, element.alpha};
            item.font = label.Font();
            item.fontSize = layout.fontSize;
            item.textSize = layout.size;
        }
    }
}

}  // namespace Engine

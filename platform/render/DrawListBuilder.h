#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"
#include "platform/ui/CanvasWalk.h"

namespace Engine {

class Camera;
class Renderer;

// Builds frames' draw lists (see DrawList) over the storage of the frames
// before: the list's items, their strings and the builder's own work lists
// are refilled, not made anew, so a frame like the last allocates little.
class DrawListBuilder {
public:
    // The draw list of the loaded scenes as they are now, into `into`.
    void Build(DrawList& into);
    // Brings the frame's list up to date: built again only after a change to
    // what it is built from (see DrawnChanges), and replaced only when the
    // new list shows something else. True when `frame` changed since the
    // last call (always on the first).
    bool Update(DrawList& frame);

private:
    // A sprite (or a mesh's plane) to draw, before the sort by layer and order.
    struct SpriteEntry {
        const Renderer* renderer;
        std::string_view sprite;  // empty for a plane
        Color color;
        Rect world, unturned;
        Vec3 pivot;
        float rotation;
        int layer, order;
        std::size_t sequence;  // in walk order
    };

    void AddTextureDraws(DrawList& into);
    // The sprites `camera` sees, as it maps them onto its pixels; the
    // screen's are placed (see placed_).
    void AddSprites(std::vector<DrawItem>& out, const Camera& camera, bool placing);
    // The recoloured sprites' items given their colours; false when one has
    // no item of its own (the list is to be built anew).
    bool Recolour(DrawList& frame, const std::vector<const Renderer*>& recoloured) const;
    void AddCanvasItems(DrawList& out);
    DrawItem& Next(std::vector<DrawItem>& items, DrawItem::Kind kind, const GameObject& object);

    std::vector<SpriteEntry> entries_;
    std::vector<CanvasElement> elements_;
    std::vector<std::pair<int, int>> layerValues_;  // sorting layer values by id
    std::size_t used_ = 0;
    std::optional<std::uint64_t> builtAt_;  // the change count `Update` last built at
    DrawList spare_;                        // the list before, whose storage the next build refills
    // The screen's sprites' renderers with their items' places, by renderer.
    std::vector<std::pair<const Renderer*, std::size_t>> placed_;
};

}  // namespace Engine

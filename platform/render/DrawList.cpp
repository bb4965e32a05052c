/*
 * Answers look-ups on a finished list by linear search, and leaves the building of one to
 * DrawListBuilder.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/DrawListBuilder.h"

namespace Engine {

Rect DrawItem::TextRect() const {
    // Pixels per UI unit: a rectangle 50 units high shown 100 pixels high gives 2, so text 20
    // units wide takes 40 pixels.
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
    // A missing `lower` has index -1, which any drawn item exceeds.
    return u >= 0 && u > IndexOf(lower);
}

const DrawItem* DrawList::TopmostAt(Vec2 screen) const {
    // Items are stored bottom first, so the search runs from the back.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->screenRect.Contains(screen)) return &*it;
    return nullptr;
}

DrawList BuildDrawList() {
    DrawList list;
    DrawListBuilder().Build(list);
    return list;
}

}  // namespace Engine

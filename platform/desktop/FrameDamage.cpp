/*
 * Works out which parts of the screen must be redrawn to turn one frame into the next. Between
 * first notes the render textures that differ, then walks both item lists and passes the footprint
 * of each change to Add, which keeps the parts few by joining them. The result refers to parts_,
 * so it lasts until the next call.
 */
#include "platform/desktop/FrameDamage.h"

#include <algorithm>

namespace Engine::Desktop {

namespace {

// How far on a mismatch the lists are searched for the item again.
constexpr std::size_t kLookAhead = 32;

// Items of one graphic, whatever their values.
bool SameGraphic(const DrawItem& a, const DrawItem& b) { return a.source == b.source && a.kind == b.kind; }

// The bound keeps a mismatch cheap. An item further on than that is taken as gone and later as
// new, which costs extra redrawing but misses nothing.
bool ComesSoon(const std::vector<DrawItem>& items, std::size_t from, const DrawItem& item) {
    const std::size_t end = std::min(items.size(), from + kLookAhead);
    for (std::size_t i = from; i < end; ++i)
        if (SameGraphic(items[i], item)) return true;
    return false;
}

const TextureDraw* FindTexture(const DrawList& list, std::string_view name) {
    const auto& textures = list.Textures();
    const auto found = std::find_if(textures.begin(), textures.end(), [&](const TextureDraw& t) { return t.texture == name; });
    return found == textures.end() ? nullptr : &*found;
}

bool IsEmpty(const SDL_FRect& r) { return r.w <= 0 || r.h <= 0; }
float Area(const SDL_FRect& r) { return r.w * r.h; }

SDL_FRect Bounds(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace

// A texture counts as changed when it is gone, differs or is new.
void FrameDamage::NoteChangedTextures(const DrawList& shown, const DrawList& next) {
    changedTextures_.clear();
    for (const TextureDraw& texture : shown.Textures()) {
        const TextureDraw* now = FindTexture(next, texture.texture);
        if (!now || !(*now == texture)) changedTextures_.push_back(texture.texture);
    }
    for (const TextureDraw& texture : next.Textures())
        if (!FindTexture(shown, texture.texture)) changedTextures_.push_back(texture.texture);
}

// An item names its texture and mask, so it can compare equal while what they show has changed.
bool FrameDamage::ShowsChangedTexture(const DrawItem& item) const {
    if (item.texture.empty() && item.mask.empty()) return false;
    return std::any_of(changedTextures_.begin(), changedTextures_.end(),
                       [&](std::string_view name) { return name == item.texture || name == item.mask; });
}

void FrameDamage::Add(SDL_FRect part) {
    if (IsEmpty(part)) return;
    // A joined part is larger and may now suit another, so it is tried again. Each round removes
    // one part, so the loop ends.
    for (;;) {
        auto join = std::find_if(parts_.begin(), parts_.end(), [&](const SDL_FRect& p) {
            // Joined when one rectangle costs no more than two. Squares of side 10 at x 0 and 10
            // have bounds of 200, equal to their sum, and join; at 0 and 15 the bounds are 250 and
            // they stay apart.
            return Area(Bounds(p, part)) <= Area(p) + Area(part);
        });
        if (join == parts_.end() && parts_.size() < kMostParts) break;
        if (join == parts_.end()) {
            // With the list full, the part whose area would grow least takes it in.
            join = std::min_element(parts_.begin(), parts_.end(), [&](const SDL_FRect& a, const SDL_FRect& b) {
                return Area(Bounds(a, part)) - Area(a) < Area(Bounds(b, part)) - Area(b);
            });
        }
        part = Bounds(*join, part);
        parts_.erase(join);
    }
    parts_.push_back(part);
}

// The lists are walked side by side; the items both have at the same step
// with the same values are kept, and the kept ones come in the same order in
// both. Every other item is a change where it draws.
const std::vector<SDL_FRect>& FrameDamage::Between(const DrawList& shown, const DrawList& next,
                                                   const Footprint& footprint) {
    NoteChangedTextures(shown, next);
    parts_.clear();
    const auto change = [&](const DrawItem& item) { Add(footprint(item)); };
    const std::vector<DrawItem>& before = shown.Items();
    const std::vector<DrawItem>& after = next.Items();
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        const DrawItem& was = before[i];
        const DrawItem& is = after[j];
        if (SameGraphic(was, is)) {
            if (!(was == is) || ShowsChangedTexture(was) || ShowsChangedTexture(is)) {
                // Both places count: the old one to uncover what lay beneath, the new one to draw
                // the item.
                change(was);
                change(is);
            }
            ++i, ++j;
        } else if (!ComesSoon(after, j + 1, was)) {
            change(was);  // gone, or moved far
            ++i;
        } else {
            change(is);  // new, or moved from far
            ++j;
        }
    }
    // At most one of these loops runs, for the list that is longer from here on.
    for (; i < before.size(); ++i) change(before[i]);
    for (; j < after.size(); ++j) change(after[j]);
    return parts_;
}

}  // namespace Engine::Desktop

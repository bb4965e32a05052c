#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/desktop/SdlPtr.h"
#include "platform/render/DrawList.h"

namespace Engine::Desktop {

// Where the picture of one draw list differs from the one before: a few
// rectangles that cover what the items that differ cover, in one list or
// the other. An item differs when it is added, removed, drawn in another
// place in the order or with any value changed, or shows (or is masked by) a
// render texture whose items changed. Everywhere else the two show the
// same, since the same items are drawn there in the same order.
//
// Footprints are gathered into at most kMostParts rectangles: one joins a
// rectangle whose bounds with it cover no more than the two apart, or, when
// there are as many as that, the one that grows least by it.
class FrameDamage {
public:
    static constexpr std::size_t kMostParts = 8;
    // What drawing an item may cover, in logical units from the top left.
    using Footprint = std::function<SDL_FRect(const DrawItem&)>;

    // The parts of the screen where `next` shows otherwise than `shown`; none when they show the same.
    const std::vector<SDL_FRect>& Between(const DrawList& shown, const DrawList& next, const Footprint& footprint);

private:
    void Add(SDL_FRect part);
    // Whether the item shows or is masked by a texture that changed.
    bool ShowsChangedTexture(const DrawItem& item) const;
    void NoteChangedTextures(const DrawList& shown, const DrawList& next);

    std::vector<SDL_FRect> parts_;
    std::vector<std::string_view> changedTextures_;
};

}  // namespace Engine::Desktop

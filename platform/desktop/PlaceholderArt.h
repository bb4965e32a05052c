#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/desktop/PaintAhead.h"
#include "platform/desktop/PlaceholderLooks.h"
#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// The desktop's stand-in pictures, made from a sprite's name by the looks
// the game gives (see PlaceholderLooks), so every name shows something:
// - a shape look's word in the name gives that shape (named, or made of
//   its parts) in its colour, with a rim (darker, or in the rim's colour)
//   and light from above;
// - a plate look's word gives a flat plate in its colour, stretched to size;
// - a name under the tinted prefix gives a see-through tinted plate showing
//   the rest of the name, or, when a shape look's word holds the prefix, that
//   shape with the name's count of layers written over it;
// - anything else is a grey plate showing the name.
// The looks' shapes and plates are painted ahead once they are given (see
// PaintAhead), so showing a sprite first only copies its picture.
class PlaceholderArt {
public:
    // The side of a shape's picture in pixels; plates are stretched to size.
    static constexpr int kSize = 128;

    // `font` draws the names on the plates; it must outlive this object.
    explicit PlaceholderArt(TTF_Font* font) : font_(font) {}

    // The looks the pictures are made from; none, so every sprite shows its
    // name, until the game gives them.
    void UseLooks(PlaceholderLooks looks);
    // A new RGBA picture for the sprite `name`; null only if SDL cannot make one.
    SurfacePtr Draw(std::string_view name) const;

    // Whether a shape look may name `shape`: "rounded_square", "cross",
    // "pause_bars", "heart", "star", "washer", "hand", "arrow_with_shaft",
    // "arrow_over_line", "chevron", "thin_circle", "capsule_outline",
    // "rim_ring", "disc", "diamond", "dome", "wide_ring", "hat", "wand",
    // "flask", "padlock", "plus_badge", "narrow_ring", "ball_with_knob",
    // "capsule_h", "capsule_v", "crescent", "band" or "eared_face" (marks
    // such as the hand and arrows point up).
    static bool HasShape(std::string_view shape);

private:
    // The painted pictures: the shapes' by their index, then the plates', then the name plate.
    std::vector<PaintAhead::Painter> Painters() const;
    SurfacePtr Painted(std::size_t index, const PaintAhead::Painter& painter) const;
    // Null when the shape look at `index` names no known shape.
    SurfacePtr DrawShape(std::size_t index) const;
    SurfacePtr DrawTinted(std::string_view name) const;
    SurfacePtr DrawNamePlate(std::string_view name) const;
    // The name written over the middle of `plate`.
    SurfacePtr Label(SurfacePtr plate, std::string_view name) const;

    TTF_Font* font_;
    PlaceholderLooks looks_;
    std::unique_ptr<PaintAhead> painted_;  // none until the looks are given
};

}  // namespace Engine::Desktop

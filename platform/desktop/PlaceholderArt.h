#pragma once
#include <cstddef>
#include <memory>
#include <optional>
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

    // The looks' own pictures, by index: the shapes', then the plates'. Many
    // sprites show one of them as it is.
    std::size_t Looks() const { return looks_.shapes.size() + looks_.plates.size(); }
    // The look whose picture the sprite `name` shows as it is (Draw gives a
    // copy of DrawLook's); none when the sprite's picture has more (a name or
    // count written over it).
    std::optional<std::size_t> LookOf(std::string_view name) const;
    // A new RGBA picture of look `index`; null when there is no such look or SDL cannot make one.
    SurfacePtr DrawLook(std::size_t index) const;
    // Whether look `index` is painted, so that DrawLook does not wait for it.
    bool IsPainted(std::size_t index) const { return painted_ && painted_->IsPainted(index); }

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
    // Whether the lower-case sprite name `lower` is under the tinted prefix.
    bool IsTinted(std::string_view lower) const;
    SurfacePtr DrawTinted(std::string_view name) const;
    SurfacePtr DrawNamePlate(std::string_view name) const;
    // The name written over the middle of `plate`.
    SurfacePtr Label(SurfacePtr plate, std::string_view name) const;

    TTF_Font* font_;
    PlaceholderLooks looks_;
    std::unique_ptr<PaintAhead> painted_;  // none until the looks are given
};

}  // namespace Engine::Desktop

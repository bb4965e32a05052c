/*
 * Turns sprite names into 128-pixel pictures computed from distance formulas rather than loaded
 * from disk. A name is matched against the looks' words; the winning look's formula is sampled
 * pixel by pixel into a surface, and text is written on top where the picture needs it. Look
 * pictures and the grey name plate come as copies from the painting threads that UseLooks starts,
 * or are painted on the spot before that call. The indexes handed to those threads must stay in
 * step with the list of looks, so both are replaced together.
 */
#include "platform/desktop/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

// A shape as a signed distance over [-1, 1]^2 (y up): negative inside.
using Shape = std::function<float(float x, float y)>;

// The max terms measure outside the inner box, the min term inside it. With half sizes 1 and
// radius 0.16, the point (1, 0) gives 0.16 - 0.16 = 0, on the edge, while the corner (1, 1) gives
// 0.226 - 0.16 = 0.066, cut off. The radius should not exceed either half size.
float RoundedBox(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - halfWidth + radius, qy = std::abs(y) - halfHeight + radius;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}
float Circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }
// Clamping x finds the nearest point of the middle line. The radius comes on top of the length:
// 0.55 and 0.32 reach 0.87 from the centre.
float Capsule(float x, float y, float halfLength, float radius, bool vertical) {
    if (vertical) std::swap(x, y);
    return std::hypot(x - std::clamp(x, -halfLength, halfLength), y) - radius;
}
float Star(float x, float y) {
    const float angle = std::atan2(y, x) - 3.14159265f / 2;
    return std::hypot(x, y) - (0.62f + 0.28f * std::cos(5 * angle));
}

// A bar from a to b with round ends.
float Segment(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float dx = bx - ax, dy = by - ay;
    // t is the nearest place along the bar, 0 at a and 1 at b; the clamp makes the ends round. The
    // two ends must differ, since their squared distance is the divisor.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy) - radius;
}
// A chevron pointing up with its tip at `tipY`.
float Chevron(float x, float y, float tipY, float halfWidth, float depth, float radius) {
    return std::min(Segment(x, y, -halfWidth, tipY - depth, 0, tipY, radius),
                    Segment(x, y, 0, tipY, halfWidth, tipY - depth, radius));
}

// A hand pointing up: the palm below, the fingertip at the top a little left of the middle.
float Hand(float x, float y) {
    return std::min({Circle(x, y, 0.12f, -0.45f, 0.42f), Segment(x, y, -0.04f, -0.2f, -0.04f, 0.74f, 0.17f),
                     Segment(x, y, 0.42f, -0.2f, 0.58f, 0.05f, 0.13f)});
}
// A pointed hat on its brim.
float Hat(float x, float y) {
    // Taking the max of half-planes keeps only what lies inside them all: a flat base at y = -0.45
    // and two slanted sides that meet near y = 0.73. The brim's top, at -0.44, just overlaps the
    // base, so no gap shows.
    const float cone = std::max({-y - 0.45f, std::abs(x) * 1.5f + y * 0.62f - 0.45f, y - 0.85f});
    return std::min(cone, RoundedBox(x, y + 0.58f, 0.86f, 0.14f, 0.1f));
}
// A stick with a star at its tip.
float Wand(float x, float y) {
    // u runs along the rising diagonal and v across it, so the stick is worked out as if it lay
    // flat.
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
    const float stick = std::hypot(std::max(std::abs(u + 0.2f) - 0.55f, 0.f), v) - 0.09f;
    return std::min(stick, std::hypot(x - 0.42f, y - 0.42f) - (0.22f + 0.1f * std::cos(5 * std::atan2(y - 0.42f, x - 0.42f))));
}
// A round flask with a neck.
float Flask(float x, float y) {
    return std::min(Circle(x, y, 0, -0.25f, 0.62f), RoundedBox(x, y - 0.55f, 0.2f, 0.32f, 0.06f));
}
// A padlock: its body and shackle.
float Padlock(float x, float y) {
    // The absolute value turns the circle's edge into a band from radius 0.32 to 0.52. It is cut
    // off below y = 0.1, which the body, reaching up to 0.2, hides.
    const float shackle = std::abs(Circle(x, y, 0, 0.2f, 0.42f)) - 0.1f;
    return std::min(RoundedBox(x, y + 0.3f, 0.66f, 0.5f, 0.12f), std::max(shackle, -y + 0.1f));
}
// A round badge with a plus.
float PlusBadge(float x, float y) {
    const float plus = std::min(RoundedBox(x, y, 0.5f, 0.14f, 0.05f), RoundedBox(x, y, 0.14f, 0.5f, 0.05f));
    // Taking the max with a negated shape cuts that shape out, so the plus is a see-through hole,
    // not a mark in another colour.
    return std::max(Circle(x, y, 0, 0, 0.92f), -plus);
}

// An X of two bars, as a window's close button shows.
float Cross(float x, float y) {
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
    return std::min(Capsule(u, v, 0.62f, 0.16f, false), Capsule(u, v, 0.62f, 0.16f, true));
}

// Two upright bars, as a pause button shows.
float PauseBars(float x, float y) {
    return std::min(RoundedBox(x - 0.34f, y, 0.2f, 0.72f, 0.1f), RoundedBox(x + 0.34f, y, 0.2f, 0.72f, 0.1f));
}

// Two round lobes over a point, as a life shows.
float Heart(float x, float y) {
    // Turned by 45 degrees, the box stands on a corner, which makes the point below the lobes.
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
    const float point = RoundedBox(u, v + 0.0f, 0.5f, 0.5f, 0.05f);
    return std::min({point, Circle(x, y, -0.33f, 0.28f, 0.42f), Circle(x, y, 0.33f, 0.28f, 0.42f)});
}

float Ring(float x, float y, float outer, float inner) { return std::max(Circle(x, y, 0, 0, outer), -Circle(x, y, 0, 0, inner)); }
// The factor 0.7071 makes this a true distance from the slanted sides, so the rim is as wide as on
// other shapes. The tips lie at 0.62 / 0.7071, about 0.88.
float Diamond(float x, float y) { return (std::abs(x) + std::abs(y)) * 0.7071f - 0.62f; }

float ItemShape(float x, float y) { return RoundedBox(x, y, 0.82f, 0.82f, 0.34f); }

// The shapes a look can name.
const std::pair<std::string_view, Shape> kShapes[] = {
    {"rounded_square", ItemShape},
    {"cross", Cross},
    {"pause_bars", PauseBars},
    {"heart", Heart},
    {"star", Star},
    {"washer", [](float x, float y) { return std::max(Circle(x, y, 0, 0, 0.8f), -Circle(x, y, 0, 0, 0.32f)); }},
    // Marks drawn pointing up.
    {"hand", Hand},
    {"arrow_with_shaft",
     [](float x, float y) { return std::min(Segment(x, y, 0, -0.7f, 0, 0.5f, 0.14f), Chevron(x, y, 0.6f, 0.5f, 0.5f, 0.14f)); }},
    {"arrow_over_line",
     [](float x, float y) { return std::min(Segment(x, y, -0.75f, -0.3f, 0.75f, -0.3f, 0.16f), Chevron(x, y, 0.55f, 0.45f, 0.4f, 0.14f)); }},
    {"chevron", [](float x, float y) { return Chevron(x, y, 0.45f, 0.6f, 0.6f, 0.17f); }},
    {"thin_circle", [](float x, float y) { return std::abs(std::hypot(x, y) - 0.8f) - 0.12f; }},
    {"capsule_outline", [](float x, float y) { return std::abs(Capsule(x, y, 0.45f, 0.42f, false)) - 0.1f; }},
    {"rim_ring", [](float x, float y) { return Ring(x, y, 0.96f, 0.74f); }},
    {"disc", [](float x, float y) { return Circle(x, y, 0, 0, 0.98f); }},
    {"diamond", Diamond},
    {"dome", [](float x, float y) { return std::max(Circle(x, y, 0, 0.5f, 0.95f), y - 0.1f); }},
    {"wide_ring", [](float x, float y) { return Ring(x, y, 0.9f, 0.55f); }},
    {"hat", Hat},
    {"wand", Wand},
    {"flask", Flask},
    {"padlock", Padlock},
    {"plus_badge", PlusBadge},
    {"narrow_ring", [](float x, float y) { return Ring(x, y, 0.88f, 0.72f); }},
    {"ball_with_knob", [](float x, float y) { return std::min(Circle(x, y, 0, -0.12f, 0.76f), Circle(x, y, 0.52f, 0.62f, 0.2f)); }},
    {"capsule_h", [](float x, float y) { return Capsule(x, y, 0.55f, 0.32f, false); }},
    {"capsule_v", [](float x, float y) { return Capsule(x, y, 0.55f, 0.32f, true); }},
    {"crescent", [](float x, float y) { return std::max(Circle(x, y, 0, 0, 0.86f), -Circle(x, y, 0.38f, 0.34f, 0.62f)); }},
    {"band", [](float x, float y) { return Capsule(x, y, 0.7f, 0.28f, true); }},
    {"eared_face",
     [](float x, float y) {
         const float ears = std::min(Circle(x, y, -0.42f, 0.62f, 0.2f), Circle(x, y, 0.42f, 0.62f, 0.2f));
         const float eyes = std::min(Circle(x, y, -0.27f, 0.22f, 0.17f), Circle(x, y, 0.27f, 0.22f, 0.17f));
         // The ears are joined to the face first and the eyes cut out last, so that no joined part
         // can fill them again.
         return std::max(std::min(RoundedBox(x, y, 0.62f, 0.8f, 0.55f), ears), -eyes);
     }},
};

// The match is exact, case included. The pointer leads into the constant table, so it may be kept.
const Shape* FindShape(std::string_view name) {
    for (const auto& [shapeName, shape] : kShapes)
        if (shapeName == name) return &shape;
    return nullptr;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The text changes byte by byte and keeps its length, so DrawTinted can cut the prefix off the
    // original name by its size. The unsigned char matters: tolower is undefined for negative
    // values, which bytes of UTF-8 text can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Rounds to the nearest step: 0.5 becomes 128. The clamp is needed because the light in Paint can
// lift a channel above 1.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

// A shape with a rim (darker, unless given its own colour) and light from
// above, edges smoothed by 4x4 samples per pixel.
SurfacePtr Paint(const Shape& shape, Rgb color, std::optional<Rgb> rimColour = std::nullopt) {
    constexpr int kSamples = 4;
    // In shape units: the picture's 128 pixels span 2 units, so the rim is about 4.5 pixels wide.
    constexpr float kRim = 0.07f;
    // This format lays the bytes out as red, green, blue, alpha on any machine, which the writes
    // by byte below rely on.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, PlaceholderArt::kSize, PlaceholderArt::kSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) return nullptr;
    auto* pixels = static_cast<Uint8*>(picture->pixels);
    for (int py = 0; py < PlaceholderArt::kSize; ++py) {
        for (int px = 0; px < PlaceholderArt::kSize; ++px) {
            float covered = 0, rim = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const float x = ((px + (s % kSamples + 0.5f) / kSamples) / PlaceholderArt::kSize) * 2 - 1;
                // Rows run downwards while shapes have y up, hence the flip. Samples sit in the
                // middle of their sixteenth of the pixel: the first one of the top left pixel is
                // at about (-0.998, 0.998).
                const float y = 1 - ((py + (s / kSamples + 0.5f) / kSamples) / PlaceholderArt::kSize) * 2;
                const float distance = shape(x, y);
                if (distance > 0) continue;
                covered += 1;
                if (distance > -kRim) rim += 1;
            }
            const float alpha = covered / (kSamples * kSamples);
            // Falls from 1.12 in the top row to about 0.82 in the bottom one.
            const float light = 1.12f - 0.3f * (static_cast<float>(py) / PlaceholderArt::kSize);
            // The share is of the covered samples, not of all 16, so a half-covered pixel on the
            // outline keeps the full rim colour and only its alpha drops. The test avoids dividing
            // by zero outside the shape.
            const float onRim = covered > 0 ? rim / covered : 0;
            const float dark = 0.55f * light;
            // The darker rim already has the light in it; a rim colour of its own is used unlit.
            // That is why mix lights only the body.
            const Rgb edge = rimColour.value_or(Rgb{color.r * dark, color.g * dark, color.b * dark});
            const auto mix = [&](float body, float edgeChannel) { return body * light * (1 - onRim) + edgeChannel * onRim; };
            // A row takes pitch bytes, which may be more than four times the width.
            Uint8* pixel = pixels + py * picture->pitch + px * 4;
            pixel[0] = Channel(mix(color.r, edge.r));
            pixel[1] = Channel(mix(color.g, edge.g));
            pixel[2] = Channel(mix(color.b, edge.b));
            pixel[3] = Channel(alpha);
        }
    }
    return picture;
}

}  // namespace

bool PlaceholderArt::HasShape(std::string_view shape) { return FindShape(shape) != nullptr; }

namespace {

// Whether the look gives a shape: one the desktop knows, or one of parts.
bool HasShapeOf(const PlaceholderLooks::ShapeLook& look) { return !look.parts.empty() || FindShape(look.shape); }

// Parts win over a named shape. This runs on the painting threads as well, so it must not touch
// the font or the renderer.
SurfacePtr PaintShape(const PlaceholderLooks::ShapeLook& look) {
    if (!look.parts.empty())
        return Paint([&](float x, float y) { return ShapePart::Distance(look.parts, x, y); }, look.colour, look.rim);
    if (const Shape* shape = FindShape(look.shape)) return Paint(*shape, look.colour, look.rim);
    return nullptr;
}

SurfacePtr PaintPlate(Rgb colour) {
    return Paint([](float x, float y) { return RoundedBox(x, y, 1, 1, 0.16f); }, colour);
}

SurfacePtr PaintNamePlate() {
    return Paint([](float x, float y) { return RoundedBox(x, y, 1, 1, 0.12f); }, {0.55f, 0.55f, 0.58f});
}

}  // namespace

void PlaceholderArt::UseLooks(PlaceholderLooks looks) {
    // Stops and joins the old painting threads before the looks change, so the painted pictures
    // and looks_ do not disagree about an index.
    painted_.reset();
    looks_ = std::move(looks);
    painted_ = std::make_unique<PaintAhead>(Painters());
}

std::vector<PaintAhead::Painter> PlaceholderArt::Painters() const {
    std::vector<PaintAhead::Painter> painters;
    // Each painter holds its own copy of its look, so the painting threads do not read looks_.
    for (const auto& look : looks_.shapes) painters.emplace_back([look] { return PaintShape(look); });
    for (const auto& look : looks_.plates) painters.emplace_back([colour = look.colour] { return PaintPlate(colour); });
    painters.emplace_back(PaintNamePlate);
    return painters;
}

// The painter serves only until UseLooks has been called; it must paint the same picture that
// Painters puts at this index.
SurfacePtr PlaceholderArt::Painted(std::size_t index, const PaintAhead::Painter& painter) const {
    return painted_ ? painted_->Copy(index) : painter();
}

SurfacePtr PlaceholderArt::Draw(std::string_view name) const {
    // Once per name: the atlas keeps the picture.
    if (looks_.DrawsItsName(name))
        Debug::LogError("Sprites: no sprite look for \"" + std::string(name) + "\", its name is drawn");
    // LookOf gives none for tinted names, even if a look's word is in them, so they go on to
    // DrawTinted.
    if (const auto look = LookOf(name)) return DrawLook(*look);
    if (IsTinted(Lower(name))) return DrawTinted(name);
    return DrawNamePlate(name);
}

bool PlaceholderArt::IsTinted(std::string_view lower) const {
    // Every text starts with an empty prefix, so without the first test every name would count as
    // tinted when no prefix is set.
    return !looks_.tintedPrefix.empty() && lower.starts_with(looks_.tintedPrefix);
}

std::optional<std::size_t> PlaceholderArt::LookOf(std::string_view name) const {
    const std::string lower = Lower(name);
    if (IsTinted(lower)) return std::nullopt;
    // The first match in the list wins, and shapes come before plates. A look whose shape cannot
    // be drawn is passed over and the search goes on.
    for (std::size_t i = 0; i < looks_.shapes.size(); ++i)
        if (PlaceholderLooks::Holds(lower, looks_.shapes[i].word) && HasShapeOf(looks_.shapes[i])) return i;
    for (std::size_t i = 0; i < looks_.plates.size(); ++i)
        if (PlaceholderLooks::Holds(lower, looks_.plates[i].word)) return looks_.shapes.size() + i;
    return std::nullopt;
}

SurfacePtr PlaceholderArt::DrawLook(std::size_t index) const {
    if (index < looks_.shapes.size())
        return Painted(index, [&look = looks_.shapes[index]] { return PaintShape(look); });
    // The painted list holds one picture more, the name plate, at index Looks(); this test keeps
    // it from being given out as a look.
    if (index >= Looks()) return nullptr;
    const Rgb colour = looks_.plates[index - looks_.shapes.size()].colour;
    return Painted(index, [colour] { return PaintPlate(colour); });
}

// A kind under the tinted prefix with a shape of its own ("tinted/box") is
// that shape, its count of layers ("tinted/box 2") written over it. Any other
// is a see-through plate tinted by its label's first word and showing the
// label, so every kind reads apart whatever its count.
SurfacePtr PlaceholderArt::DrawTinted(std::string_view name) const {
    const std::string lower = Lower(name);
    std::string_view label = name.substr(looks_.tintedPrefix.size());
    // A numbered look of a kind ("#6") is drawn as the kind.
    label = label.substr(0, label.find('#'));
    // "tinted/Box 2#6" under the prefix "tinted/" has the label "Box 2", the kind "Box" and the
    // count "2". Without a space the count is empty, and the size test keeps substr from starting
    // past the end, which would throw.
    const std::string_view kind = label.substr(0, label.find(' '));
    const std::string_view count = kind.size() < label.size() ? label.substr(kind.size() + 1) : std::string_view();
    for (std::size_t i = 0; i < looks_.shapes.size(); ++i) {
        const auto& look = looks_.shapes[i];
        // Only looks whose word itself starts with the prefix count here. When one gives no
        // picture, the next is tried, and in the end the plain tinted plate.
        if (look.word.starts_with(looks_.tintedPrefix) && PlaceholderLooks::Holds(lower, look.word))
            if (SurfacePtr picture = DrawLook(i)) return Label(std::move(picture), count);
    }
    // The hash is read as three digits, of 7, 5 and 3 steps, giving 105 tints. Hash 100 gives the
    // digits 2, 4 and 2, so about (0.52, 0.85, 0.95). Kinds can share a tint, and another standard
    // library may give other ones.
    const std::size_t hash = std::hash<std::string_view>{}(kind);
    const Rgb tint{0.35f + 0.5f * static_cast<float>(hash % 7) / 6, 0.35f + 0.5f * static_cast<float>(hash / 7 % 5) / 4,
                   0.45f + 0.5f * static_cast<float>(hash / 35 % 3) / 2};
    SurfacePtr plate = Paint([](float x, float y) { return RoundedBox(x, y, 0.96f, 0.96f, 0.2f); }, tint);
    if (!plate) return plate;
    auto* pixels = static_cast<Uint8*>(plate->pixels);
    // Halves the alpha before the label is written, so the letters themselves stay opaque.
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) pixels[py * plate->pitch + px * 4 + 3] /= 2;
    return Label(std::move(plate), label);
}

SurfacePtr PlaceholderArt::DrawNamePlate(std::string_view name) const {
    return Label(Painted(looks_.shapes.size() + looks_.plates.size(), PaintNamePlate), name);
}

// Writes into the surface it is given, so callers must pass a picture of their own, as Painted and
// Paint give. Without a font or a text, or when rendering fails, the plate comes back as it was.
SurfacePtr PlaceholderArt::Label(SurfacePtr plate, std::string_view name) const {
    if (!plate || !font_ || name.empty()) return plate;
    const std::string text(name);
    SurfacePtr label(TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255}));
    if (!label) return plate;
    // The name sits in the middle on one line, shrunk to fit when it is long.
    const float fit = std::min({1.f, (kSize - 8.f) / label->w, (kSize - 8.f) / label->h});
    // A label of 240 by 30 pixels gets a fit of 120 / 240 = 0.5 and lands as 120 by 15 at (4, 56).
    // Short names are not enlarged, since the fit stops at 1.
    const int w = static_cast<int>(label->w * fit), h = static_cast<int>(label->h * fit);
    SDL_Rect where{(kSize - w) / 2, (kSize - h) / 2, w, h};
    // Blending lets the plate show around and between the letters.
    SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(label.get(), nullptr, plate.get(), &where);
    return plate;
}

}  // namespace Engine::Desktop

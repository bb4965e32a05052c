#include "platform/desktop/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

namespace Engine::Desktop {

namespace {

struct Rgb {
    float r, g, b;
};

// A shape as a signed distance over [-1, 1]^2 (y up): negative inside.
using Shape = std::function<float(float x, float y)>;

float RoundedBox(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - halfWidth + radius, qy = std::abs(y) - halfHeight + radius;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}
float Circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }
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
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy) - radius;
}
// A chevron pointing up with its tip at `tipY`.
float Chevron(float x, float y, float tipY, float halfWidth, float depth, float radius) {
    return std::min(Segment(x, y, -halfWidth, tipY - depth, 0, tipY, radius),
                    Segment(x, y, 0, tipY, halfWidth, tipY - depth, radius));
}

// A hand pointing up: the palm below, the fingertip at the top a little left of the middle.
float Finger(float x, float y) {
    return std::min({Circle(x, y, 0.12f, -0.45f, 0.42f), Segment(x, y, -0.04f, -0.2f, -0.04f, 0.74f, 0.17f),
                     Segment(x, y, 0.42f, -0.2f, 0.58f, 0.05f, 0.13f)});
}
// A pointed hat on its brim.
float Hat(float x, float y) {
    const float cone = std::max({-y - 0.45f, std::abs(x) * 1.5f + y * 0.62f - 0.45f, y - 0.85f});
    return std::min(cone, RoundedBox(x, y + 0.58f, 0.86f, 0.14f, 0.1f));
}
// A stick with a star at its tip.
float Wand(float x, float y) {
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
    const float stick = std::hypot(std::max(std::abs(u + 0.2f) - 0.55f, 0.f), v) - 0.09f;
    return std::min(stick, std::hypot(x - 0.42f, y - 0.42f) - (0.22f + 0.1f * std::cos(5 * std::atan2(y - 0.42f, x - 0.42f))));
}
// A round flask with a neck.
float Potion(float x, float y) {
    return std::min(Circle(x, y, 0, -0.25f, 0.62f), RoundedBox(x, y - 0.55f, 0.2f, 0.32f, 0.06f));
}
// A padlock: its body and shackle.
float Padlock(float x, float y) {
    const float shackle = std::abs(Circle(x, y, 0, 0.2f, 0.42f)) - 0.1f;
    return std::min(RoundedBox(x, y + 0.3f, 0.66f, 0.5f, 0.12f), std::max(shackle, -y + 0.1f));
}
// A round badge with a plus.
float PlusBadge(float x, float y) {
    const float plus = std::min(RoundedBox(x, y, 0.5f, 0.14f, 0.05f), RoundedBox(x, y, 0.14f, 0.5f, 0.05f));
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
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
    const float point = RoundedBox(u, v + 0.0f, 0.5f, 0.5f, 0.05f);
    return std::min({point, Circle(x, y, -0.33f, 0.28f, 0.42f), Circle(x, y, 0.33f, 0.28f, 0.42f)});
}

float Ring(float x, float y, float outer, float inner) { return std::max(Circle(x, y, 0, 0, outer), -Circle(x, y, 0, 0, inner)); }
float Diamond(float x, float y) { return (std::abs(x) + std::abs(y)) * 0.7071f - 0.62f; }

struct Look {
    Shape shape;
    Rgb color;
};

const Shape kItemShape = [](float x, float y) { return RoundedBox(x, y, 0.82f, 0.82f, 0.34f); };

// Item colours and powerups, by a word in the sprite's name. The order
// matters where one word holds another ("rocket_h" before "rocket", and
// the close button before the plain buttons' plate).
const std::pair<std::string_view, Look> kLooks[] = {
    {"button_close", {Cross, {0.86f, 0.24f, 0.20f}}},
    {"button_pause", {PauseBars, {0.30f, 0.70f, 0.34f}}},
    {"heart", {Heart, {0.90f, 0.20f, 0.30f}}},
    {"ui/star", {Star, {1.00f, 0.76f, 0.12f}}},
    {"button_settings", {[](float x, float y) { return std::max(Circle(x, y, 0, 0, 0.8f), -Circle(x, y, 0, 0, 0.32f)); },
                         {0.55f, 0.60f, 0.66f}}},
    // The hints' marks, drawn for a fall or swap upwards.
    {"finger", {Finger, {1.00f, 0.74f, 0.62f}}},
    {"entry_arrow",
     {[](float x, float y) { return std::min(Segment(x, y, 0, -0.7f, 0, 0.5f, 0.14f), Chevron(x, y, 0.6f, 0.5f, 0.5f, 0.14f)); },
      {0.40f, 0.88f, 0.52f}}},
    {"exit_mark",
     {[](float x, float y) { return std::min(Segment(x, y, -0.75f, -0.3f, 0.75f, -0.3f, 0.16f), Chevron(x, y, 0.55f, 0.45f, 0.4f, 0.14f)); },
      {0.98f, 0.60f, 0.30f}}},
    {"arrow", {[](float x, float y) { return Chevron(x, y, 0.45f, 0.6f, 0.6f, 0.17f); }, {0.96f, 0.98f, 1.00f}}},
    {"hint_powerup", {[](float x, float y) { return std::abs(std::hypot(x, y) - 0.8f) - 0.12f; }, {1.00f, 0.95f, 0.45f}}},
    {"hint_combo", {[](float x, float y) { return std::abs(Capsule(x, y, 0.45f, 0.42f, false)) - 0.1f; }, {1.00f, 0.55f, 0.95f}}},
    // The win-streak dial: its ring, backing, the tiers' icons and the nest.
    {"dial/ring", {[](float x, float y) { return Ring(x, y, 0.96f, 0.74f); }, {1.00f, 0.78f, 0.18f}}},
    {"dial/back", {[](float x, float y) { return Circle(x, y, 0, 0, 0.98f); }, {0.30f, 0.22f, 0.42f}}},
    {"dial/tier_0", {Diamond, {0.60f, 0.60f, 0.64f}}},
    {"dial/tier_1", {Diamond, {0.80f, 0.52f, 0.26f}}},
    {"dial/tier_2", {Diamond, {0.82f, 0.86f, 0.92f}}},
    {"dial/tier_3", {Diamond, {1.00f, 0.84f, 0.20f}}},
    {"dial/nest", {[](float x, float y) { return std::max(Circle(x, y, 0, 0.5f, 0.95f), y - 0.1f); }, {0.55f, 0.36f, 0.18f}}},
    {"daily_task_popup", {[](float x, float y) { return Ring(x, y, 0.9f, 0.55f); }, {0.55f, 0.95f, 0.55f}}},
    {"witch_hat", {Hat, {0.45f, 0.25f, 0.65f}}},
    {"magic_wand", {Wand, {0.95f, 0.80f, 0.30f}}},
    {"witch_potion", {Potion, {0.30f, 0.80f, 0.55f}}},
    {"padlock", {Padlock, {0.60f, 0.60f, 0.64f}}},
    {"badge_plus", {PlusBadge, {0.30f, 0.75f, 0.30f}}},
    {"booster_rings", {[](float x, float y) { return Ring(x, y, 0.88f, 0.72f); }, {1.00f, 0.95f, 0.60f}}},
    {"agaric", {kItemShape, {0.86f, 0.16f, 0.16f}}},
    {"apple", {kItemShape, {0.36f, 0.78f, 0.22f}}},
    {"blackberry", {kItemShape, {0.42f, 0.24f, 0.70f}}},
    {"raspberry", {kItemShape, {0.95f, 0.40f, 0.66f}}},
    {"pumpkin", {kItemShape, {0.98f, 0.58f, 0.10f}}},
    {"cake", {kItemShape, {0.93f, 0.82f, 0.62f}}},
    {"yarn", {kItemShape, {0.22f, 0.55f, 0.92f}}},
    {"bomb", {[](float x, float y) { return std::min(Circle(x, y, 0, -0.12f, 0.76f), Circle(x, y, 0.52f, 0.62f, 0.2f)); },
              {0.40f, 0.40f, 0.50f}}},
    {"rocket_h", {[](float x, float y) { return Capsule(x, y, 0.55f, 0.32f, false); }, {0.92f, 0.30f, 0.22f}}},
    {"rocket_v", {[](float x, float y) { return Capsule(x, y, 0.55f, 0.32f, true); }, {0.92f, 0.30f, 0.22f}}},
    {"bat", {[](float x, float y) { return std::max(Circle(x, y, 0, 0, 0.86f), -Circle(x, y, 0.38f, 0.34f, 0.62f)); },
             {0.30f, 0.18f, 0.40f}}},
    {"lamp", {Star, {1.00f, 0.86f, 0.20f}}},
    {"glint", {[](float x, float y) { return Capsule(x, y, 0.7f, 0.28f, true); }, {1.00f, 1.00f, 0.92f}}},
    {"burst", {Star, {1.00f, 0.72f, 0.26f}}},
    {"owl", {[](float x, float y) {
                 const float ears = std::min(Circle(x, y, -0.42f, 0.62f, 0.2f), Circle(x, y, 0.42f, 0.62f, 0.2f));
                 const float eyes = std::min(Circle(x, y, -0.27f, 0.22f, 0.17f), Circle(x, y, 0.27f, 0.22f, 0.17f));
                 return std::max(std::min(RoundedBox(x, y, 0.62f, 0.8f, 0.55f), ears), -eyes);
             },
             {0.55f, 0.38f, 0.22f}}},
};

// Flat plates, by a word in the name. The board's own pieces come before
// "cell", which their names hold.
const std::pair<std::string_view, Rgb> kPlates[] = {
    {"plate_dark", {0.62f, 0.70f, 0.84f}},
    {"plate_light", {0.78f, 0.84f, 0.94f}},
    {"border", {0.36f, 0.26f, 0.18f}},
    {"corner", {0.36f, 0.26f, 0.18f}},
    {"selection", {1.00f, 1.00f, 1.00f}},
    {"hint", {1.00f, 0.95f, 0.55f}},
    {"patch", {0.80f, 0.45f, 0.80f}},
    {"portal", {0.20f, 0.85f, 0.85f}},
    {"impact", {1.00f, 1.00f, 0.90f}},
    {"gold", {1.00f, 0.80f, 0.20f}},
    {"spark", {1.00f, 0.95f, 0.60f}},
    {"cell", {0.80f, 0.86f, 0.92f}},
    {"button_off", {0.55f, 0.58f, 0.60f}},
    {"button", {0.30f, 0.70f, 0.34f}},
    {"panel", {0.96f, 0.92f, 0.82f}},
    {"plate", {0.96f, 0.92f, 0.82f}},
    // A list's rows (the tasks'), behind their texts.
    {"row", {0.90f, 0.82f, 0.66f}},
    {"frame", {0.62f, 0.46f, 0.30f}},
    {"window", {0.96f, 0.92f, 0.82f}},
    {"background", {0.18f, 0.36f, 0.30f}},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

// A shape with a darker rim and light from above, edges smoothed by 4x4 samples per pixel.
SurfacePtr Paint(const Shape& shape, Rgb color) {
    constexpr int kSamples = 4;
    constexpr float kRim = 0.07f;
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, PlaceholderArt::kSize, PlaceholderArt::kSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) return nullptr;
    auto* pixels = static_cast<Uint8*>(picture->pixels);
    for (int py = 0; py < PlaceholderArt::kSize; ++py) {
        for (int px = 0; px < PlaceholderArt::kSize; ++px) {
            float covered = 0, rim = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const float x = ((px + (s % kSamples + 0.5f) / kSamples) / PlaceholderArt::kSize) * 2 - 1;
                const float y = 1 - ((py + (s / kSamples + 0.5f) / kSamples) / PlaceholderArt::kSize) * 2;
                const float distance = shape(x, y);
                if (distance > 0) continue;
                covered += 1;
                if (distance > -kRim) rim += 1;
            }
            const float alpha = covered / (kSamples * kSamples);
            const float light = 1.12f - 0.3f * (static_cast<float>(py) / PlaceholderArt::kSize);
            const float shade = covered > 0 ? light * (1 - 0.45f * rim / covered) : 0;
            Uint8* pixel = pixels + py * picture->pitch + px * 4;
            pixel[0] = Channel(color.r * shade);
            pixel[1] = Channel(color.g * shade);
            pixel[2] = Channel(color.b * shade);
            pixel[3] = Channel(alpha);
        }
    }
    return picture;
}

}  // namespace

SurfacePtr PlaceholderArt::Draw(std::string_view name) const {
    const std::string lower = Lower(name);
    if (lower.starts_with(kBlockerPrefix)) return DrawBlocker(name.substr(kBlockerPrefix.size()));
    for (const auto& [word, look] : kLooks)
        if (lower.find(word) != std::string::npos) return Paint(look.shape, look.color);
    for (const auto& [word, color] : kPlates)
        if (lower.find(word) != std::string::npos)
            return Paint([](float x, float y) { return RoundedBox(x, y, 1, 1, 0.16f); }, color);
    return DrawNamePlate(name);
}

// A see-through plate over the item or cell, tinted by the blocker's name
// and labelled with it (its layer count included), so every kind reads apart.
SurfacePtr PlaceholderArt::DrawBlocker(std::string_view label) const {
    // A look of a joined set ("#6") is drawn as its kind.
    label = label.substr(0, label.find('#'));
    const std::size_t hash = std::hash<std::string_view>{}(label.substr(0, label.find(' ')));
    const Rgb tint{0.35f + 0.5f * static_cast<float>(hash % 7) / 6, 0.35f + 0.5f * static_cast<float>(hash / 7 % 5) / 4,
                   0.45f + 0.5f * static_cast<float>(hash / 35 % 3) / 2};
    SurfacePtr plate = Paint([](float x, float y) { return RoundedBox(x, y, 0.96f, 0.96f, 0.2f); }, tint);
    if (!plate) return plate;
    auto* pixels = static_cast<Uint8*>(plate->pixels);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) pixels[py * plate->pitch + px * 4 + 3] /= 2;
    return Label(std::move(plate), label);
}

SurfacePtr PlaceholderArt::DrawNamePlate(std::string_view name) const {
    return Label(Paint([](float x, float y) { return RoundedBox(x, y, 1, 1, 0.12f); }, {0.55f, 0.55f, 0.58f}), name);
}

SurfacePtr PlaceholderArt::Label(SurfacePtr plate, std::string_view name) const {
    if (!plate || !font_ || name.empty()) return plate;
    const std::string text(name);
    SurfacePtr label(TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255}));
    if (!label) return plate;
    // The name sits in the middle on one line, shrunk to fit when it is long.
    const float fit = std::min({1.f, (kSize - 8.f) / label->w, (kSize - 8.f) / label->h});
    const int w = static_cast<int>(label->w * fit), h = static_cast<int>(label->h * fit);
    SDL_Rect where{(kSize - w) / 2, (kSize - h) / 2, w, h};
    SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(label.get(), nullptr, plate.get(), &where);
    return plate;
}

}  // namespace Engine::Desktop

/*
 * Turns the hole fields into texture scales and offsets and writes them to the overlay image's
 * material on activation and on every update. The first hole's offset goes through GetOffset, so
 * the per-frame refresh is also what announces its changes. The latest activated overlay is shared
 * through a static reference.
 */
#include "presentation/ui/HoleScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace Quenzal::Common {

using Engine::Vec2;

// Copies the settings only; the image, the scaler and the last offsets are found anew by the copy.
HoleScreen::HoleScreen(const HoleScreen& other)
    : ClonableComponent(other),
      HoleScale(other.HoleScale),
      VerticalScale(other.VerticalScale),
      HoleOffset(other.HoleOffset),
      Anchor(other.Anchor),
      HasSecondHole(other.HasSecondHole),
      SecondScale(other.SecondScale),
      SecondVScale(other.SecondVScale),
      SecondOffset(other.SecondOffset),
      CustomAlpha(other.CustomAlpha) {}

void HoleScreen::OnActivated() {
    current_ = this;
    SetChanged();
}

void HoleScreen::OnDeactivated() {
    // Clears the shared reference only if it still points here, so an overlay enabled later stays
    // current.
    if (current_.Get() == this) current_.Reset();
}

void HoleScreen::OnUpdate() { FixHoleMaterial(); }

void HoleScreen::SetChanged() {
    image_ = Object().GetComponent<Engine::Image>();
    FixHoleMaterial();
}

float HoleScreen::CurrentWidth() {
    // The search up the parents runs once, even if it finds nothing; the width is then 0 and every
    // anchor acts like Center.
    if (!scalerLooked_) {
        scalerLooked_ = true;
        for (auto* o = Object().Parent(); o; o = o->Parent())
            if (o->GetComponent<Engine::CanvasScaler>()) {
                scalerRect_ = o->GetComponent<Engine::RectTransform>();
                break;
            }
    }
    auto* rect = scalerRect_.Get();
    return rect ? rect->SizeDelta().x : 0;
}

Vec2 HoleScreen::Anchored(Vec2 offset) {
    float x = offset.x;
    // At a width of 1080, an offset of -100 anchored right becomes 440.
    if (Anchor == HoleAnchor::Right) x += CurrentWidth() / 2;
    if (Anchor == HoleAnchor::Left) x -= CurrentWidth() / 2;
    return {x, offset.y};
}

Vec2 HoleScreen::GetOffset() {
    const Vec2 anchored = Anchored(HoleOffset);
    if (!(anchored == offset_)) {
        const Vec2 old = offset_;
        // Stored before the event fires, so a listener calling GetOffset gets the new value and
        // does not fire it again.
        offset_ = anchored;
        Events::EventManager::Fire(Events::Tutorial_HoleScreenOffsetChange{old, anchored});
    }
    return offset_;
}

Vec2 HoleScreen::GetSecondOffset() {
    secondOffset_ = Anchored(SecondOffset);
    return secondOffset_;
}

// A scale of 2 gives a radius of 200; a point exactly on the rim is outside.
bool HoleScreen::IsPointInHole(Vec2 position) const { return (HoleOffset - position).Length() < HoleScale * 100; }

bool HoleScreen::IsPointInSecondHole(Vec2 position) const {
    return (SecondOffset - position).Length() < SecondScale * 100;
}

// With s = 1, v = 0 and an image of 2000 x 1000, the hole takes 0.095 of the width and 0.19 of the
// height, 190 units each way. An o.x of 200 moves its centre from 0.5 to 0.6 of the width.
HoleScreen::TextureParams HoleScreen::HoleTexture(float s, float v, Vec2 o, float w, float h) {
    const float aspect = w / h;
    const float hx = 0.19f / aspect * std::max(s, std::numeric_limits<float>::denorm_min());
    const float hy = std::abs(v) < 1e-6f ? hx : 0.19f / aspect * v;
    const float sx = 1 / hx;
    const float sy = 1 / (hy * aspect);
    return {{sx, sy}, {0.5f - 0.5f * sx - sx * o.x / w, 0.5f - 0.5f * sy - sy * o.y / h}};
}

void HoleScreen::FixHoleMaterial() {
    auto* image = image_.Get();
    if (!image || !image->GetMaterial() || !image->GetMaterial()->HasProperty(SecondTextureName)) return;
    image->SetColor(Engine::Color::White().WithAlpha(CustomAlpha));
    auto* rect = image->Rect();
    if (!rect) return;
    const Vec2 size = rect->Size();
    // An image without a size yet would make HoleTexture divide by zero.
    if (size.x <= 0 || size.y <= 0) return;
    Engine::Material& material = image->MaterialInstance();
    auto write = [&](const std::string& texture, TextureParams p) {
        material.SetVector(texture + "_ST", {p.scale.x, p.scale.y, p.offset.x, p.offset.y});
    };
    write(MainTextureName, HoleTexture(HoleScale, VerticalScale, GetOffset(), size.x, size.y));
    // With no second hole, a zero scale makes every pixel sample the same point of the texture, so
    // no shape appears.
    if (HasSecondHole)
        write(SecondTextureName, HoleTexture(SecondScale, SecondVScale, SecondOffset, size.x, size.y));
    else
        write(SecondTextureName, {{0, 0}, {0, 0}});
}

}  // namespace Quenzal::Common

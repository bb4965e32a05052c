#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quenzal::Common {

// The tutorials' darkening overlay: a full-screen image with up to two
// see-through holes. It only places and sizes the holes: every frame it
// writes the tint and the scale and offset of the two hole textures into
// the image's material, whose shader cuts them, so a change of its fields
// shows on the next frame.
class HoleScreen : public Engine::ClonableComponent<HoleScreen> {
public:
    enum class HoleAnchor : int32_t { Center = 0, Left = 1, Right = 2 };

    inline static const std::string MainTextureName = "_MainTex";
    inline static const std::string SecondTextureName = "_SecondTex";

    // Set on the template or animated.
    float HoleScale = 10;
    float VerticalScale = 0;  // 0: as HoleScale
    Engine::Vec2 HoleOffset{};
    HoleAnchor Anchor = HoleAnchor::Center;
    bool HasSecondHole = false;
    float SecondScale = 10;
    float SecondVScale = 0;
    Engine::Vec2 SecondOffset{};
    float CustomAlpha = 0.3f;

    // The most recently enabled overlay.
    static HoleScreen* Current() { return current_.Get(); }

    HoleScreen() = default;
    HoleScreen(const HoleScreen& other);

    void SetChanged();
    // The first hole's offset from the anchor; fires
    // Tutorial_HoleScreenOffsetChange when it changed.
    Engine::Vec2 GetOffset();
    Engine::Vec2 GetSecondOffset();
    bool IsPointInHole(Engine::Vec2 position) const;
    bool IsPointInSecondHole(Engine::Vec2 position) const;

    // Texture scale and offset of a hole with scale s, vertical scale v and
    // offset o on an image w x h.
    struct TextureParams {
        Engine::Vec2 scale, offset;
    };
    static TextureParams HoleTexture(float s, float v, Engine::Vec2 o, float w, float h);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

private:
    float CurrentWidth();
    Engine::Vec2 Anchored(Engine::Vec2 offset);
    void FixHoleMaterial();

    inline static Engine::Ref<HoleScreen> current_;

    Engine::Vec2 offset_{};
    Engine::Vec2 secondOffset_{};
    Engine::Ref<Engine::Image> image_;
    Engine::Ref<Engine::RectTransform> scalerRect_;
    bool scalerLooked_ = false;
};

}  // namespace Quenzal::Common

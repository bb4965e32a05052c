#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// An orthographic camera looking along +z from its object's position. Its
// view is 2 x OrthographicSize world units high and as wide as its pixel
// rectangle's shape asks; the pixel rectangle is its viewport rectangle (a
// fraction of the screen, all of it by default) in screen pixels, or in its
// target texture's pixels when it draws into one. Screen points are pixels
// from the screen's lower left corner; viewport points are fractions of the
// camera's view (0 to 1); the z of a screen or viewport point is the
// distance in front of the camera.
//
// A camera draws only the objects whose layer its culling mask holds (bit
// n for layer n; every layer by default).
//
// A camera with a target texture draws the world's sprites into that
// texture instead of the screen (see DrawList); it holds the texture
// weakly, and a texture gone or released is no target. The main camera is
// the first active and enabled one marked as main (every camera is, unless
// told otherwise), in creation order.
class Camera : public ClonableComponent<Camera> {
public:
    static Camera* Main();
    // Every camera, in creation order.
    static const std::vector<Camera*>& All();

    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { DrawnChanges::Set(size_, size, IsActiveAndEnabled()); }
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect normalized) { DrawnChanges::Set(viewport_, normalized, IsActiveAndEnabled()); }
    Rect PixelRect() const;
    float Aspect() const;
    bool IsMain() const { return main_; }
    void SetMain(bool main) { DrawnChanges::Set(main_, main, IsActiveAndEnabled()); }
    static constexpr std::uint32_t kEverything = ~std::uint32_t{0};
    static constexpr std::uint32_t LayerBit(int layer) { return std::uint32_t{1} << layer; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { DrawnChanges::Set(cullingMask_, mask, IsActiveAndEnabled()); }
    bool Sees(const GameObject& object) const;
    std::shared_ptr<const RenderTexture> TargetTexture() const;
    // Null: the screen.
    void SetTargetTexture(const std::shared_ptr<const RenderTexture>& texture) {
        target_ = texture;
        DrawnChanges::Mark();
    }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

protected:
    // Cameras list themselves with the runtime, so finding the main one walks only them.
    void OnCreate() override;
    void OnRemoved() override;

private:
    float size_ = 5;
    Rect viewport_{0, 0, 1, 1};
    bool main_ = true;
    std::uint32_t cullingMask_ = kEverything;
    std::weak_ptr<const RenderTexture> target_;
};

}  // namespace Engine

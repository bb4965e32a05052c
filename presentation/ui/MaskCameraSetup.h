#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

namespace Tovask::Helpers {

// The map's fog mask: a camera draws the mask into a texture of its own, as
// wide as the screen's shape asks at `height` pixels high, which the fog
// material reads as "_RT_fog_mask"; the mask camera follows the map camera's
// zoom. The texture lives as long as this component.
class MaskCameraSetup : public Engine::ClonableComponent<MaskCameraSetup> {
public:
    static constexpr const char* kMaskProperty = "_RT_fog_mask";
    static constexpr const char* kFogLayer = "map_zone_smoke";

    Engine::Ref<Engine::Camera> maskingCam;
    Engine::Ref<Engine::Camera> mainCam;
    int height = 320;
    std::shared_ptr<Engine::Material> material;
    Engine::Ref<Engine::MeshRenderer> fogPlaneRenderer;

    MaskCameraSetup() = default;
    // A copy makes its own texture when it is created.
    MaskCameraSetup(const MaskCameraSetup& other);
    void RemapAfterClone(const Engine::CloneMap& map) override;

    void SetupRenderTexture();
    // height x screen width / screen height, to the nearest (halves to even).
    int GetTextureWidth() const;
    void RefreshZoom(float value);
    // The mask texture (none once removed); holders can see it released.
    std::shared_ptr<const Engine::RenderTexture> Texture() const { return renderTexture_; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;

private:
    Engine::Routine MatchMainCamera();
    void ReleaseTexture();

    Engine::Ref<Engine::Component> scrollableCamera_;  // a CameraZoomSource
    int zoomListener_ = 0;
    std::shared_ptr<Engine::RenderTexture> renderTexture_;
};

}  // namespace Tovask::Helpers

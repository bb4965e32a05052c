/*
 * Gives the mask camera a render texture, hands that texture to the fog material, and keeps the
 * camera's zoom equal to the main camera's. Creation subscribes to the zoom source and builds the
 * texture, begin copies the first size a frame later, and removal undoes both the subscription and
 * the texture.
 */
#include "presentation/ui/MaskCameraSetup.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/Screen.h"
#include "presentation/ui/CameraZoomSource.h"

namespace Tovask::Helpers {

// The texture and the zoom subscription are not copied, as each instance releases its own on
// removal.
MaskCameraSetup::MaskCameraSetup(const MaskCameraSetup& other)
    : ClonableComponent(other),
      maskingCam(other.maskingCam),
      mainCam(other.mainCam),
      height(other.height),
      material(other.material),
      fogPlaneRenderer(other.fogPlaneRenderer) {}

void MaskCameraSetup::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(maskingCam);
    map.Remap(mainCam);
    map.Remap(fogPlaneRenderer);
}

void MaskCameraSetup::OnCreate() {
    ClonableComponent::OnCreate();
    if (auto* camera = mainCam.Get()) {
        for (auto& component : camera->Object().Components()) {
            // CameraZoomSource is not a component type, so the camera's components are tested one
            // by one and the first living match is used.
            auto* source = dynamic_cast<CameraZoomSource*>(component.get());
            if (!source || component->IsDestroyed()) continue;
            scrollableCamera_ = component.get();
            // The listener captures this, so it has to be removed in OnRemoved before the
            // component goes.
            zoomListener_ = source->AddZoomListener([this](float size) { RefreshZoom(size); });
            break;
        }
    }
    SetupRenderTexture();
    if (auto* fog = fogPlaneRenderer.Get()) fog->SetSortingLayerName(kFogLayer);
}

void MaskCameraSetup::SetupRenderTexture() {
    // Lets go of any earlier texture first, so the setup can be run again.
    ReleaseTexture();
    renderTexture_ = std::make_shared<Engine::RenderTexture>(GetTextureWidth(), height, 0,
                                                             Engine::RenderTexture::Format::ARGB32);
    if (auto* camera = maskingCam.Get()) camera->SetTargetTexture(renderTexture_);
    if (material) material->SetTexture(kMaskProperty, renderTexture_->Name());
}

int MaskCameraSetup::GetTextureWidth() const {
    const int screenHeight = Engine::Screen::Height();
    // Without a screen height the ratio cannot be formed, and the texture becomes square.
    if (screenHeight <= 0) return height;
    // At height 320, a 1920 x 1080 screen gives 568.9, so 569.
    return static_cast<int>(std::nearbyint(static_cast<double>(height * Engine::Screen::Width()) / screenHeight));
}

void MaskCameraSetup::OnBegin() {
    ClonableComponent::OnBegin();
    StartRoutine(MatchMainCamera());
}

// The mask camera waits a frame for the map camera to take its first size.
Engine::Routine MaskCameraSetup::MatchMainCamera() {
    if (auto* camera = maskingCam.Get()) camera->SetEnabled(false);
    co_await Engine::NextFrame{};
    // Fetched again, since the camera may have been removed during the wait.
    auto* camera = maskingCam.Get();
    if (!camera) co_return;
    if (auto* main = mainCam.Get()) camera->SetOrthographicSize(main->OrthographicSize());
    camera->SetEnabled(true);
}

void MaskCameraSetup::RefreshZoom(float value) {
    if (auto* camera = maskingCam.Get()) camera->SetOrthographicSize(value);
}

void MaskCameraSetup::OnRemoved() {
    if (auto* source = dynamic_cast<CameraZoomSource*>(scrollableCamera_.Get())) source->RemoveZoomListener(zoomListener_);
    ReleaseTexture();
    ClonableComponent::OnRemoved();
}

// The mask camera stops drawing into a texture that is going.
void MaskCameraSetup::ReleaseTexture() {
    if (!renderTexture_) return;
    // Detaches the camera only if it still targets this texture; a target set by someone else is
    // kept.
    if (auto* camera = maskingCam.Get(); camera && camera->TargetTexture() == renderTexture_)
        camera->SetTargetTexture(nullptr);
    // Released explicitly because holders of Texture() may keep the object itself alive.
    renderTexture_->Release();
    renderTexture_.reset();
}

}  // namespace Tovask::Helpers

#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tovask::Helpers {

// Keeps driven images in the colour of a reference image, every frame while
// `needUpdate` is set.
class ImageColorSyncroniser : public Engine::ClonableComponent<ImageColorSyncroniser> {
public:
    Engine::Ref<Engine::Image> refImage;
    std::vector<Engine::Ref<Engine::Image>> drivenImages;
    bool needUpdate = false;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnUpdate() override;
};

// Turns its rectangle about the view axis at `speed` degrees per second.
class AnimConstant2dRotation : public Engine::ClonableComponent<AnimConstant2dRotation> {
public:
    float speed = 0;
    Engine::Vec3 RotateVector() const { return rotateVector_; }

protected:
    void OnUpdate() override;

private:
    Engine::Vec3 rotateVector_{};
};

// One element's harmonic motion: a sine on each axis about its rest position.
struct HarmonicMoverParameters {
    float Amplitude1 = 0, Amplitude2 = 0;
    float Speed1 = 0, Speed2 = 0;
    float Phase1 = 0, Phase2 = 0;
    Engine::Vec2 defaultPos{};
};

// Wiggles UI elements about where they were when it began, each with its
// own random amplitudes, speeds (radians per second) and phases.
class ElementWiggler : public Engine::ClonableComponent<ElementWiggler> {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> subElements;
    Engine::Vec2 AmplitudeRange{};
    Engine::Vec2 SpeedRange{};
    std::vector<HarmonicMoverParameters> MoverParameters;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void InitMoverParameters();
    static void UpdatePosition(Engine::RectTransform& elementTransform, HarmonicMoverParameters& movParams);

protected:
    void OnBegin() override { InitMoverParameters(); }
    void OnUpdate() override;
};

}  // namespace Tovask::Helpers

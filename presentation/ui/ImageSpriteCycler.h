#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"

namespace Tovask::Helpers {

// Cycles an image's sprite through the list at `_fps` frames per second,
// for ever, from a random starting sprite.
class ImageSpriteCycler : public Engine::ClonableComponent<ImageSpriteCycler> {
public:
    std::vector<std::string> _sprites;
    Engine::Ref<Engine::Image> _image;
    float _fps = 4;

    ImageSpriteCycler() = default;
    ImageSpriteCycler(const ImageSpriteCycler& other)
        : ClonableComponent(other), _sprites(other._sprites), _image(other._image), _fps(other._fps) {}
    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(_image); }

protected:
    void OnCreate() override;

private:
    Engine::Routine Cycle(size_t index);
};

}  // namespace Tovask::Helpers

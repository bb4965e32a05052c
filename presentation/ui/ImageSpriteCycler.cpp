/*
 * Picks a starting index on creation and passes it to an endless routine that shows a sprite,
 * advances and waits.
 */
#include "presentation/ui/ImageSpriteCycler.h"

#include "platform/Random.h"

namespace Tovask::Helpers {

// Any sprite may come first, the last one included.
void ImageSpriteCycler::OnCreate() {
    // An empty list would make the wrap-around below divide by zero.
    if (_sprites.empty()) return;
    StartRoutine(Cycle(static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_sprites.size())))));
}

Engine::Routine ImageSpriteCycler::Cycle(size_t index) {
    const float wait = 1 / _fps;
    for (;;) {
        if (auto* image = _image.Get()) image->SetSprite(_sprites[index]);
        index = (index + 1) % _sprites.size();
        co_await Engine::WaitForSeconds{wait};
    }
}

}  // namespace Tovask::Helpers

#pragma once
#include "platform/Component.h"

namespace Quenzal::Utils {

// More poolable objects for the scene's pool, kept elsewhere in the scene:
// part -> collections -> objects. The objects register when the part is
// created, and only when a pool is registered by then; the part's canvas
// group hides them either way.
class PoolPart : public Engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Quenzal::Utils

/*
 * Hides the part's own object, then offers its contents to the registered pool.
 */
#include "core/pools/PoolPart.h"

#include "core/pools/Pool.h"

namespace Quenzal::Utils {

void PoolPart::OnCreate() {
    Engine::Component::OnCreate();
    Pool::HideWaitingObjects(Object());
    Pool::AddPoolPart(*this);
}

}  // namespace Quenzal::Utils

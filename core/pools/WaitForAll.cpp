/*
 * Polls the stored waits in order and stops at the first still waiting, so later ones are not
 * asked in that test.
 */
#include "core/pools/WaitForAll.h"

#include <algorithm>

namespace Tovask::CommonCore {

bool WaitForAll::KeepWaiting() {
    return std::any_of(_instructions.begin(), _instructions.end(),
                       [](const Wait& wait) { return wait && wait->KeepWaiting(); });
}

}  // namespace Tovask::CommonCore

#pragma once
#include "platform/ProductIdentity.h"

namespace Velmoran {

// The names the system knows the game by: its data folder, the variable
// that may point at its content, and its store identifier.
inline Engine::ProductIdentity GameProduct() {
    return {.dataFolderName = "velmoran", .contentVariable = "VELMORAN_CONTENT_DIR", .bundleId = "com.velmoran.game"};
}

}  // namespace Velmoran

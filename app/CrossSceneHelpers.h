#pragma once

namespace Velmoran {

// Creates the memory manager and the "[NotificationManager]" object unless
// they exist; both outlive every scene.
void EnsureCrossSceneHelpers();

}  // namespace Velmoran

#pragma once

namespace Velmoran {

// The keeper of the local notifications, made once the runtime runs (the
// first scene's starter then finds it) and bound to the game state's
// notifications outlet while it lives.
void AddBoundNotificationManager();

}  // namespace Velmoran

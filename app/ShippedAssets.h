#pragma once

namespace Velmoran {

// Registers the authored assets this build ships with: the logger's
// "LogSettings" (every tag and level; the platform log while in the editor,
// the per-run log file and the platform log in a build). The engine must
// exist; call it before the first log line, since the logger reads its
// settings once.
void RegisterShippedAssets();

}  // namespace Velmoran

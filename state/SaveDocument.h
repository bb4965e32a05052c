#pragma once

namespace Quenzal::State {

// The two save documents. The local one ("localSave.xml") holds what stays
// on this device; the global one ("save.xml") holds the player's progress,
// the text the cloud save uploads and a downloaded save replaces.
enum class SaveDocument { Local, Global };

}  // namespace Quenzal::State

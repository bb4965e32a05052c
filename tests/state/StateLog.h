#pragma once
#include "core/logging/Log.h"

namespace StateTesting {

// A fresh logger that lets the lines of the game state, the XML helpers and
// the starters through to the captured platform log.
inline void EnableStateLogging() {
    using Quenzal::Utils::LogTag;
    Quenzal::Utils::Log::ResetState();
    Quenzal::Utils::Log::SetActiveTags({LogTag::State, LogTag::Utils, LogTag::Common});
}

}  // namespace StateTesting

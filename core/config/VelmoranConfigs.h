#pragma once
#include <map>
#include <string>

#include "platform/SystemLanguage.h"

namespace Velmoran {

// Build constants of the game: remote definitions and remote texts, both off.
struct Configs {
    static constexpr bool UseRemoteDefs = false;
    static constexpr bool UseRemoteLocalization = UseRemoteDefs;
    // The development copies of the definitions and of the text tables.
    static const std::string& RemoteDefsUrl();
    static const std::map<Engine::SystemLanguage, std::string>& RemoteLocalizationUrls();

    static constexpr int ClientVerMajor = 0;
    static constexpr int ClientVerMinor = 0;
    static constexpr int ClientVerRevision = 0;
    static constexpr int ClientVerQARevision = 1;
};

}  // namespace Velmoran

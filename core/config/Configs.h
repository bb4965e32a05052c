#pragma once
#include <string>
#include <string_view>

namespace Quenzal {

// Build constants of the framework. There are no command-line options or
// configuration files; the environment is read for three things only: the
// content folder (VELMORAN_CONTENT_DIR), the data folder (XDG_DATA_HOME, else
// HOME) and the system language (LC_ALL, LC_MESSAGES, LANG).
struct Configs {
    static constexpr int ClientVerMajor = 2;
    static constexpr int ClientVerMinor = 0;
    static constexpr int ClientVerRevision = 0;
    static constexpr int ClientVerQARevision = 1;
    // "2.0.0.1", built on first use and kept.
    static const std::string& ClientVerString();
    // "2.0.0", built on first use and kept.
    static const std::string& ClientShortVerString();
    // The four numbers as one unique version: 2000001.
    static constexpr int ClientUniqueVer =
        ClientVerMajor * 1000000 + ClientVerMinor * 10000 + ClientVerRevision * 100 + ClientVerQARevision;
    // The save-format version of this build.
    static constexpr int CurrentStateVersion = 1;

    static constexpr bool TutorialEnabled = true;
    static constexpr bool NetworkTimeEnabled = false;
    static constexpr bool EnableDefs = false;
    static constexpr bool EnableBundles = false;
    static constexpr bool EnableLocales = true;
    static constexpr bool EnableDebugGUI = true;
    static constexpr bool EnableLogs = true;
    static constexpr bool EnableEncryptState = false;
    static constexpr bool EnableNetAchievements = false;

    static constexpr std::string_view ServerName = "DV";
    static constexpr std::string_view BaseCDN = "";
    static constexpr std::string_view BaseGameServerLink = "";
    static constexpr std::string_view GetScoreLinkFmt = "";
    static constexpr std::string_view PostScoreLinkFmt = "";
    static constexpr std::string_view MessagesLink = "";
    static const std::string& SaveLink();               // base + "states"
    static const std::string& TimeLink();               // base + "serverData/timestamp"
    static const std::string& FriendStateLink();        // base + "social_profile"
    static const std::string& GameServerVersionLink();  // base + "version/timestamp"
};

}  // namespace Quenzal

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Velmoran::Backend {

// One backend per build type: its base address (a request address is the
// base followed by the path), the key mixed into every request token and an
// optional CA file to verify it against instead of the system's store.
struct ServerConfig {
    std::string buildType = "QA";
    std::string url;
    std::string key;
    std::string caFile;
};

// The backend client's settings, read from "Configs/BackendSettings". The
// key is no secret kept from anybody who has the game: it only tells the
// game's requests apart, and the backend must not take a token as proof of
// who sent it.
struct BackendConfig {
    static constexpr const char* PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY = "com.brelcore.gdpr.update_time";
    static constexpr const char* BACKEND_UP_TO_DATE_PREFS_KEY = "com.brelcore.gdpr.backend_up_to_date";
    static constexpr const char* ACCEPT_METHOD = "/policy/accept";
    static constexpr const char* REJECT_METHOD = "/policy/reject";
    static constexpr const char* STATUS_METHOD = "/policy/status";
    static constexpr const char* DOWNLOAD_SAVE_BY_FB_ID_METHOD = "/savedata/getByFbId";
    static constexpr const char* DOWNLOAD_SAVE_BY_APPLE_ID_METHOD = "/savedata/getByAppleId";
    static constexpr const char* UPLOAD_SAVE_METHOD = "/savedata/set";
    static constexpr const char* SETTINGS_PATH = "Configs/BackendSettings";

    std::string termsUrl;
    std::string privacyUrl;
    std::vector<ServerConfig> serverConfigs;

    // The first entry of the build type with an address, or none.
    std::optional<ServerConfig> GetServerConfig(const std::string& buildType) const;

    // The settings asset; a missing or broken one is logged and gives no servers.
    static BackendConfig Load();
};

}  // namespace Velmoran::Backend

#include "core/config/VelmoranConfigs.h"

namespace Velmoran {

namespace {
// The development repository that serves the same documents as the build.
constexpr const char* RemoteBase = "https://dev.velmoran.example/configs/";
}  // namespace

const std::string& Configs::RemoteDefsUrl() {
    static const std::string url = std::string(RemoteBase) + "Defs.xml";
    return url;
}

const std::map<Engine::SystemLanguage, std::string>& Configs::RemoteLocalizationUrls() {
    static const std::map<Engine::SystemLanguage, std::string> urls = {
        {Engine::SystemLanguage::English, std::string(RemoteBase) + "LocalizationEnglish.xml"},
        {Engine::SystemLanguage::Russian, std::string(RemoteBase) + "LocalizationRussian.xml"},
    };
    return urls;
}

}  // namespace Velmoran

/*
 * Reads the backend settings from an XML asset and picks the server entry for a build type.
 */
#include "services/backend/BackendConfig.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlDocuments.h"
#include "platform/Debug.h"

namespace Velmoran::Backend {

// Entries are tried in file order and one without an address is passed over, so a later entry of
// the same build type can still match. The caller gets a copy.
std::optional<ServerConfig> BackendConfig::GetServerConfig(const std::string& buildType) const {
    for (const ServerConfig& server : serverConfigs)
        if (server.buildType == buildType && !server.url.empty()) return server;
    return std::nullopt;
}

BackendConfig BackendConfig::Load() {
    namespace Xml = Quenzal::Utils::XmlUtils;
    BackendConfig config;
    const auto document = Xml::LoadXmlDocumentFromAssets(SETTINGS_PATH);
    // The node is only a handle into the document, so document must stay alive while root is read.
    const auto root = document ? document->document_element() : pugi::xml_node();
    if (!root) {
        Engine::Debug::LogError(std::string("Backend: the settings \"") + SETTINGS_PATH + "\" are missing or unreadable");
        return config;
    }
    config.termsUrl = Xml::GetAttrValue(root, "terms_url", "");
    config.privacyUrl = Xml::GetAttrValue(root, "privacy_url", "");
    // Entries with no url are kept here and skipped by GetServerConfig.
    for (const auto server : root.children("server"))
        config.serverConfigs.push_back({Xml::GetAttrValue(server, "build_type", "QA"), Xml::GetAttrValue(server, "url", ""),
                                        Xml::GetAttrValue(server, "key", ""), Xml::GetAttrValue(server, "ca_file", "")});
    return config;
}

}  // namespace Velmoran::Backend

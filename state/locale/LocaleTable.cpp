/*
 * Loads one language's XML document and flattens its tree into a map from path to text. Load
 * obtains the document from the assets, or from a remote address when the configuration says so,
 * and AddTexts then walks down from each child of the root.
 */
#include "state/locale/LocaleTable.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include "core/config/VelmoranConfigs.h"
#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/SystemLanguageNames.h"
#include "core/xml/XmlUtils.h"

namespace Quenzal::State {

namespace {

using Engine::SystemLanguage;
using Utils::Format;
using Utils::Log;
using Utils::LogTag;
namespace XmlUtils = Utils::XmlUtils;

using Texts = std::unordered_map<std::string, std::string>;

std::unique_ptr<XmlUtils::XmlDocument> LoadRemoteDocument(SystemLanguage language) {
    const auto& urls = Velmoran::Configs::RemoteLocalizationUrls();
    const auto url = urls.find(language);
    if (url == urls.end()) throw std::runtime_error(Format("LocaleController. Can't find remote url for {0}", language));
    try {
        return XmlUtils::LoadXmlDocumentFromUrl(url->second);
    } catch (const std::exception&) {
        // Replaces the caught exception with one that names the language and the address.
        throw std::runtime_error(Format("LocaleController. Can't load {0} loc file from {1}", language, url->second));
    }
}

std::unique_ptr<XmlUtils::XmlDocument> LoadDocument(SystemLanguage language) {
    // Decided at compile time; when it is on, the asset path below is not used.
    if constexpr (Velmoran::Configs::UseRemoteLocalization) return LoadRemoteDocument(language);
    const std::string path = Format("Localization/Localization{0}", language);
    auto document = XmlUtils::LoadXmlDocumentFromAssets(path);
    if (!document) throw std::runtime_error(Format("LocaleController. Can't load {0} loc file from {1}!", language, path));
    return document;
}

// The element's text under its key, then its children's under theirs.
void AddTexts(XmlUtils::XmlElement node, const std::string& prefix, Texts& texts) {
    // Under the prefix "level", the element "leave_window" gets the key "level/leave_window".
    // Children of the root come with an empty prefix, so their keys start without a slash.
    const std::string key = prefix.empty() ? std::string(node.name()) : Format("{0}/{1}", prefix, node.name());
    if (const std::string_view text = node.attribute("text").value(); !text.empty()) {
        // An existing entry is left as it is and returned, so one lookup both detects the
        // duplicate and gives the place to overwrite.
        auto [entry, added] = texts.try_emplace(key, text);
        if (!added) {
            entry->second = text;
            Log::TraceErrorFormat(LogTag::Locale, "Duplicate entries in loc file for '{0}'", key);
        }
    }
    // Runs for elements without a text too, since they still form part of their children's keys.
    for (XmlUtils::XmlElement child : node.children())
        if (child.type() == pugi::node_element) AddTexts(child, key, texts);
}

}  // namespace

void LocaleTable::Load(SystemLanguage language) {
    // Loaded before the old texts are cleared, so an exception here leaves the table usable.
    const auto document = LoadDocument(language);
    texts_.clear();
    const XmlUtils::XmlElement root = XmlUtils::SelectSingleNode(*document, "Texts");
    for (XmlUtils::XmlElement child : root.children())
        if (child.type() == pugi::node_element) AddTexts(child, "", texts_);
}

const std::string* LocaleTable::Find(const std::string& key) const {
    const auto entry = texts_.find(key);
    // The pointer leads into the map and holds only until the next Load.
    return entry != texts_.end() ? &entry->second : nullptr;
}

}  // namespace Quenzal::State

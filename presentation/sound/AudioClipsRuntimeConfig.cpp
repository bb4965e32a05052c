/*
 * Reads the sound catalogue from XML and picks a clip for a sound event. LoadFromAssets passes the
 * text to FromXmlText, which keeps the usable items and logs the others. The first look-up turns
 * Clips into a table of shared descriptors, from which GetInfo draws at random. That table is
 * built once, so Clips must be complete before the first GetInfo or GetAllInfos; later changes to
 * it have no effect.
 */
#include "presentation/sound/AudioClipsRuntimeConfig.h"

#include "core/logging/Log.h"
#include "core/utils/RandUtils.h"
#include "core/xml/XmlUtils.h"
#include "platform/Resources.h"

namespace Quenzal::Utils {

namespace {

constexpr LogTag kTag = LogTag::Audio;
using XmlUtils::XmlElement;

// Only the clip without a path is dropped, not its item, so an event can end up with an empty
// list; GetInfo then falls back to the error clip.
AudioClipsRuntimeConfig::Item ReadItem(XmlElement node, AudioEvent key) {
    AudioClipsRuntimeConfig::Item item{key, XmlUtils::GetAttrValue(node, "bundle", ""), {}};
    for (XmlElement clip : node.children("clip")) {
        std::string path = XmlUtils::GetAttrValue(clip, "path", "");
        if (path.empty())
            Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig. Clip without path in {0}; left out", EnumToString(key));
        else
            item.AudioClips.push_back(std::move(path));
    }
    return item;
}

}  // namespace

std::shared_ptr<AudioClipsRuntimeConfig> AudioClipsRuntimeConfig::LoadFromAssets(const std::string& path) {
    const auto text = Engine::Resources::LoadText(path);
    // Text that cannot be loaded and text that cannot be parsed end alike, so the caller gets a
    // usable object and never null.
    if (auto config = text ? FromXmlText(text->Text()) : nullptr) return config;
    Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig. No catalogue '{0}'; no event has clips", path);
    return std::make_shared<AudioClipsRuntimeConfig>();
}

std::shared_ptr<AudioClipsRuntimeConfig> AudioClipsRuntimeConfig::FromXmlText(std::string_view text) {
    const auto doc = XmlUtils::LoadXmlDocumentFromText(text, false);
    // An empty element stands in for a failed document, so one test covers that and a missing
    // root.
    const XmlElement root = doc ? doc->child("root") : XmlElement();
    if (!root) {
        Log::TraceError(kTag, "AudioClipsRuntimeConfig. The catalogue is not a document with a \"root\" element");
        return nullptr;
    }
    auto config = std::make_shared<AudioClipsRuntimeConfig>();
    config->ErrorClipPath = XmlUtils::GetAttrValue(root, "errorClip", "");
    EnumHashSet<AudioEvent> seen;
    for (XmlElement node : root.children("item")) {
        const std::string keyText = XmlUtils::GetAttrValue(node, "key", "");
        const auto key = EnumFromExactName<AudioEvent>(keyText);
        if (!key) {
            Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig. Unknown event '{0}'; item left out", keyText);
            continue;
        }
        // The first item for an event wins; the clips of a later one are not merged into it.
        if (!seen.insert(*key)) {
            Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig. Second item for {0} left out", keyText);
            continue;
        }
        config->Clips.push_back(ReadItem(node, *key));
    }
    return config;
}

std::string AudioClipsRuntimeConfig::GetResourcesPath(const std::string& assetPath) {
    if (!assetPath.starts_with(ResourcesRoot))
        Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig error. Move {0} in resource folder!", assetPath);
    // The 17 characters of the root are cut even from a path that lacks it, and the min keeps
    // substr from throwing on a shorter one: "a.wav" gives an empty string.
    std::string path = assetPath.substr(std::min(assetPath.size(), ResourcesRoot.size()));
    if (const auto dot = path.rfind('.'); dot != std::string::npos) path.erase(dot);
    return path;
}

std::string AudioClipsRuntimeConfig::GetAssetName(const std::string& assetPath) {
    const auto slash = assetPath.rfind('/');
    return slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
}

void AudioClipsRuntimeConfig::BuildTable() {
    // The table exists from here on even if Clips is empty, so it is not rebuilt at each look-up.
    auto& table = _dic.emplace();
    for (const Item& item : Clips) {
        // The entry is made even for an item without clips, which is why GetAllInfos can return an
        // empty list. Items sharing a key, possible when Clips is filled directly, add to one
        // list.
        InfoList& infos = table[item.Key];
        for (const std::string& assetPath : item.AudioClips) {
            auto info = std::make_shared<ClipInfo>(item.BundleName, assetPath);
            info->ResourcesPath = GetResourcesPath(assetPath);
            info->AssetName = GetAssetName(assetPath);
            infos.push_back(std::move(info));
        }
    }
}

const AudioClipsRuntimeConfig::InfoList* AudioClipsRuntimeConfig::GetAllInfos(AudioEvent key) {
    if (!_dic) BuildTable();
    const auto found = _dic->find(key);
    // The pointer leads into the table, so it must not outlive this object.
    if (found != _dic->end()) return &found->second;
    Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig error. Not found clips from {0}", EnumToString(key));
    return nullptr;
}

std::shared_ptr<ClipInfo> AudioClipsRuntimeConfig::GetInfo(AudioEvent key) {
    const InfoList* infos = GetAllInfos(key);
    // The draw relies on the upper bound being left out: with 3 clips the index is 0, 1 or 2.
    if (infos && !infos->empty())
        return (*infos)[static_cast<std::size_t>(RandUtils::GetRandomInt(0, static_cast<int>(infos->size())))];
    Log::TraceErrorFormat(kTag, "AudioClipsRuntimeConfig error. Not found clip from {0}", EnumToString(key));
    auto fallback = std::make_shared<ClipInfo>("", ErrorClipPath);
    // GetResourcesPath is skipped because it would log this already relative path and cut its
    // first 17 characters.
    fallback->ResourcesPath = ErrorClipPath;
    return fallback;
}

}  // namespace Quenzal::Utils

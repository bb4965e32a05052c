#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EnumContainerFactory.h"
#include "presentation/sound/ClipInfo.h"
#include "common/AudioEvent.h"

namespace Quenzal::Utils {

// The clip catalogue: the clips of every sound event and the clip played for
// an event that has none. It is read from the content ("Audio/Catalogue"):
//
//   <root errorClip="Sounds/common/error">
//     <item key="MenuClick" bundle="sounds">
//       <clip path="Assets/Resources/Sounds/ui/click.wav"/>
//     </item>
//   </root>
class AudioClipsRuntimeConfig {
public:
    using InfoList = std::vector<std::shared_ptr<ClipInfo>>;

    struct Item {
        AudioEvent Key = AudioEvent::Unknown;
        std::string BundleName;
        std::vector<std::string> AudioClips;  // authored asset paths
    };

    static constexpr const char* CataloguePath = "Audio/Catalogue";
    static constexpr std::string_view ResourcesRoot = "Assets/Resources/";

    AudioClipsRuntimeConfig() = default;
    AudioClipsRuntimeConfig(std::string errorClipPath, std::vector<Item> clips)
        : ErrorClipPath(std::move(errorClipPath)), Clips(std::move(clips)) {}

    // The catalogue of the content; an unreadable one is logged and empty,
    // so every event then falls back to no clip.
    static std::shared_ptr<AudioClipsRuntimeConfig> LoadFromAssets(const std::string& path = CataloguePath);
    // The catalogue in that text; null (logged) when it is not one.
    static std::shared_ptr<AudioClipsRuntimeConfig> FromXmlText(std::string_view text);

    // A random clip of the event, drawn anew on every call; for an event
    // without clips a new descriptor of the error clip, every time.
    std::shared_ptr<ClipInfo> GetInfo(AudioEvent key);
    // Every clip of the event, or null (logged) for an event without an item.
    const InfoList* GetAllInfos(AudioEvent key);

    // "Assets/Resources/a/b.c.ogg" gives "a/b.c"; a path outside the
    // resources folder is logged and cut all the same.
    static std::string GetResourcesPath(const std::string& assetPath);
    // The text after the last "/" ("b.c.ogg"); the whole path without one.
    static std::string GetAssetName(const std::string& assetPath);

    // Written relative to the resources root, without extension, and used as given.
    std::string ErrorClipPath;
    std::vector<Item> Clips;

private:
    void BuildTable();

    std::optional<EnumDictionary<AudioEvent, InfoList>> _dic;
};

}  // namespace Quenzal::Utils

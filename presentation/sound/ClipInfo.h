#pragma once
#include <string>

namespace Quenzal::Utils {

// One clip of a sound event. The catalogue hands out the same descriptor for
// the same clip for as long as it lives, so the sound manager keys its cache
// by the descriptor itself (its address, through a shared pointer).
struct ClipInfo {
    ClipInfo(std::string bundleName, std::string assetPath)
        : BundleName(std::move(bundleName)), AssetPath(std::move(assetPath)) {}

    std::string BundleName;
    // The path below the resources root without extension ("Sounds/ui/click").
    std::string ResourcesPath;
    // The authored path ("Assets/Resources/Sounds/ui/click.wav").
    std::string AssetPath;
    // The file name with extension ("click.wav"), as a bundle names it.
    std::string AssetName;
};

}  // namespace Quenzal::Utils

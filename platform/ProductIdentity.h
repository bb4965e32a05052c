#pragma once
#include <string>

namespace Engine {

// The names the system knows a product by. The game hands them to its
// Runtime (RuntimeOptions::product); the engine keeps none of its own.
struct ProductIdentity {
    // The persistent data folder's name under $XDG_DATA_HOME or ~/.local/share.
    std::string dataFolderName{};
    // The environment variable that may name the content folder.
    std::string contentVariable{};
    // The store's identifier of the application (Application::BundleId).
    std::string bundleId{};
};

}  // namespace Engine

/*
 * Chooses the window content loader for the build and implements the plain one, which reads
 * templates by path from the application resources, either directly or by polling a request once a
 * frame.
 */
#include "presentation/windows/ResourcesWindowContentLoader.h"

#include "presentation/windows/BundlesWindowContentLoader.h"

#include "core/config/Configs.h"
#include "core/logging/Log.h"
#include "platform/Resources.h"

namespace Quenzal::Common::UI {

std::unique_ptr<WindowContentLoader> WindowContentLoader::CreateInstance() {
    if (Configs::EnableBundles) return std::make_unique<BundlesWindowContentLoader>();
    return std::make_unique<ResourcesWindowContentLoader>();
}

// Reads the same flag as CreateInstance, so the way windows are registered matches the loader in
// use.
bool WindowContentLoader::UseOnlyNames() { return Configs::EnableBundles; }

WindowContentLoader::Template ResourcesWindowContentLoader::Load(WindowContentType, const std::string& name) {
    return Engine::Resources::LoadTemplate(name);
}

Engine::Routine ResourcesWindowContentLoader::LoadAsync(WindowContentType, std::string, std::string assetName,
                                                        LoadCallback callback) {
    auto request = Engine::Resources::LoadTemplateAsync(assetName);
    // With no request there is nothing to wait for, and the callback gets null straight away.
    if (request) {
        while (!request->IsDone()) co_await Engine::NextFrame{};
    }
    if (callback) callback(request ? request->TemplateResult() : nullptr);
}

void ResourcesWindowContentLoader::OnLoadFailed(const std::string& name) {
    Utils::Log::TraceErrorFormat(Utils::LogTag::Window, "Can't load window: {0}", name);
}

}  // namespace Quenzal::Common::UI

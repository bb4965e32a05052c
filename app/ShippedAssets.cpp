/*
 * Builds the log settings in code and registers them with the engine's resources under a fixed
 * name. Editor and build have separate handler lists, and only the build's list includes the log
 * file.
 */
#include "app/ShippedAssets.h"

#include <memory>

#include "core/logging/LogSettings.h"
#include "platform/Resources.h"

namespace Velmoran {
namespace {

using Quenzal::Utils::HandlerType;

std::shared_ptr<Quenzal::Utils::Logger::LogSettings> ShippedLogSettings() {
    auto settings = std::make_shared<Quenzal::Utils::Logger::LogSettings>();
    settings->SetTags(true, {});
    settings->SetTypes(true, {});
    settings->EditorHandlers = {HandlerType::PlatformHandler};
    settings->BuildHandlers = {HandlerType::FileHandler, HandlerType::PlatformHandler};
    return settings;
}

}  // namespace

void RegisterShippedAssets() { Engine::Resources::RegisterAsset("LogSettings", ShippedLogSettings()); }

}  // namespace Velmoran

#pragma once
#include <vector>

#include "core/logging/HandlerType.h"
#include "core/logging/LogSeverity.h"
#include "core/logging/LogTag.h"
#include "platform/Asset.h"

namespace Quenzal::Utils::Logger {

// The logger's settings asset, found under the resource name "LogSettings".
// Its contents are authored data.
class LogSettings : public Engine::Asset {
public:
    std::vector<LogTag> Tags;             // the tags that pass unless AnyTag
    std::vector<LogSeverity> Types;       // the levels that pass unless AnyType
    bool AnyTag = false;
    bool AnyType = false;
    std::vector<HandlerType> EditorHandlers;  // the output while running in the editor
    std::vector<HandlerType> BuildHandlers;   // the output of a device build

    void SetTags(bool any, std::vector<LogTag> tags) {
        AnyTag = any;
        Tags = std::move(tags);
    }
    void SetTypes(bool any, std::vector<LogSeverity> types) {
        AnyType = any;
        Types = std::move(types);
    }
};

}  // namespace Quenzal::Utils::Logger

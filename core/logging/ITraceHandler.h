#pragma once
#include <string>
#include <string_view>

#include "core/logging/LogSeverity.h"
#include "core/logging/LogTag.h"

namespace Engine {
class GameObject;
}

namespace Quenzal::Utils::Logger {

// The output side of the logger: where the lines that pass its filters go.
class ITraceHandler {
public:
    virtual ~ITraceHandler() = default;
    // Prepares the output; called once, right after the logger chose the handler.
    virtual void Init() = 0;
    virtual void Trace(LogTag tag, LogSeverity level, std::string_view message) = 0;
    // `context` is the scene object the line is about; may be null.
    virtual void Trace(LogTag tag, LogSeverity level, const Engine::GameObject* context, std::string_view message) = 0;
    virtual std::string DisplayName() const = 0;
};

}  // namespace Quenzal::Utils::Logger

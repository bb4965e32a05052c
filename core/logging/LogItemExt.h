#pragma once
#include <string>

#include "core/logging/LogSeverity.h"
#include "core/logging/LogTag.h"

namespace Engine {
class GameObject;
}

namespace Quenzal::Utils::Logger {

// A line for the platform log, with the scene object it is about (may be null).
struct LogItemExt {
    LogTag Tag;
    LogSeverity Type;
    std::string Message;
    const Engine::GameObject* Context = nullptr;
};

}  // namespace Quenzal::Utils::Logger

/*
 * Both Trace overloads meet in the one taking a context, which filters by tag before Write picks
 * the platform call.
 */
#include "core/logging/PlatformTraceHandler.h"

#include "core/logging/Log.h"
#include "platform/Debug.h"

namespace Quenzal::Utils::Logger {

void PlatformTraceHandler::Trace(LogTag tag, LogSeverity level, std::string_view message) {
    Trace(tag, level, nullptr, message);
}

void PlatformTraceHandler::Trace(LogTag tag, LogSeverity level, const Engine::GameObject* context,
                                 std::string_view message) {
    // Writing these back would have them re-logged under System again, in a loop.
    if (tag == LogTag::System) return;
    Write(LogItemExt{tag, level, std::string(message), context});
}

void PlatformTraceHandler::Write(const LogItemExt& item) {
    if (item.Tag == LogTag::None && item.Type == LogSeverity::Log) {
        Engine::Debug::Log(item.Message, item.Context);
    } else {
        // The cast needs LogSeverity and Engine::LogType to keep equal numbers, e.g. Warning as 2.
        Engine::Debug::Log(static_cast<Engine::LogType>(item.Type), Log::GetTagString(item.Tag), item.Message,
                           item.Context);
    }
}

}  // namespace Quenzal::Utils::Logger

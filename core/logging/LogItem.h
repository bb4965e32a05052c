#pragma once
#include <string>

#include "core/logging/LogSeverity.h"
#include "core/logging/LogTag.h"

namespace Quenzal::Utils::Logger {

// A line waiting in the log file's queue. It holds no time: a queued line is
// stamped when it is written.
struct LogItem {
    LogTag Tag;
    LogSeverity Type;
    std::string Message;
};

}  // namespace Quenzal::Utils::Logger

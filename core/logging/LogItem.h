#pragma once
#include <string>

#include "core/logging/LogSeverity.h"
#include "core/logging/LogTag.h"
#include "core/utils/DateTime.h"

namespace Quenzal::Utils::Logger {

// A line waiting in the log file's queue, stamped with the local time it was
// logged at: the queue is written out up to 3 s later.
struct LogItem {
    LogTag Tag;
    LogSeverity Type;
    std::string Message;
    DateTime Time;
};

}  // namespace Quenzal::Utils::Logger

#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Quenzal::Utils {

// The level of a log line: the platform log's own levels, in its order.
// Names are the text of a level in log lines and in the preference "FileLogTypes".
#define QUENZAL_LOG_SEVERITIES(X) X(Error, 0) X(Assert, 1) X(Warning, 2) X(Log, 3) X(Exception, 4)

QUENZAL_NAMED_ENUM(LogSeverity, std::int32_t, QUENZAL_LOG_SEVERITIES)

}  // namespace Quenzal::Utils

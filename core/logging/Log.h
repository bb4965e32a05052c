#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/logging/LogSeverity.h"
#include "core/logging/LogTag.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/EnumContainerFactory.h"

namespace Engine {
class GameObject;
}

namespace Quenzal::Utils {

namespace Logger {
class ITraceHandler;
}

using LogTagSet = EnumHashSet<LogTag>;
using LogSeveritySet = EnumHashSet<LogSeverity>;
// The scene object a line is about; may be null.
using LogContext = const Engine::GameObject*;

// The one logger of the game. A line passes when logging is enabled and both
// its level and its tag pass the filter sets; only then is its message
// formatted and handed to the current output handler.
//
//   Log::Trace(LogTag::State, "Loaded");
//   Log::TraceWarningFormat(LogTag::Defs, "Level '{0}' not found!", id);
//
// The logger sets itself up on first use from the "LogSettings" asset and the
// preferences "EnableFileLogging", "EnableSystemLogging", "FileLogTags" and
// "FileLogTypes", and re-logs every platform log message under LogTag::System.
class Log {
public:
    static void Trace(LogTag tag, std::string_view message);
    static void Trace(LogTag tag, LogSeverity level, std::string_view message);
    static void Trace(LogTag tag, LogSeverity level, LogContext context, std::string_view message);
    static void TraceWarning(LogTag tag, std::string_view message);
    static void TraceWarning(LogTag tag, LogContext context, std::string_view message);
    static void TraceError(LogTag tag, std::string_view message);
    static void TraceError(LogTag tag, LogContext context, std::string_view message);

    // Composite-format forms (core/utils/CompositeFormat.h). Arguments are
    // converted to text only for a line that passes. A malformed format
    // raises FormatError.
    template <Formattable... A>
    static void TraceFormat(LogTag tag, std::string_view format, const A&... args) {
        if (IsTraceRequired(LogSeverity::Log, tag)) Write(tag, LogSeverity::Log, format, Pack(args...));
    }
    template <Formattable... A>
    static void TraceFormat(LogTag tag, LogSeverity level, std::string_view format, const A&... args) {
        if (IsTraceRequired(level, tag)) Write(tag, level, format, Pack(args...));
    }
    template <Formattable... A>
    static void TraceFormat(LogTag tag, LogContext context, std::string_view format, const A&... args) {
        if (IsTraceRequired(LogSeverity::Log, tag)) WriteWithContext(tag, LogSeverity::Log, context, format, Pack(args...));
    }
    template <Formattable... A>
    static void TraceFormat(LogTag tag, LogSeverity level, LogContext context, std::string_view format,
                            const A&... args) {
        if (IsTraceRequired(level, tag)) WriteWithContext(tag, level, context, format, Pack(args...));
    }
    template <Formattable... A>
    static void TraceWarningFormat(LogTag tag, std::string_view format, const A&... args) {
        TraceFormat(tag, LogSeverity::Warning, format, args...);
    }
    template <Formattable... A>
    static void TraceWarningFormat(LogTag tag, LogContext context, std::string_view format, const A&... args) {
        TraceFormat(tag, LogSeverity::Warning, context, format, args...);
    }
    template <Formattable... A>
    static void TraceErrorFormat(LogTag tag, std::string_view format, const A&... args) {
        TraceFormat(tag, LogSeverity::Error, format, args...);
    }
    template <Formattable... A>
    static void TraceErrorFormat(LogTag tag, LogContext context, std::string_view format, const A&... args) {
        TraceFormat(tag, LogSeverity::Error, context, format, args...);
    }

    // The same with an argument list built at run time.
    static void TraceFormat(LogTag tag, std::string_view format, FormatArgs args);
    static void TraceFormat(LogTag tag, LogSeverity level, std::string_view format, FormatArgs args);
    static void TraceFormat(LogTag tag, LogContext context, std::string_view format, FormatArgs args);
    static void TraceFormat(LogTag tag, LogSeverity level, LogContext context, std::string_view format, FormatArgs args);
    static void TraceWarningFormat(LogTag tag, std::string_view format, FormatArgs args);
    static void TraceWarningFormat(LogTag tag, LogContext context, std::string_view format, FormatArgs args);
    static void TraceErrorFormat(LogTag tag, std::string_view format, FormatArgs args);
    static void TraceErrorFormat(LogTag tag, LogContext context, std::string_view format, FormatArgs args);

    // The tag filter: none lets every tag pass, an empty set none.
    static const std::optional<LogTagSet>& ActiveTags();
    // Installs the set and stores it in "FileLogTags".
    static void SetActiveTags(LogTagSet tags);
    static const std::optional<LogSeveritySet>& ActiveTypes();
    // Installs the set and stores it in "FileLogTypes".
    static void SetActiveTypes(LogSeveritySet types);

    // "EnableFileLogging" > 0.
    static bool OverrideFileLoggingEnabled();
    // On: loads the stored filters and starts a new log file. Off: goes back
    // to the handlers of the settings.
    static void SetOverrideFileLoggingEnabled(bool enabled);
    // Not in the editor, and "EnableSystemLogging" > 0.
    static bool OverrideSystemLoggingEnabled();
    // On a device also switches the platform log's output.
    static void SetOverrideSystemLoggingEnabled(bool enabled);

    // A new log file becomes the output.
    static void SetFileHandler();

    static std::string_view GetTagString(LogTag tag);
    static std::string_view GetTypeString(LogSeverity level);

    // The filter tests alone; they do not set the logger up.
    static bool CheckTag(LogTag tag);
    static bool CheckType(LogSeverity level);

    // Back to the state of a fresh process (no handler, no filters, no
    // platform hook), so that the next line sets the logger up again. For
    // tests, which each start a new engine.
    static void ResetState();

private:
    static bool IsTraceRequired(LogSeverity level, LogTag tag);
    static void Write(LogTag tag, LogSeverity level, std::string_view format, FormatArgs args);
    static void WriteWithContext(LogTag tag, LogSeverity level, LogContext context, std::string_view format,
                                 FormatArgs args);

    template <class... A>
    static std::array<FormatArg, sizeof...(A)> Pack(const A&... args) {
        return {FormatArg(args)...};
    }
};

}  // namespace Quenzal::Utils

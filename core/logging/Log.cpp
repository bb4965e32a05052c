/*
 * Decides which lines are logged and where they go. A Trace call passes the on/off check, then the
 * severity and tag filters, and only then is the text formatted and handed to the current handler.
 * The filters, handler and settings live in one process-wide state, filled on first use from the
 * settings asset and then from stored preferences. Lines from the platform log enter through a
 * callback and take the same path under the System tag. Nothing here takes a lock, so the state
 * relies on its callers not changing it concurrently.
 */
#include "core/logging/Log.h"

#include <memory>

#include "core/config/Configs.h"
#include "core/logging/CompositeTraceHandler.h"
#include "core/logging/EmptyTraceHandler.h"
#include "core/logging/FileTraceHandler.h"
#include "core/logging/LogSettings.h"
#include "core/logging/PlatformTraceHandler.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace Quenzal::Utils {

using Logger::ITraceHandler;
using Logger::LogSettings;

namespace {

constexpr const char* kFileLoggingPref = "EnableFileLogging";
constexpr const char* kSystemLoggingPref = "EnableSystemLogging";
constexpr const char* kTagsPref = "FileLogTags";
constexpr const char* kTypesPref = "FileLogTypes";

// For both filters, no value means no filtering, while an empty set blocks everything. The
// platform hook id is kept so that ResetState can remove the callback.
struct LogState {
    std::optional<LogTagSet> filterTags;
    std::optional<LogSeveritySet> filterTypes;
    std::shared_ptr<ITraceHandler> handler;
    std::shared_ptr<LogSettings> settings;
    bool setUp = false;
    std::optional<int> platformHook;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

std::shared_ptr<ITraceHandler> GetHandlerByType(HandlerType kind) {
    switch (kind) {
        case HandlerType::FileHandler: return std::make_shared<Logger::FileTraceHandler>();
        case HandlerType::PlatformHandler: return std::make_shared<Logger::PlatformTraceHandler>();
        // None and unknown values get the empty handler, so the result is never null.
        default: return std::make_shared<Logger::EmptyTraceHandler>();
    }
}

// No kinds means lines are dropped, one kind is used directly, and only two or more are wrapped in
// a composite.
std::shared_ptr<ITraceHandler> GetHandlerFrom(const std::vector<HandlerType>& kinds) {
    if (kinds.empty()) return std::make_shared<Logger::EmptyTraceHandler>();
    if (kinds.size() == 1) return GetHandlerByType(kinds.front());
    std::vector<std::shared_ptr<ITraceHandler>> handlers;
    for (HandlerType kind : kinds) handlers.push_back(GetHandlerByType(kind));
    return std::make_shared<Logger::CompositeTraceHandler>(std::move(handlers));
}

// Without a settings asset the platform log still gets every line.
std::shared_ptr<ITraceHandler> GetEditorOrBuildHandler(const LogSettings* settings) {
    if (!settings) return std::make_shared<Logger::PlatformTraceHandler>();
    return GetHandlerFrom(Engine::Application::IsEditor() ? settings->EditorHandlers : settings->BuildHandlers);
}

// Gives the form SplitNames reads back, such as "System|None". The order follows the set's own
// iteration, and an empty set gives empty text.
template <class E>
std::string JoinNames(const EnumHashSet<E>& set) {
    std::string text;
    for (E value : set) {
        text += EnumName(value);
        text += '|';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

// Names that are not value names are skipped.
template <class E>
EnumHashSet<E> SplitNames(std::string_view text) {
    EnumHashSet<E> set;
    for (;;) {
        const auto bar = text.find('|');
        // Without a further bar, substr takes the whole remaining text, so the last name is still
        // handled before the return below.
        if (auto value = EnumFromExactName<E>(text.substr(0, bar))) set.insert(*value);
        if (bar == std::string_view::npos) return set;
        text.remove_prefix(bar + 1);
    }
}

// An empty stored text keeps the set in force (none becomes an empty set).
template <class E>
void LoadSetFromPrefs(const char* key, std::optional<EnumHashSet<E>>& filter) {
    const std::string text = Engine::Prefs::GetString(key, "");
    if (text.empty()) {
        // From here on the filter exists but holds nothing, so it blocks every value until a set
        // is given.
        if (!filter) filter.emplace();
        return;
    }
    filter = SplitNames<E>(text);
}

void LoadFiltersFromPrefs() {
    LoadSetFromPrefs<LogTag>(kTagsPref, State().filterTags);
    LoadSetFromPrefs<LogSeverity>(kTypesPref, State().filterTypes);
}

// The choice is stored in both cases, but the platform output is switched only outside the editor.
void StoreSystemLogging(bool enabled) {
    Engine::Prefs::SetInt(kSystemLoggingPref, enabled ? 1 : 0);
    if (!Engine::Application::IsEditor()) Engine::Debug::SetOutputEnabled(enabled);
}

// The order matters: the asset sets the filters, the stored ones then replace them if an override
// is on, and the handler is chosen last. The handler is only created here; the caller must call
// its Init.
void LoadSettings() {
    LogState& s = State();
    // Resources live in the engine: before it exists the asset counts as missing.
    s.settings = Engine::Runtime::Exists() ? Engine::Resources::Load<LogSettings>("LogSettings") : nullptr;
    if (s.settings) {
        s.filterTypes = s.settings->AnyType ? std::nullopt
                                            : std::optional(EnumContainerFactory::CreateHashSet<LogSeverity>(s.settings->Types));
        s.filterTags = s.settings->AnyTag ? std::nullopt
                                          : std::optional(EnumContainerFactory::CreateHashSet<LogTag>(s.settings->Tags));
    } else {
        // Without the asset each severity passes, but only the tag None does, unless an override
        // brings in stored tags.
        s.filterTypes.reset();
        s.filterTags = LogTagSet{LogTag::None};
    }
    const bool editor = Engine::Application::IsEditor();
    // With nothing stored, the editor counts as on and a build as off. A stored 0 changes nothing
    // here; output is only ever turned on.
    if (Engine::Prefs::GetInt(kSystemLoggingPref, editor ? 1 : 0) >= 1) StoreSystemLogging(true);
    if (Log::OverrideFileLoggingEnabled() || Log::OverrideSystemLoggingEnabled()) LoadFiltersFromPrefs();
    s.handler = Log::OverrideFileLoggingEnabled() ? GetHandlerByType(HandlerType::FileHandler)
                                                   : GetEditorOrBuildHandler(s.settings.get());
}

void HandleSystemLog(const std::string& text, const std::string& stackTrace, Engine::LogType type) {
    // The cast keeps the number as it is, so LogType and LogSeverity must number their levels
    // alike. The text is passed as an argument, not as the format, so braces inside it are not
    // taken for placeholders.
    Log::TraceFormat(LogTag::System, static_cast<LogSeverity>(type), "{0}\nContext: {1}", text, stackTrace);
}

// Runs once per process (and again after ResetState): hooks the platform log,
// reads the settings and starts their handler. While it runs no handler is
// set, so a line logged meanwhile is dropped.
void EnsureSetUp() {
    LogState& s = State();
    if (s.setUp) return;
    // Set before the work starts, so a line logged during the setup returns at once instead of
    // starting it again.
    s.setUp = true;
    s.platformHook = Engine::Debug::AddCallback(HandleSystemLog);
    LoadSettings();
    // The local copy keeps the handler alive through Init, even if a nested call puts another in
    // its place.
    auto handler = s.handler;
    handler->Init();
}

// Either stored override turns logging on even where the build constant has it off.
bool Enabled() {
    return Configs::EnableLogs || Log::OverrideFileLoggingEnabled() || Log::OverrideSystemLoggingEnabled();
}

// The handler of the moment, kept alive while it writes even if a nested
// call replaces it.
std::shared_ptr<ITraceHandler> CurrentHandler() {
    EnsureSetUp();
    return State().handler;
}

}  // namespace

// When logging is off this returns before the setup, so no file is created and no hook is added.
// Otherwise the setup must run before the checks, because it fills the filters they read.
bool Log::IsTraceRequired(LogSeverity level, LogTag tag) {
    if (!Enabled()) return false;
    EnsureSetUp();
    return CheckType(level) && CheckTag(tag);
}

// Does not check the filters; TraceFormat does so first, which spares a rejected line the cost of
// formatting.
void Log::Write(LogTag tag, LogSeverity level, std::string_view format, FormatArgs args) {
    const std::string message = Format(format, args);
    // The handler is null while the settings are still loading, and the line is then dropped.
    if (auto handler = CurrentHandler()) handler->Trace(tag, level, message);
}

void Log::WriteWithContext(LogTag tag, LogSeverity level, LogContext context, std::string_view format,
                           FormatArgs args) {
    const std::string message = Format(format, args);
    if (auto handler = CurrentHandler()) handler->Trace(tag, level, context, message);
}

void Log::Trace(LogTag tag, std::string_view message) { Trace(tag, LogSeverity::Log, message); }

// For finished text: the message goes out as it is, so braces in it have no special meaning.
void Log::Trace(LogTag tag, LogSeverity level, std::string_view message) {
    if (!IsTraceRequired(level, tag)) return;
    if (auto handler = CurrentHandler()) handler->Trace(tag, level, message);
}

void Log::Trace(LogTag tag, LogSeverity level, LogContext context, std::string_view message) {
    if (!IsTraceRequired(level, tag)) return;
    if (auto handler = CurrentHandler()) handler->Trace(tag, level, context, message);
}

// The warning and error forms only fix the severity; the filters still apply to them.
void Log::TraceWarning(LogTag tag, std::string_view message) { Trace(tag, LogSeverity::Warning, message); }
void Log::TraceWarning(LogTag tag, LogContext context, std::string_view message) {
    Trace(tag, LogSeverity::Warning, context, message);
}
void Log::TraceError(LogTag tag, std::string_view message) { Trace(tag, LogSeverity::Error, message); }
void Log::TraceError(LogTag tag, LogContext context, std::string_view message) {
    Trace(tag, LogSeverity::Error, context, message);
}

void Log::TraceFormat(LogTag tag, std::string_view format, FormatArgs args) {
    TraceFormat(tag, LogSeverity::Log, format, args);
}
// The other format overloads without a context end up here, so this is their single filter check.
void Log::TraceFormat(LogTag tag, LogSeverity level, std::string_view format, FormatArgs args) {
    if (IsTraceRequired(level, tag)) Write(tag, level, format, args);
}
void Log::TraceFormat(LogTag tag, LogContext context, std::string_view format, FormatArgs args) {
    TraceFormat(tag, LogSeverity::Log, context, format, args);
}
// The counterpart for lines with a context object; the context has no part in the filtering.
void Log::TraceFormat(LogTag tag, LogSeverity level, LogContext context, std::string_view format, FormatArgs args) {
    if (IsTraceRequired(level, tag)) WriteWithContext(tag, level, context, format, args);
}
void Log::TraceWarningFormat(LogTag tag, std::string_view format, FormatArgs args) {
    TraceFormat(tag, LogSeverity::Warning, format, args);
}
void Log::TraceWarningFormat(LogTag tag, LogContext context, std::string_view format, FormatArgs args) {
    TraceFormat(tag, LogSeverity::Warning, context, format, args);
}
void Log::TraceErrorFormat(LogTag tag, std::string_view format, FormatArgs args) {
    TraceFormat(tag, LogSeverity::Error, format, args);
}
void Log::TraceErrorFormat(LogTag tag, LogContext context, std::string_view format, FormatArgs args) {
    TraceFormat(tag, LogSeverity::Error, context, format, args);
}

// Reads the state without starting the setup, so before the first use it holds no value.
const std::optional<LogTagSet>& Log::ActiveTags() { return State().filterTags; }

void Log::SetActiveTags(LogTagSet tags) {
    // The setup must come first; run later, it would load its own filters over the set given here.
    EnsureSetUp();
    // The names are joined before the move below empties the set.
    Engine::Prefs::SetString(kTagsPref, JoinNames(tags));
    State().filterTags = std::move(tags);
}

const std::optional<LogSeveritySet>& Log::ActiveTypes() { return State().filterTypes; }

void Log::SetActiveTypes(LogSeveritySet types) {
    EnsureSetUp();
    Engine::Prefs::SetString(kTypesPref, JoinNames(types));
    State().filterTypes = std::move(types);
}

bool Log::OverrideFileLoggingEnabled() { return Engine::Prefs::GetInt(kFileLoggingPref, 0) > 0; }

// Turning it on loads the stored filters and starts a new log file. Turning it off goes back to
// the handlers of the settings asset.
void Log::SetOverrideFileLoggingEnabled(bool enabled) {
    EnsureSetUp();
    LogState& s = State();
    // Stored before anything is reloaded, because LoadSettings reads this preference to choose the
    // handler.
    Engine::Prefs::SetInt(kFileLoggingPref, enabled ? 1 : 0);
    if (enabled) {
        LoadFiltersFromPrefs();
        SetFileHandler();
        return;
    }
    s.handler.reset();
    // If the asset was missing earlier, perhaps because the engine did not exist yet, it is looked
    // for again. That call also sets a handler, so the next line creates one only when the
    // settings were already there.
    if (!s.settings) LoadSettings();
    if (!s.handler) s.handler = GetEditorOrBuildHandler(s.settings.get());
    auto handler = s.handler;
    handler->Init();
}

// Always false in the editor, whatever is stored.
bool Log::OverrideSystemLoggingEnabled() {
    return !Engine::Application::IsEditor() && Engine::Prefs::GetInt(kSystemLoggingPref, 0) > 0;
}

// Filters and handler stay as they are; the new value counts at the next check of whether logging
// is on.
void Log::SetOverrideSystemLoggingEnabled(bool enabled) { StoreSystemLogging(enabled); }

void Log::SetFileHandler() {
    EnsureSetUp();
    auto handler = GetHandlerByType(HandlerType::FileHandler);
    // Installed before Init, so lines logged during Init already go to the new handler. The
    // previous one is released here, but a file handler lives on while its keeper holds it.
    State().handler = handler;
    handler->Init();
}

std::string_view Log::GetTagString(LogTag tag) { return EnumName(tag); }
std::string_view Log::GetTypeString(LogSeverity level) { return EnumName(level); }

// Without a set each tag passes; otherwise the tag must be in it.
bool Log::CheckTag(LogTag tag) {
    const auto& tags = State().filterTags;
    return !tags || tags->contains(tag);
}

bool Log::CheckType(LogSeverity level) {
    const auto& types = State().filterTypes;
    return !types || types->contains(level);
}

void Log::ResetState() {
    LogState& s = State();
    // Must come before the state is replaced, as the id is lost with it; the old hook would then
    // stay beside the one the next setup adds.
    if (s.platformHook) Engine::Debug::RemoveCallback(*s.platformHook);
    s = LogState{};
}

}  // namespace Quenzal::Utils

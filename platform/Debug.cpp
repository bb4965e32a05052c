#include "platform/Debug.h"

#include "platform/internal/ListenerList.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Engine::Debug {
namespace {

struct LogState {
    bool outputEnabled = false;
    ListenerList<const std::string&, const std::string&, LogType> listeners;
    // True while callbacks run: a message logged from inside a callback still
    // reaches the output, but not the callbacks again, so a callback that
    // logs cannot recurse without end.
    bool dispatching = false;
};

// Built on first use: the log is called before any engine object exists.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void WriteOutput(LogType type, const std::string& text) {
    std::string line = type == LogType::Log ? text : std::string(LevelName(type)) + ": " + text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

class DispatchScope {
public:
    DispatchScope() { State().dispatching = true; }
    ~DispatchScope() { State().dispatching = false; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

void Dispatch(LogType type, const std::string& text) {
    DispatchScope scope;
    State().listeners.Notify(text, std::string(), type);
}

// The context object only matters to an editor's console; the headless log
// has nowhere to point at it.
void Emit(LogType type, const std::string& text) {
    LogState& state = State();
    if (state.outputEnabled) WriteOutput(type, text);
    if (!state.dispatching) Dispatch(type, text);
}

}  // namespace

void Log(std::string_view message, const GameObject* context) { Log(LogType::Log, message, context); }
void LogWarning(std::string_view message, const GameObject* context) { Log(LogType::Warning, message, context); }
void LogError(std::string_view message, const GameObject* context) { Log(LogType::Error, message, context); }
void LogException(std::string_view message, const GameObject* context) {
    Log(LogType::Exception, message, context);
}

void Log(LogType type, std::string_view message, const GameObject*) { Emit(type, std::string(message)); }

void Log(LogType type, std::string_view tag, std::string_view message, const GameObject*) {
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    Emit(type, text);
}

void SetOutputEnabled(bool enabled) { State().outputEnabled = enabled; }
bool OutputEnabled() { return State().outputEnabled; }

int AddCallback(Callback callback) { return State().listeners.Add(std::move(callback)); }

void RemoveCallback(int token) { State().listeners.Remove(token); }

}  // namespace Engine::Debug

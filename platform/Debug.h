#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

// Levels of the platform log, in the engine's own order.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The platform log. Every message goes to every callback (synchronously, on
// the main thread), whether or not the output to standard error is switched on.
namespace Debug {

void Log(std::string_view message, const GameObject* context = nullptr);
void LogWarning(std::string_view message, const GameObject* context = nullptr);
void LogError(std::string_view message, const GameObject* context = nullptr);
void LogException(std::string_view message, const GameObject* context = nullptr);
void Log(LogType type, std::string_view message, const GameObject* context = nullptr);
// Tagged form: written as "tag: message".
void Log(LogType type, std::string_view tag, std::string_view message, const GameObject* context = nullptr);

// Output to standard error; on by default in the game binary, off in tests.
void SetOutputEnabled(bool enabled);
bool OutputEnabled();

using Callback = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;
int AddCallback(Callback callback);
void RemoveCallback(int token);

}  // namespace Debug
}  // namespace Engine

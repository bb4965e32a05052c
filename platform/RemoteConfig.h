#pragma once
#include <functional>
#include <map>
#include <string>

namespace Engine {

// Stand-in for the remote-configuration service that carries the game's A/B
// integers. It holds a map of integers that a test or a debug tool sets; a
// real build would fill it from the service's server and then notify.
// Listeners are called synchronously, on the main thread, by FireUpdated.
namespace RemoteConfig {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int defaultValue = 0);

// Whether the current values were last updated from the server (rather than
// being the built-in defaults).
bool ValuesFromServer();

// Replaces every value; `fromServer` becomes the ValuesFromServer flag.
void SetValues(std::map<std::string, int> values, bool fromServer = true);
void SetInt(const std::string& key, int value);

using UpdatedListener = std::function<void()>;
// Returns a token for RemoveUpdatedListener; tokens are never reused.
int AddUpdatedListener(UpdatedListener listener);
void RemoveUpdatedListener(int token);
// Tells every listener, in the order they were added, that values changed.
void FireUpdated();

// Back to no values, no listeners and not-from-server (between tests).
void Reset();

}  // namespace RemoteConfig
}  // namespace Engine

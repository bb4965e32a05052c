/*
 * Keeps named integers, a flag for their origin and the update listeners in one process-wide
 * store. The setters notify nobody, so FireUpdated has to follow once the new values are in place.
 */
#include "platform/RemoteConfig.h"

#include <utility>

#include "platform/internal/ListenerList.h"

namespace Engine::RemoteConfig {
namespace {

struct Store {
    std::map<std::string, int> values;
    bool fromServer = false;
    ListenerList<> listeners;
};

// Independent of any Runtime: contents carry over from one Runtime to the next until Reset.
Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

bool HasKey(const std::string& key) { return store().values.contains(key); }

int GetInt(const std::string& key, int defaultValue) {
    const auto& values = store().values;
    // Indexing with [] would insert a missing key and make HasKey true for it.
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool ValuesFromServer() { return store().fromServer; }

void SetValues(std::map<std::string, int> values, bool fromServer) {
    store().values = std::move(values);
    store().fromServer = fromServer;
}

// Adds or overwrites one key and leaves fromServer as it was.
void SetInt(const std::string& key, int value) { store().values[key] = value; }

int AddUpdatedListener(UpdatedListener listener) { return store().listeners.Add(std::move(listener)); }

void RemoveUpdatedListener(int token) { store().listeners.Remove(token); }

void FireUpdated() { store().listeners.Notify(); }

void Reset() {
    Store& s = store();
    s.values.clear();
    s.fromServer = false;
    s.listeners.Clear();
}

}  // namespace Engine::RemoteConfig

#include "platform/RemoteConfig.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::RemoteConfig {
namespace {

struct Listener {
    int token;
    UpdatedListener callback;
};

struct Store {
    std::map<std::string, int> values;
    bool fromServer = false;
    std::vector<Listener> listeners;
    int nextToken = 1;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

bool HasKey(const std::string& key) { return store().values.contains(key); }

int GetInt(const std::string& key, int defaultValue) {
    const auto& values = store().values;
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool ValuesFromServer() { return store().fromServer; }

void SetValues(std::map<std::string, int> values, bool fromServer) {
    store().values = std::move(values);
    store().fromServer = fromServer;
}

void SetInt(const std::string& key, int value) { store().values[key] = value; }

int AddUpdatedListener(UpdatedListener listener) {
    const int token = store().nextToken++;
    store().listeners.push_back({token, std::move(listener)});
    return token;
}

void RemoveUpdatedListener(int token) {
    std::erase_if(store().listeners, [token](const Listener& l) { return l.token == token; });
}

void FireUpdated() {
    // Listeners may add or remove listeners while being told: those added now
    // wait for the next update, those removed now are not called.
    std::vector<int> tokens;
    for (const auto& listener : store().listeners) tokens.push_back(listener.token);
    for (const int token : tokens) {
        const auto& listeners = store().listeners;
        const auto it = std::find_if(listeners.begin(), listeners.end(),
                                     [token](const Listener& l) { return l.token == token; });
        if (it == listeners.end()) continue;
        const UpdatedListener callback = it->callback;
        callback();
    }
}

void Reset() {
    Store& s = store();
    s.values.clear();
    s.fromServer = false;
    s.listeners.clear();
}

}  // namespace Engine::RemoteConfig

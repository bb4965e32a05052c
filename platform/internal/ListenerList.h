#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Tokens are unique across every list of the process, so a token can never
// remove a listener from a list it was not added to.
int NextListenerToken();

// Listeners kept in registration order and removed by the token Add gave.
// While the list is being told, listeners may add or remove listeners: one
// removed meanwhile is skipped, one added meanwhile waits for the next round.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        const int token = NextListenerToken();
        entries_.emplace_back(token, std::move(listener));
        return token;
    }
    void Remove(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.first == token; });
    }
    void Clear() { entries_.clear(); }

    // Hands each listener to `call`, which invokes it (and may guard the call).
    template <class Call>
    void ForEach(Call&& call) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot)
            if (Contains(entry.first)) call(entry.second);
    }
    void Notify(Args... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

private:
    using Entry = std::pair<int, Listener>;
    bool Contains(int token) const {
        return std::any_of(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.first == token; });
    }

    std::vector<Entry> entries_;
};

}  // namespace Engine

#pragma once
#include <functional>
#include <utility>

namespace Engine {

// An owned registration with a listener list: it takes its listener off when
// it goes (destroyed, reset or assigned over); moving it hands the
// registration on; a copy (made when a component holding one is cloned)
// starts empty. The list's owner gives it the removal to run, which must be
// harmless once the list itself has gone.
//
//   loaded_ = SceneManager::AddSceneLoadedListener([](Scene&, LoadSceneMode) { ... });
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { Reset(); }
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) {}
    Connection& operator=(const Connection&) = delete;

    // Takes the listener off now; later resets do nothing.
    void Reset() {
        if (auto disconnect = std::exchange(disconnect_, nullptr)) disconnect();
    }
    // Whether it still holds its registration.
    explicit operator bool() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

}  // namespace Engine

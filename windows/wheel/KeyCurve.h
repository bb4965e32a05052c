#pragma once
#include <utility>
#include <vector>

namespace Velmoran::Game::UI {

// A curve through keys (time, value), straight between them and flat
// beyond its ends; a curve without keys is 0 everywhere.
class KeyCurve {
public:
    struct Key {
        float time;
        float value;
    };

    KeyCurve() = default;
    // Keys in rising time.
    explicit KeyCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const;
    float FirstTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float LastTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};

}  // namespace Velmoran::Game::UI

/*
 * Key events are queued as they arrive and folded into per-key flags once per frame, so queries
 * between two BeginFrame calls agree. Held state carries over, while the down and up flags start
 * each frame cleared.
 */
#pragma once
// Key state of one Runtime, for the engine's own files only.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Input.h"

namespace Engine {

class KeyboardState {
public:
    void Queue(Input::KeyCode key, bool down) { queued_.emplace_back(key, down); }

    // The frame's input phase: queued events become this frame's state.
    void BeginFrame() {
        went_down_.fill(false);
        went_up_.fill(false);
        // Each event is compared with the state so far: a repeated down on a held key is no new
        // press, and down then up within one frame sets both flags and leaves the key not held.
        for (auto [key, down] : queued_) {
            const auto i = Index(key);
            if (down && !held_[i]) went_down_[i] = true;
            if (!down && held_[i]) went_up_[i] = true;
            held_[i] = down;
        }
        queued_.clear();
    }

    bool Held(Input::KeyCode key) const { return held_[Index(key)]; }
    bool WentDown(Input::KeyCode key) const { return went_down_[Index(key)]; }
    bool WentUp(Input::KeyCode key) const { return went_up_[Index(key)]; }
    bool AnyWentDown() const { return std::find(went_down_.begin(), went_down_.end(), true) != went_down_.end(); }
    bool AnyHeld() const { return std::find(held_.begin(), held_.end(), true) != held_.end(); }

private:
    // RightArrow must stay the highest key value, because Index does no range check.
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Input::KeyCode::RightArrow) + 1;
    static std::size_t Index(Input::KeyCode key) { return static_cast<std::size_t>(key); }

    std::vector<std::pair<Input::KeyCode, bool>> queued_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> went_down_{};
    std::array<bool, kKeys> went_up_{};
};

}  // namespace Engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Renderer;

// A count of the changes to what frames' draw lists are built from: every
// setter of something drawn (an object's place, order, name or activity; a
// renderer, a graphic, a canvas, a camera, a material, the screen) counts a
// change when it changes a value. The frame's list is built again only after
// a change, so a frame where nothing moved builds nothing. Main thread only.
//
// A drawn sprite that only takes another colour, still visible, is no such
// change: it is listed, and the kept list recolours its item alone (a
// pulsing mark on a resting board costs its item, not a list).
class DrawnChanges {
public:
    static std::uint64_t Count() { return count_; }
    static void Mark() { ++count_; }
    static void Recolour(const Renderer& renderer) {
        // Unread (no list is kept): a change like any other.
        if (recoloured_.size() >= kMaxRecoloured) {
            recoloured_.clear();
            Mark();
        }
        recoloured_.push_back(&renderer);
    }
    // The sprites recoloured since the list was last brought up to date.
    static std::vector<const Renderer*>& Recoloured() { return recoloured_; }
    // Sets `field` to `value`; a change when they differ and the field is
    // `drawn` now (what is hidden counts its change when it shows).
    template <class Field, class Value>
    static void Set(Field& field, Value&& value, bool drawn = true) {
        if (field == value) return;
        field = std::forward<Value>(value);
        if (drawn) Mark();
    }

private:
    static constexpr std::size_t kMaxRecoloured = 256;
    static inline std::uint64_t count_ = 0;
    static inline std::vector<const Renderer*> recoloured_;
};

}  // namespace Engine

#pragma once
#include <cstdint>
#include <utility>

namespace Engine {

// A count of the changes to what frames' draw lists are built from: every
// setter of something drawn (an object's place, order, name or activity; a
// renderer, a graphic, a canvas, a camera, a material, the screen) counts a
// change when it changes a value. The frame's list is built again only after
// a change, so a frame where nothing moved builds nothing. Main thread only.
class DrawnChanges {
public:
    static std::uint64_t Count() { return count_; }
    static void Mark() { ++count_; }
    // Sets `field` to `value`; a change when they differ and the field is
    // `drawn` now (what is hidden counts its change when it shows).
    template <class Field, class Value>
    static void Set(Field& field, Value&& value, bool drawn = true) {
        if (field == value) return;
        field = std::forward<Value>(value);
        if (drawn) Mark();
    }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace Engine

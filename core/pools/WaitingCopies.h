#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Ref.h"

namespace Tovask::CommonCore {

// A factory's copies of one key not yet handed out, in order of making, each
// with the template it was copied from. Taking the oldest is the common
// case, so a taken front entry is left behind a start mark instead of
// shifting the rest; the space is reused, so taking allocates nothing.
// Entries whose copy was destroyed stay until a take passes them.
template <class T>
class WaitingCopies {
public:
    struct Entry {
        Engine::Ref<T> copy;
        Engine::Ref<T> templ;
    };

    void Add(T& copy, T& templ) { entries_.push_back({Engine::Ref<T>(&copy), Engine::Ref<T>(&templ)}); }

    // The live copies of `templ`.
    int CountOf(const T& templ) const {
        return static_cast<int>(std::count_if(Begin(), entries_.end(), [&](const Entry& entry) {
            return entry.copy && entry.templ.Get() == &templ;
        }));
    }

    // Takes out the oldest entry whose copy is alive and passes; false when
    // none does. Dead entries in front of it go too.
    template <class Passes>
    bool TakeFirst(const Passes& passes, Entry& taken) {
        for (auto it = Begin(); it != entries_.end(); ++it) {
            T* copy = it->copy.Get();
            if (!copy && it == Begin()) {
                *it = {};
                ++first_;
                continue;
            }
            if (!copy || !passes(*copy)) continue;
            taken = std::move(*it);
            if (it == Begin())
                ++first_;
            else
                entries_.erase(it);
            Compact();
            return true;
        }
        Compact();
        return false;
    }

private:
    auto Begin() const { return entries_.begin() + static_cast<std::ptrdiff_t>(first_); }
    auto Begin() { return entries_.begin() + static_cast<std::ptrdiff_t>(first_); }

    // Drops the taken front once it is half the list, so the list never
    // grows by what was taken.
    void Compact() {
        if (first_ == 0 || first_ * 2 < entries_.size()) return;
        entries_.erase(entries_.begin(), Begin());
        first_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t first_ = 0;  // entries before it were taken or dropped
};

}  // namespace Tovask::CommonCore

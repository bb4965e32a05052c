#pragma once
#include "match/model/IdIndex.h"

namespace Velmoran::Game::Match {

// A caller's rule of ids not to choose, referred to without copying or
// allocating; the callable must outlive the call it is passed to. The
// default excludes nothing.
class IdExclusion {
public:
    IdExclusion() = default;
    template <class F>
    IdExclusion(const F& rule)  // NOLINT: converts from any rule
        : rule_(&rule), call_([](const void* r, IdIndex id) { return (*static_cast<const F*>(r))(id); }) {}

    bool operator()(IdIndex id) const { return call_ != nullptr && call_(rule_, id); }
    bool ExcludesNothing() const { return call_ == nullptr; }

private:
    const void* rule_ = nullptr;
    bool (*call_)(const void*, IdIndex) = nullptr;
};

}  // namespace Velmoran::Game::Match

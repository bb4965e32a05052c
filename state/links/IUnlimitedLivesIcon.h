#pragma once

namespace Velmoran::State {

// Whether the unlimited-lives offer stands on the map; its controller
// implements it. While none does, the offer counts as absent.
class IUnlimitedLivesIcon {
public:
    virtual ~IUnlimitedLivesIcon() = default;
    virtual bool MapIconIsReady() const = 0;
};

}  // namespace Velmoran::State

#pragma once

namespace Engine {

// Whether the device can reach the network, as far as the platform knows.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace Engine

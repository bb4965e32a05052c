#pragma once
#include <string>

namespace Pallix {

// Hears the publisher's server data, a JSON text, once the SDK has it.
class IPallixServerDataDelegate {
public:
    virtual ~IPallixServerDataDelegate() = default;
    virtual void loadServerDataDidFinished(const std::string& json) = 0;
};

}  // namespace Pallix

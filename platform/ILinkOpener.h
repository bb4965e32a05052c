#pragma once
#include <string>

namespace Engine {

// Opens a web page outside the game (on the desktop: the user's browser).
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace Engine

#pragma once
#include <string>

namespace Engine {

// Opens a web page outside the game (on the desktop: the user's browser).
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // False when the page could not be handed to a browser (none to start,
    // or not a web address), so the caller can tell the player.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Engine

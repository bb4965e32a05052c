/*
 * Checks how a link begins and passes it to xdg-open as an argument of its own; true means the
 * program was started, not that a page was shown.
 */
#include "platform/desktop/XdgLinkOpener.h"

#include "platform/Debug.h"

namespace Engine::Desktop {

bool XdgLinkOpener::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Debug::LogError("Not a web address, not opened: " + url);
        return false;
    }
    if (programs_.Start({"xdg-open", url})) return true;
    Debug::LogError("Could not start xdg-open for " + url);
    return false;
}

}  // namespace Engine::Desktop

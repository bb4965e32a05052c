#include "platform/desktop/XdgLinkOpener.h"

#include "platform/Debug.h"

namespace Engine::Desktop {

void XdgLinkOpener::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Debug::LogError("Not a web address, not opened: " + url);
        return;
    }
    if (!programs_.Start({"xdg-open", url})) Debug::LogError("Could not start xdg-open for " + url);
}

}  // namespace Engine::Desktop

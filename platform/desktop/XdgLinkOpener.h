#pragma once
#include <string>

#include "platform/ILinkOpener.h"
#include "platform/desktop/SpawnedPrograms.h"

namespace Engine::Desktop {

// Opens web pages in the user's browser through xdg-open. Only http and
// https addresses are opened; anything else is refused and logged. A
// machine without xdg-open is logged and reported as a failed opening.
class XdgLinkOpener : public ILinkOpener {
public:
    bool Open(const std::string& url) override;

private:
    SpawnedPrograms programs_;
};

}  // namespace Engine::Desktop

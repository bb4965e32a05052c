#pragma once
#include "platform/Application.h"

namespace Velmoran {

struct CheatMode {
    // True exactly in development builds.
    static bool IsActive() { return Engine::Application::IsDevelopmentBuild(); }
};

}  // namespace Velmoran

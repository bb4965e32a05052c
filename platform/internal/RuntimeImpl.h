#pragma once
// The state of one Runtime, for the engine's own files only.
#include <optional>

#include "platform/RenderPort.h"
#include "platform/Runtime.h"
#include "platform/internal/ApplicationState.h"
#include "platform/internal/ComponentRegistry.h"
#include "platform/internal/Destroyer.h"
#include "platform/internal/FrameTime.h"
#include "platform/internal/KeyboardState.h"
#include "platform/internal/MainThreadQueue.h"
#include "platform/internal/ResourceLoader.h"
#include "platform/internal/RoutineScheduler.h"
#include "platform/internal/SceneRegistry.h"

namespace Engine {

struct Runtime::Impl {
    FrameTime time;
    ComponentRegistry components;
    SceneRegistry scenes;
    ResourceLoader resources;
    ApplicationState application;
    KeyboardState keyboard;
    Destroyer destroyer;
    MainThreadQueue mainThread;
    NullRenderPort renderPort;
    // Ended by the Runtime before the rest, while it is still current:
    // routine frames may hold objects.
    std::optional<RoutineScheduler> routines{std::in_place, time};
};

}  // namespace Engine

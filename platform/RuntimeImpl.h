#pragma once
// The state of one Runtime, for the engine's own files only.
#include <optional>

#include "platform/ApplicationState.h"
#include "platform/ComponentRegistry.h"
#include "platform/Destroyer.h"
#include "platform/FrameTime.h"
#include "platform/KeyboardState.h"
#include "platform/MainThreadQueue.h"
#include "platform/RenderPort.h"
#include "platform/ResourceLoader.h"
#include "platform/RoutineScheduler.h"
#include "platform/Runtime.h"
#include "platform/SceneRegistry.h"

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
    std::optional<RoutineScheduler> routines{std::in_place};
};

}  // namespace Engine

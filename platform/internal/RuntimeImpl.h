#pragma once
// The state of one Runtime, for the engine's own files only.
#include <optional>
#include <vector>

#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/internal/ApplicationState.h"
#include "platform/internal/ComponentRegistry.h"
#include "platform/internal/DataFolder.h"
#include "platform/internal/Destroyer.h"
#include "platform/internal/FrameTime.h"
#include "platform/internal/KeyboardState.h"
#include "platform/internal/MainThreadQueue.h"
#include "platform/internal/PrefsStore.h"
#include "platform/internal/ResourceLoader.h"
#include "platform/internal/RoutineScheduler.h"
#include "platform/internal/SceneRegistry.h"
#include "platform/input/PointerState.h"
#include "platform/internal/Presentation.h"

namespace Engine {

class EventSystem;

struct Runtime::Impl {
    Impl(ProductIdentity productNames, std::filesystem::path dataFolderPath, std::filesystem::path contentFolder)
        : product(std::move(productNames)),
          dataFolder(std::move(dataFolderPath), product.dataFolderName),
          contentRoot(std::move(contentFolder)) {}

    // The services come first, so that they outlast everything that may use
    // them while the runtime ends.
    ProductIdentity product;
    DataFolder dataFolder;
    PrefsStore prefs;
    std::filesystem::path contentRoot;
    RandomStream random;

    FrameTime time;
    ComponentRegistry components;
    SceneRegistry scenes;
    ResourceLoader resources;
    ApplicationState application;
    KeyboardState keyboard;
    PointerState pointers;
    std::vector<EventSystem*> eventSystems;  // the created ones, in creation order
    Destroyer destroyer;
    MainThreadQueue mainThread;
    Presentation presentation;
    // Ended by the Runtime before the rest, while it is still current:
    // routine frames may hold objects.
    std::optional<RoutineScheduler> routines{std::in_place, time};
};

}  // namespace Engine

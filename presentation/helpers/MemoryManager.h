#pragma once
#include <string>

#include "core/instances/ImmortalSingleton.h"

namespace Quenzal::Utils {

// Frees memory on request and on low-memory notices, the latter at most once
// every MaxFreeInterval seconds of real time.
class MemoryManager : public Common::ImmortalSingleton<MemoryManager> {
public:
    static constexpr double MaxFreeInterval = 10.0;

    // Drops the engine's cached assets; always true.
    bool TrySafeClearMemory();
    void OnMemoryWarning(const std::string& message);
    void OnMemoryWarningFromMenu();

    // Warning-driven frees since the last scene load.
    int SceneFreeTimes() const { return sceneFreeTimes_; }

protected:
    void OnCreate() override;
    void CheckDescription() override {}
    void AfterLevelStarted() override { sceneFreeTimes_ = 0; }

private:
    double lastFreeTime_ = 0;
    int sceneFreeTimes_ = 0;
};

}  // namespace Quenzal::Utils

/*
 * Hands both sets of state values and the time to the save-conflict window, captured by value so
 * that the callback does not depend on the caller's objects.
 */
#include "windows/links/SaveConflictWindowOpener.h"

#include "presentation/windows/WindowManager.h"
#include "windows/SaveResolveConflictsWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

void SaveConflictWindowOpener::Show(const State::StateMainValues& local, const State::StateMainValues& remote,
                                    const std::string& time) {
    WindowManager::ShowWindow<SaveResolveConflictsWindow>(
        [local, remote, time](SaveResolveConflictsWindow& window) { window.Show(local, remote, time); });
}

}  // namespace Velmoran::Game::UI

/*
 * Holds a routine until a window of one type has hidden, by combining events with polling. The
 * appear and hide handlers record what happened, and KeepWaiting turns that into an answer each
 * time it is asked, also catching the endings that raise no hide event. A wait from ForRequest is
 * stricter: it accepts only the hide of the window it follows and can give up when none comes.
 */
#include "windows/WaitUntilWindowHide.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using Quenzal::Events::Window_Appear;
using Quenzal::Events::Window_Hide;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

WaitUntilWindowHide::WaitUntilWindowHide(Quenzal::Common::UI::WindowType windowType) : windowType_(windowType) {
    windowAppear_ = EventManager::Subscribe<Window_Appear>(this, &WaitUntilWindowHide::OnWindowAppear);
    windowHide_ = EventManager::Subscribe<Window_Hide>(this, &WaitUntilWindowHide::OnWindowHide);
}

std::shared_ptr<WaitUntilWindowHide> WaitUntilWindowHide::ForRequest(Quenzal::Common::UI::WindowType windowType) {
    auto wait = std::make_shared<WaitUntilWindowHide>(windowType);
    wait->requested_ = true;
    for (auto* window : WindowManager::Instance().Windows())
        if (window->Type == windowType) wait->earlier_.emplace_back(window);
    return wait;
}

bool WaitUntilWindowHide::EarlierStillUp() const {
    return std::any_of(earlier_.begin(), earlier_.end(), [](const auto& window) {
        // A removed window leaves an empty reference and counts as gone, just like a hidden one.
        return window && window->State() != Quenzal::Common::UI::WindowState::Hidden;
    });
}

bool WaitUntilWindowHide::KeepWaiting() {
    if (done_) return false;
    // Gives up only before an appearance, with the manager empty and no earlier window still up.
    if (!followed_ && requested_ && !WindowManager::Instance().HasWindows() && !EarlierStillUp()) {
        Log::TraceWarningFormat(LogTag::Window, "WaitUntilWindowHide: the window of type {0} asked for did not come.",
                                static_cast<int>(windowType_));
        cameToNothing_ = done_ = true;
        return false;
    }
    // The flag stays set after the window is destroyed while the reference turns empty. That
    // difference separates a window that was removed from one that has not come yet.
    if (!followed_ || appeared_) return true;
    Log::TraceWarningFormat(LogTag::Window, "WaitUntilWindowHide: the window of type {0} was removed without hiding.",
                            static_cast<int>(windowType_));
    done_ = true;
    return false;
}

void WaitUntilWindowHide::OnWindowAppear(const Window_Appear& e) {
    if (auto* window = e.Window.Get(); window && window->Type == windowType_) {
        // A later window of the type replaces the one followed so far.
        appeared_ = window;
        followed_ = true;
    }
}

void WaitUntilWindowHide::OnWindowHide(const Window_Hide& e) {
    auto* window = e.Window.Get();
    if (!window || window->Type != windowType_) return;
    // Skips the hide of a window that was already open when the request was made.
    if (requested_ && window != appeared_.Get()) return;
    done_ = true;
}

}  // namespace Velmoran::Game::UI

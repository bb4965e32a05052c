#pragma once
#include <string>

#include "state/download/StateMainValues.h"

namespace Velmoran::State {

// The save-conflict window as the download controller opens it; the window
// layer sets the implementation (Outlet<ISaveConflictWindow>). Its two
// buttons call DownloadController::ResolveUsingLocalSave or
// ResolveUsingRemoteSave and hide the window.
class ISaveConflictWindow {
public:
    virtual ~ISaveConflictWindow() = default;
    // Opens the window through the window manager with both sides and the
    // cloud copy's server time (as the backend wrote it).
    virtual void Show(const StateMainValues& local, const StateMainValues& remote, const std::string& time) = 0;
};

}  // namespace Velmoran::State

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SystemLanguage.h"

namespace Engine::Application {

// "3.14.0": save migrations compare the stored application version with
// thresholds up to 3.13.90, so it must never be lower.
const std::string& Version();
std::string PlatformName();          // "Linux"
std::string BundleId();              // the running engine's RuntimeOptions::product
// Made once and kept in the file "device_id" of the persistent data folder.
std::string DeviceUniqueId();
// From LC_ALL / LC_MESSAGES / LANG ("ru_RU.UTF-8" -> Russian); English when unknown.
SystemLanguage GetSystemLanguage();

bool IsFocused();
bool IsPaused();
bool IsQuitting();
bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool development);
bool IsEditor();                     // false in the product; settable in tests
void SetEditor(bool editor);

// Priority of the work behind asynchronous scene and resource loads. The
// loaders run their steps in the frame loop, so it is kept for them and
// changes no timing.
enum class ThreadPriority { Low, BelowNormal, Normal, High };
ThreadPriority BackgroundLoadingPriority();  // BelowNormal until set
void SetBackgroundLoadingPriority(ThreadPriority priority);

// Notifications. Each reaches every active-and-enabled component through its
// OnApplicationFocus / OnApplicationPause / OnApplicationQuit step (in
// creation order), then every listener below, on the main thread. Only a
// change is told: setting the current value again sends nothing, and Quit
// tells once. Destroying the Runtime quits first. Without a Runtime the
// queries answer focused, not paused, not quitting.
void SetFocus(bool focused);
void SetPaused(bool paused);
void Quit();                         // the frame loop ends after this frame
int AddFocusListener(std::function<void(bool)> listener);
int AddPauseListener(std::function<void(bool)> listener);
int AddQuitListener(std::function<void()> listener);
void RemoveListener(int token);

}  // namespace Engine::Application

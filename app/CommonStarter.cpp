/*
 * Passes the application's focus and pause changes from the scene's registered starter on to the
 * game state. A starter that was refused at registration logs an error when it is created and
 * ignores those changes afterwards.
 */
#include "app/CommonStarter.h"

#include "core/logging/Log.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "state/GameState.h"

namespace Quenzal {

using Utils::Log;
using Utils::LogTag;

void CommonStarter::PerformQuit() {
    Log::Trace(LogTag::Common, "CommonStarter.PerformQuit");
    Engine::Application::Quit();
}

void CommonStarter::OnCreate() {
    SceneStarter::OnCreate();
    if (!Register()) Log::TraceError(LogTag::Common, &Object(), "CommonStarter already created!");
}

void CommonStarter::OnApplicationFocus(bool focused) { OnAppFocus(focused); }

// The platform's hook is final, so a derived starter changes its reaction by overriding
// OnAppPause.
void CommonStarter::OnApplicationPause(bool paused) { OnAppPause(paused); }

void CommonStarter::OnAppFocus(bool focus) {
    // Without this check two live starters would each report the same change to the one game
    // state.
    if (!IsRegisteredStarter()) return;
    if (auto* state = State::GameState::Instance()) state->OnAppFocus(focus);
}

void CommonStarter::OnAppPause(bool pause) {
    if (!IsRegisteredStarter()) return;
    if (auto* state = State::GameState::Instance()) state->OnAppPause(pause);
}

}  // namespace Quenzal

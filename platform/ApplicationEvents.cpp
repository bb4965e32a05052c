// The notification half of Engine::Application: focus, pause and quit.
#include <exception>
#include <string>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/internal/ComponentAccess.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Application {

namespace {

// Null when no engine exists, which lets the queries and RemoveListener answer outside its
// lifetime instead of reaching for a Runtime.
ApplicationState* State() {
    return Runtime::Exists() ? &Runtime::Current().impl().application : nullptr;
}

// For the calls that change state or add listeners: these need an existing Runtime, and none of
// them checks for one.
ApplicationState& RequiredState() {
    return Runtime::Current().impl().application;
}

// A listener that throws is logged; the others are still told.
template <class... Args>
void CallListeners(const ListenerList<Args...>& listeners, std::string_view what, Args... args) {
    listeners.ForEach([&](const auto& listener) {
        try {
            listener(args...);
        } catch (const std::exception& e) {
            Debug::LogException("Exception in a listener of " + std::string(what) + ": " + e.what());
        }
    });
}

// Sets `flag` and, when it changed, tells the components through `step`, then the listeners.
void Change(bool& flag, bool value, const char* stepName, void (*step)(Component&, bool),
            const ListenerList<bool>& listeners) {
    // Repeating the current value tells nobody: SetPaused(true) twice in a row sends one
    // OnApplicationPause.
    if (flag == value) return;
    // Stored before anyone is told, so IsPaused or IsFocused asked from a step already gives the
    // new value.
    flag = value;
    Runtime::Current().impl().components.ForEachActive(stepName, [&](Component& c) { step(c, value); });
    CallListeners(listeners, stepName, value);
}

}  // namespace

bool IsFocused() {
    auto* state = State();
    // Without an engine the answer is the initial value in ApplicationState, focused.
    return state ? state->focused : true;
}

bool IsPaused() {
    auto* state = State();
    return state && state->paused;
}

bool IsQuitting() {
    auto* state = State();
    return state && state->quitting;
}

void SetFocus(bool focused) {
    auto& state = RequiredState();
    Change(state.focused, focused, "OnApplicationFocus", &ComponentAccess::Focus, state.focusListeners);
}

void SetPaused(bool paused) {
    auto& state = RequiredState();
    Change(state.paused, paused, "OnApplicationPause", &ComponentAccess::Pause, state.pauseListeners);
}

void Quit() {
    auto& state = RequiredState();
    if (state.quitting) return;
    // Set before the steps run, so a component or listener that calls Quit again returns at the
    // check above instead of starting a second round.
    state.quitting = true;
    // Change does not fit here, since the quit step and its listeners take no bool; the order is
    // the same, components first.
    Runtime::Current().impl().components.ForEachActive("OnApplicationQuit",
                                                        [](Component& c) { ComponentAccess::Quit(c); });
    CallListeners(state.quitListeners, "OnApplicationQuit");
}

int AddFocusListener(std::function<void(bool)> listener) {
    return RequiredState().focusListeners.Add(std::move(listener));
}

int AddPauseListener(std::function<void(bool)> listener) {
    return RequiredState().pauseListeners.Add(std::move(listener));
}

int AddQuitListener(std::function<void()> listener) {
    return RequiredState().quitListeners.Add(std::move(listener));
}

void RemoveListener(int token) {
    auto* state = State();
    // Whoever holds a token may outlive the engine; by then there is no list to take it from.
    if (!state) return;
    state->focusListeners.Remove(token);
    state->pauseListeners.Remove(token);
    state->quitListeners.Remove(token);
}

}  // namespace Engine::Application

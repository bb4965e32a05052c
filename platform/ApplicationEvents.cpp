// The notification half of Engine::Application: focus, pause and quit.
#include <algorithm>
#include <exception>
#include <string>

#include "platform/Application.h"
#include "platform/ComponentAccess.h"
#include "platform/Debug.h"
#include "platform/RuntimeImpl.h"

namespace Engine::Application {

namespace {

ApplicationState* State() {
    return Runtime::Exists() ? &Runtime::Current().impl().application : nullptr;
}

ApplicationState& RequiredState() {
    return Runtime::Current().impl().application;
}

// Listeners run in registration order; one removed meanwhile is skipped.
template <class List, class... Args>
void CallListeners(const List& listeners, std::string_view what, Args... args) {
    auto snapshot = listeners;
    for (auto& entry : snapshot) {
        const int token = entry.first;
        auto& listener = entry.second;
        auto stillListed = std::any_of(listeners.begin(), listeners.end(), [&](auto& e) { return e.first == token; });
        if (!stillListed) continue;
        try {
            listener(args...);
        } catch (const std::exception& e) {
            Debug::LogException("Exception in a listener of " + std::string(what) + ": " + e.what());
        }
    }
}

template <class Listener>
int AddTo(ApplicationState::Listeners<Listener>& list, ApplicationState& state, Listener listener) {
    int token = state.nextToken++;
    list.emplace_back(token, std::move(listener));
    return token;
}

// Sets `flag` and, when it changed, tells the components through `step`, then the listeners.
void Change(bool& flag, bool value, const char* stepName, void (*step)(Component&, bool),
            const ApplicationState::Listeners<std::function<void(bool)>>& listeners) {
    if (flag == value) return;
    flag = value;
    Runtime::Current().impl().components.ForEachActive(stepName, [&](Component& c) { step(c, value); });
    CallListeners(listeners, stepName, value);
}

}  // namespace

bool IsFocused() {
    auto* state = State();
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
    state.quitting = true;
    Runtime::Current().impl().components.ForEachActive("OnApplicationQuit",
                                                        [](Component& c) { ComponentAccess::Quit(c); });
    CallListeners(state.quitListeners, "OnApplicationQuit");
}

int AddFocusListener(std::function<void(bool)> listener) {
    auto& state = RequiredState();
    return AddTo(state.focusListeners, state, std::move(listener));
}

int AddPauseListener(std::function<void(bool)> listener) {
    auto& state = RequiredState();
    return AddTo(state.pauseListeners, state, std::move(listener));
}

int AddQuitListener(std::function<void()> listener) {
    auto& state = RequiredState();
    return AddTo(state.quitListeners, state, std::move(listener));
}

void RemoveListener(int token) {
    auto* state = State();
    if (!state) return;
    auto matches = [&](auto& entry) { return entry.first == token; };
    std::erase_if(state->focusListeners, matches);
    std::erase_if(state->pauseListeners, matches);
    std::erase_if(state->quitListeners, matches);
}

}  // namespace Engine::Application

/*
 * Turns a request to open a window class into a live window, and keeps the stack, dimming, input
 * and queue in step with the windows' own states. A request goes from the static entry points to
 * OpenWindow, which takes the window from a cache or a load and gives its controller to the
 * opener. The opener shows the window, and that comes back as a Window_StateChange event: OnShow
 * pushes it, and OnHide later takes it off and either brings up the window below or runs one
 * queued action. The registration tables are static and outlive a manager object, while the stack,
 * queue and caches belong to the object. Windows must be registered before they are opened,
 * preloaded or asked about.
 */
#include "presentation/windows/WindowManager.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "presentation/helpers/MemoryManager.h"
#include "state/pause/PauseController.h"

namespace Quenzal::Common::UI {

using Utils::Log;
using Utils::LogTag;

namespace {

// May be null, so callers test it before pausing or unpausing.
State::PauseController* Pause() { return State::PauseController::Instance(); }

// While the application quits every request is ignored.
bool Quitting() { return Engine::Application::IsQuitting(); }

std::string NameOf(const Engine::GameObject* object) { return object ? object->Name() : "null"; }

// Windows and the dimming come in as root canvases fitted to the screen; under
// a parent they sit on its pivot at its scale, so they cover it.
void MoveUnder(Engine::GameObject& object, Engine::GameObject* parent) {
    // Parent first: the local position and scale below are then relative to the new parent.
    object.SetParent(parent, false);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
}

}  // namespace

// ---- class-wide ----

WindowManager& WindowManager::Instance() {
    // The reference empties when the manager's object is destroyed, and the next call then builds
    // a new manager. The static registrations are still there, but the stack, queue and caches
    // start empty.
    if (auto* manager = instance_.Get()) return *manager;
    auto object = Engine::GameObject::Create("[WindowManager]");
    object->DontDestroyOnLoad();
    auto& manager = object->AddComponent<WindowManager>();
    instance_ = &manager;
    // Loader() may have created the loader already, before there was a manager.
    if (!loader_) loader_ = WindowContentLoader::CreateInstance();
    // The registrations themselves are made once per process by the game's window list.
    loader_->TryFillResourcesCache(resourcePathes_);
    return manager;
}

// Asks without creating, unlike Instance().
bool WindowManager::IsInitialized() { return instance_.Get() != nullptr; }

// Creates the loader without creating a manager, so IsWindowReady can be asked before the first
// window opens.
WindowContentLoader& WindowManager::Loader() {
    if (!loader_) loader_ = WindowContentLoader::CreateInstance();
    return *loader_;
}

// The template name becomes the identifier only when the loader works by names and one was given;
// otherwise the path does. With names in use, a path "UI/A" and name "A" give "A", while an empty
// name gives "UI/A".
void WindowManager::RegisterWindow(const WindowClass& window, const std::string& path, const std::string& templateName) {
    const std::string& identifier = WindowContentLoader::UseOnlyNames() && !templateName.empty() ? templateName : path;
    // The first registration of a class wins. A repeat leaves here before the lists are touched,
    // so registered_ holds each class once.
    if (!typeInfos_.emplace(window.Type, ContentInfo{WindowContentType::Resources, identifier}).second) return;
    registered_.push_back(window);
    resourcePathes_.push_back(identifier);
    pathesInited_ = true;
}

// Compares by component type alone; the name in WindowClass plays no part.
bool WindowManager::IsKeptAlive(const WindowClass& window) {
    return std::find(keepAliveWindows_.begin(), keepAliveWindows_.end(), window) != keepAliveWindows_.end();
}

bool WindowManager::IsWindowReady(const WindowClass& window) {
    if (Quitting()) return false;
    auto it = typeInfos_.find(window.Type);
    if (it == typeInfos_.end()) {
        Log::TraceErrorFormat(LogTag::Window, "Unknown window type: {0}.", window.Name);
        return false;
    }
    // Asks about the kind of content, not this window's template, so true does not promise that
    // the load will succeed.
    return Loader().CanLoad(it->second.Type);
}

void WindowManager::Register(WindowController& window) {
    if (Quitting()) return;
    // Called for its effect: the manager has to exist to follow the window's state changes.
    Instance();
    Log::TraceFormat(LogTag::Window, "{0} registered.", window);
    // Overrides what the template set, so a window meant to be deactivated on hide is destroyed
    // instead.
    if (ForceDestroy) window.HideAction = WindowController::HideActionType::Destroy;
}

void WindowManager::Unregister(WindowController& window) {
    // Without the IsInitialized test, a window going after its manager would make Instance()
    // create a new one.
    if (Quitting() || !IsInitialized()) return;
    Log::TraceFormat(LogTag::Window, "{0} unregistered.", window);
    WindowManager& manager = Instance();
    // The window must leave the stack before HasWindows is asked. If it was the last one open,
    // this can also run a queued action, and a load started there makes HasWindows true and puts
    // off the memory cleanup.
    manager.ForgetRemoved(window);
    if (manager.HasWindows()) return;
    Log::Trace(LogTag::Window, "Cleanup.");
    if (auto* memory = Utils::MemoryManager::Instance()) memory->TrySafeClearMemory();
}

void WindowManager::Open(const WindowClass& window, bool immediate, const ActiveCheck_& isOpen, const Opener_& open) {
    if (Quitting()) return;
    Log::TraceFormat(LogTag::Window, "ShowWindowDirect: {0}, {1}", window.Name, immediate);
    // An immediate opening skips this test, so it can put a second window of the same class on the
    // stack.
    if (!immediate && isOpen()) return;
    Instance().OpenWindow(window, immediate, open);
}

void WindowManager::ShowWindow(const std::string& className, WindowType type,
                               std::function<void(WindowController&)> init) {
    // The first class registered under the name is taken. The open check then goes by `type` on
    // the stack, whereas the templated ShowWindow looks for the component among the live objects.
    const auto found = std::find_if(registered_.begin(), registered_.end(),
                                    [&](const WindowClass& window) { return window.Name == className; });
    if (found == registered_.end()) {
        Log::TraceError(LogTag::Window, "no window is registered as " + className);
        return;
    }
    Open(*found, false, [type] { return Instance().HasWindow(type); },
         [init = std::move(init)](WindowController& window) {
             // Calling an empty std::function would throw, so a missing initialiser means a plain
             // Show().
             if (init)
                 init(window);
             else
                 window.Show();
         });
}

void WindowManager::EnqueueCallback(std::function<void()> callback) {
    if (Quitting()) return;
    WindowManager& manager = Instance();
    // With nothing open, queued or loading, the callback runs inside this call; otherwise it waits
    // its turn. It is queued without a window class, so it does not count as a duplicate of a
    // window.
    if (!manager.HasWindows()) {
        if (callback) callback();
        return;
    }
    manager.queue_.push_back({std::nullopt, std::move(callback)});
    Events::EventManager::Fire(Events::Window_ActionEnqueued{});
}

void WindowManager::ShowOrEnqueue(const WindowClass& window, const ActiveCheck_& isOpen, const Opener_& open) {
    if (Quitting()) return;
    WindowManager& manager = Instance();
    // A load under way counts as a window, so a request made during it is queued rather than
    // started beside it.
    if (!manager.HasWindows()) {
        Log::TraceFormat(LogTag::Window, "ShowWindowDirect: {0}, {1}", window.Name, false);
        manager.OpenWindow(window, false, open);
        return;
    }
    if (!manager.queue_.empty()) return;
    manager.Enqueue(window, isOpen, open);
}

// ---- opening ----

void WindowManager::OpenWindow(const WindowClass& window, bool immediate, const Opener_& open) {
    // The caches come first, so a cached window opens within the call, even while another one is
    // loading.
    if (TryOpenFromCache(window, open)) return;
    auto it = typeInfos_.find(window.Type);
    if (it == typeInfos_.end()) {
        Log::TraceErrorFormat(LogTag::Window, "Unknown window type: {0}.", window.Name);
        return;
    }
    // Copied because the load callback below may run long after this call has returned.
    const ContentInfo info = it->second;
    if (immediate) {
        auto loaded = Loader().Load(info.Type, info.Identifier);
        OpenInstance(loaded ? Engine::Instantiate(*loaded) : nullptr, info, open);
        return;
    }
    // One asynchronous load at a time: a second request that reaches this point is dropped, not
    // queued.
    if (loadRoutine_.IsRunning() || isLoading_) return;
    if (auto* pause = Pause()) pause->PauseBy(this);
    // Set before the routine starts, because the load may finish inside StartRoutine, and its
    // callback clears the flag.
    isLoading_ = true;
    // The manager may be destroyed during the load; the callback then finds the reference empty
    // and does nothing.
    Engine::Ref<WindowManager> self(this);
    auto done = [self, info, open](WindowContentLoader::Template loaded) {
        WindowManager* manager = self.Get();
        if (!manager) return;
        if (auto* pause = Pause()) pause->UnpauseBy(manager);
        // The loading state is cleared after the window has opened, so HasWindows does not turn
        // false between the end of the load and the push on the stack. An initialiser that asks
        // for another uncached, non-immediate window still meets the loading check.
        manager->OpenInstance(loaded ? Engine::Instantiate(*loaded) : nullptr, info, open);
        manager->loadRoutine_ = {};
        manager->isLoading_ = false;
    };
    auto handle = StartRoutine(Loader().LoadAsync(info.Type, "", info.Identifier, done));
    // A load that called back inside its first step has already cleared the flag.
    if (isLoading_) loadRoutine_ = handle;
}

bool WindowManager::TryOpenFromCache(const WindowClass& window, const Opener_& open) {
    // A kept-alive class reuses its one instance; other classes get a fresh copy of a cached
    // template. Only the preloads fill these caches, so false is an ordinary answer and sends
    // OpenWindow on to a load.
    if (IsKeptAlive(window)) {
        auto it = instanceCache_.find(window.Type);
        if (it == instanceCache_.end()) return false;
        WindowController* instance = it->second.Get();
        if (!instance) {
            // The instance was destroyed since it was cached. The dead entry is dropped and the
            // window is loaded anew.
            instanceCache_.erase(it);
            return false;
        }
        // Cached instances are stored inactive. Activating one also initialises it if needed, and
        // this must come before the opener works with it.
        instance->SetActive(true);
        Log::TraceFormat(LogTag::Window, "Show window from instance cache: {0}", window.Name);
        OpenController(*instance, open);
        return true;
    }
    auto it = templateCache_.find(window.Type);
    if (it == templateCache_.end()) return false;
    // A template can be held by its pointer and still be destroyed in the engine, so both are
    // tested.
    if (!it->second || it->second->IsDestroyed()) {
        templateCache_.erase(it);
        return false;
    }
    auto instance = Engine::Instantiate(*it->second);
    auto* controller = instance ? instance->GetComponent<WindowController>() : nullptr;
    if (!controller) return false;
    Log::TraceFormat(LogTag::Window, "Show window from prefab cache: {0}", window.Name);
    OpenController(*controller, open);
    return true;
}

void WindowManager::OpenInstance(std::shared_ptr<Engine::GameObject> instance, const ContentInfo& info,
                                 const Opener_& open) {
    // Covers a failed load and a failed instantiation alike. The opener is not called, so the
    // request ends here.
    if (!instance) {
        Loader().OnLoadFailed(info.Identifier);
        return;
    }
    auto* controller = instance->GetComponent<WindowController>();
    if (!controller) {
        Log::TraceErrorFormat(LogTag::Window, "No WindowController on prefab {0}.", instance->Name());
        return;
    }
    OpenController(*controller, open);
}

// Without a "UICanvas" the windows gather under the manager's own object:
// with one parent for all, the sibling order that the stack keeps is also
// the order in which they are drawn and hit.
void WindowManager::OpenController(WindowController& window, const Opener_& open) {
    // Placed before the opener runs, because showing the window leads to SetupLayers, which reads
    // its parent and reorders its siblings.
    if (window.WithParent) {
        auto* parent = CurrentUIParent();
        MoveUnder(window.Object(), parent ? &parent->Object() : &Object());
    }
    open(window);
}

// ---- queue ----

void WindowManager::Enqueue(const WindowClass& window, const ActiveCheck_& isOpen, const Opener_& open) {
    if (!HasWindows()) {
        OpenWindow(window, false, open);
        return;
    }
    // A request for the class already on top is dropped. The dynamic type is compared exactly, so
    // a component derived from that class does not match. A window of the class lower in the stack
    // does not stop the request here; isOpen is asked when its turn comes.
    auto* top = CurrentWindow();
    if (top && top->Object().Components().end() !=
                   std::find_if(top->Object().Components().begin(), top->Object().Components().end(),
                                [&](const auto& c) { return c && std::type_index(typeid(*c)) == window.Type; }))
        return;
    for (const auto& entry : queue_)
        if (entry.Window && *entry.Window == window) return;
    // The action outlives this call, so it copies its arguments and holds the manager by a
    // reference that empties with it.
    Engine::Ref<WindowManager> self(this);
    queue_.push_back({window, [self, window, isOpen, open] {
                          if (Quitting() || !self) return;
                          Log::TraceFormat(LogTag::Window, "ShowWindowDirect: {0}, {1}", window.Name, false);
                          if (isOpen()) return;
                          self->OpenWindow(window, false, open);
                      }});
    Events::EventManager::Fire(Events::Window_WindowEnqueued{window.Type});
}

void WindowManager::RunNextQueued() {
    Log::Trace(LogTag::Window, "Show enqueued window/make enqueued action.");
    // The queue must not be empty. The action is taken out before it runs, so whatever it opens or
    // enqueues sees a queue without it.
    WindowAction action = std::move(queue_.front());
    queue_.pop_front();
    if (action.Callback) action.Callback();
}

// ---- queries ----

Engine::RectTransform* WindowManager::CurrentUIParent() {
    // The reference empties when the canvas goes with its scene, and the next call finds the new
    // one. A missing canvas is not remembered, so the search is repeated on each call.
    if (!currentUIParent_) {
        if (auto* canvas = Engine::FindObjectByName(UICanvasName))
            currentUIParent_ = canvas->GetComponent<Engine::RectTransform>();
    }
    return currentUIParent_.Get();
}

WindowBackground* WindowManager::Background() {
    if (auto* background = background_.Get()) return background;
    // Loaded synchronously on first use. A failure is not remembered: the next call tries again,
    // and callers must accept null.
    auto loaded = Loader().Load(WindowContentType::Resources, BackgroundPath);
    if (!loaded) return nullptr;
    auto instance = Engine::Instantiate(*loaded);
    auto* background = instance ? instance->GetComponent<WindowBackground>() : nullptr;
    if (!background) return nullptr;
    background->Init(*this);
    background_ = background;
    return background;
}

// Null for an empty stack, and also when the top entry's window has been destroyed.
WindowController* WindowManager::CurrentWindow() const { return windows_.empty() ? nullptr : windows_.back().Get(); }

bool WindowManager::HasWindows() const {
    // The isLoading_ flag covers the stretch of a load in which loadRoutine_ is not yet stored.
    return CurrentWindow() != nullptr || !queue_.empty() || loadRoutine_.IsRunning() || isLoading_;
}

bool WindowManager::HasWindowsBut(WindowType type) const {
    const bool other =
        std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w && w->Type != type; });
    // `type` excuses only open windows: with a window of that type open and anything queued or
    // loading, the answer is still true.
    return other || !queue_.empty() || loadRoutine_.IsRunning() || isLoading_;
}

bool WindowManager::HasWindow(WindowType type) const {
    // Looks at the stack alone; a window still queued or loading does not count.
    return std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w && w->Type == type; });
}

// A snapshot without destroyed windows. Callers may hide windows while walking it, but the
// pointers last no longer than the windows.
std::vector<WindowController*> WindowManager::Windows() const {
    std::vector<WindowController*> out;
    for (const auto& w : windows_)
        if (auto* window = w.Get()) out.push_back(window);
    return out;
}

bool WindowManager::IsClosableByBackButton(const WindowController* window) { return window && window->BackgroundHide; }

void WindowManager::TryToHideByBackgroundClick() {
    auto* top = CurrentWindow();
    // Hide() acts from Shown only, so a click during the show animation is ignored, unlike the
    // back key.
    if (top && top->BackgroundHide) top->Hide();
}

void WindowManager::TryToHideByBackButton() {
    auto* top = CurrentWindow();
    if (!top) return;
    if (IsClosableByBackButton(top)) {
        // Pressed while the window grows in, the key closes it once shown.
        if (top->State() == WindowState::Appear)
            top->HideWhenShown();
        else
            top->Hide();
        return;
    }
    auto* close = top->CloseButton.Get();
    // A button that is switched off, itself or through a parent, is not pressed, and the window
    // stays open.
    if (close && close->Object().ActiveInHierarchy()) close->Click();
}

// ---- hide-all ----

// Each pass takes one window off the stack or ends: a window that is not
// Shown ignores an ordinary Hide() and would otherwise stay on top for ever.
void WindowManager::TryToHideAllWindows(std::function<void()> callback) {
    while (!windows_.empty()) {
        WindowController* top = windows_.back().Get();
        if (!top) {
            windows_.pop_back();
            continue;
        }
        // Ends at the first window that may not be closed this way. With A, B, C from the bottom
        // and B not closable, C hides and both B and A stay.
        if (!top->BackgroundHide || top->Type == WindowType::PreLoadingWindow) break;
        if (top->State() != WindowState::Shown) {
            top->HideWhenShown();
            break;
        }
        top->Hide();
        // Hiding takes the window off the stack within the call, through its state event. The
        // pointer is only compared here, since the window may be gone by now.
        if (!windows_.empty() && windows_.back().Get() == top) break;
    }
    // Runs even when the pass ended early and windows are still open.
    if (callback) callback();
}

void WindowManager::TryToHideAllWindowsForce(std::function<void()> callback) {
    while (!windows_.empty()) {
        WindowController* top = windows_.back().Get();
        if (!top || top->Type == WindowType::PreLoadingWindow) {
            windows_.pop_back();
            continue;
        }
        // A shown window gets its ordinary hide with the animation; a window in another state is
        // brought to Hidden at once.
        if (top->State() == WindowState::Shown)
            top->Hide();
        else
            top->ForceHide();
        // Makes sure the pass removes its window even if no event did, or the loop would not end.
        if (!windows_.empty() && windows_.back().Get() == top) windows_.pop_back();
    }
    if (callback) callback();
}

// ---- stack ----

void WindowManager::OnCreate() {
    windowStateChange_ =
        Events::EventManager::Subscribe<Events::Window_StateChange>(this, &WindowManager::OnWindowStateChange);
}

void WindowManager::OnRemoved() {
    windowStateChange_.Reset();
    if (!Quitting()) {
        // A load cut short by the removal does not reach its own unpause, so the pause is released
        // here.
        if (auto* pause = Pause()) pause->UnpauseBy(this);
    }
    if (instance_.Get() == this) instance_.Reset();
}

void WindowManager::OnWindowStateChange(const Events::Window_StateChange& e) {
    WindowController* window = e.Window.Get();
    if (!window) return;
    Log::TraceFormat(LogTag::Window, "{0} changed state to {1}.", *window, e.State);
    switch (e.State) {
        case WindowState::Appear: OnShow(*window, e.Force); break;
        case WindowState::Disapper: OnHide(*window); break;
        // Normally Disapper has already taken the window off, and this finds nothing. It serves a
        // window that reaches Hidden while still stacked; calling OnHide unconditionally would log
        // an error for each ordinary hide.
        case WindowState::Hidden: {
            const bool stacked = std::any_of(windows_.begin(), windows_.end(),
                                             [&](const auto& w) { return w.Get() == window; });
            if (stacked) OnHide(*window);
            break;
        }
        case WindowState::Shown:
        case WindowState::Suspended: break;
    }
}

void WindowManager::OnShow(WindowController& window, bool force) {
    if (auto* top = CurrentWindow(); top && top != &window) {
        // These checks only warn; the window is pushed regardless. With a top window of order 10
        // and highest inner order 15, a new order of 12 passes the first check and fails the
        // second.
        const int order = window.Order();
        if (order < top->Order())
            Log::TraceWarningFormat(LogTag::Window, "New window order = {0} < current min window order = {1} (new: {2}, old: {3})",
                                    order, top->Order(), window, *top);
        if (order < top->MaxOrderInLayer)
            Log::TraceWarningFormat(LogTag::Window, "New window order = {0} < current max window order = {1} (new: {2}, old: {3})",
                                    order, top->MaxOrderInLayer, window, *top);
    }
    if (auto* top = CurrentWindow(); top && top != &window) top->SetControlState(false);
    // A forced show of a window already open appears again: it moves to the top, once.
    std::erase_if(windows_, [&](const auto& w) { return w.Get() == &window || !w; });
    // Pushed before SetupLayers, which counts the windows on the stack that have a background.
    // Showing A again over a stack of A, B gives B, A.
    windows_.emplace_back(&window);
    SetupLayers(window, force);
    Log::TraceFormat(LogTag::Window, "{0} now is top window.", window);
}

bool WindowManager::AnyWithBackground() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const auto& w) { return w && w->WithBackground; });
}

void WindowManager::SetupLayers(WindowController& window, bool force) {
    // Serves both a window just pushed and one uncovered by a hide. If this window has no
    // background but another on the stack does, the dimming is left as it is.
    WindowBackground* background = Background();
    if (background) {
        if (window.WithBackground) {
            background->Show(force);
            MoveUnder(background->Object(), window.Object().Parent());
            // The dimming goes last here and a window with a parent goes last after it, which
            // leaves the dimming directly beneath the window and above the rest.
            background->Object().SetAsLastSibling();
            if (auto* canvas = background->OverrideCanvas.Get()) {
                // A window of order 10 puts the dimming at 9. At order 0 the override is off.
                canvas->SetOverrideSorting(window.Order() > 0);
                canvas->SetSortingOrder(window.Order() - 1);
            }
        } else if (!AnyWithBackground()) {
            background->Resetup();
        }
    }
    if (window.WithParent) window.Object().SetAsLastSibling();
    // Controls go on only for a window that is appearing or shown; a suspended one stays without
    // input here.
    window.SetControlState(window.IsInteractable());
    Events::EventManager::Fire(Events::Window_TopWindowChange{Engine::Ref<WindowController>(&window)});
}

// Takes the window that hid off the stack, wherever it is: popping the top
// for a window below it would leave the wrong windows open.
void WindowManager::OnHide(WindowController& window) {
    if (windows_.empty()) return;
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.Get() == &window; });
    WindowController* top = CurrentWindow();
    if (it == windows_.end() || top != &window) {
        // The pre-loading window leaves the stack early, in the forced hide-all.
        if (it == windows_.end() && window.Type == WindowType::PreLoadingWindow) return;
        Log::TraceErrorFormat(LogTag::Window, "Try to hide non-top window ({0} instead of {1}).", window,
                              NameOf(top ? &top->Object() : nullptr));
        // A window below the top just leaves the list: the top window keeps its layers and input,
        // and the queue does not move.
        if (it != windows_.end()) windows_.erase(it);
        return;
    }
    // Popped first, so that SetupLayers no longer counts this window's background.
    windows_.pop_back();
    if (!windows_.empty()) {
        WindowController* next = windows_.back().Get();
        if (!next) {
            Engine::Debug::LogError("null window is null");
            return;
        }
        SetupLayers(*next, false);
        // SetupLayers has just put the next window last. The closing one goes back above it, so
        // its hide animation is not covered.
        if (window.WithParent && !window.Object().IsDestroyed()) window.Object().SetAsLastSibling();
        if (next->IsSuspended()) next->WakeUp();
        Log::TraceFormat(LogTag::Window, "{0} now is top window.", *next);
        return;
    }
    // The stack is empty, so the dimming goes too. This comes before the queued action, which may
    // open a window that needs the dimming again.
    if (auto* background = Background()) background->Hide(!window.WithBackground);
    if (queue_.empty()) {
        Log::Trace(LogTag::Window, "No windows.");
        return;
    }
    RunNextQueued();
}

// A window whose object goes while it is open never reaches Hidden itself.
void WindowManager::ForgetRemoved(WindowController& window) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.Get() == &window; });
    // The usual case: the window hid before its object was removed.
    if (it == windows_.end()) return;
    Log::TraceWarningFormat(LogTag::Window, "{0} was removed while open.", window);
    // The top window goes through OnHide, so the window below takes over or the queue moves on. A
    // lower one is simply erased.
    if (CurrentWindow() == &window) {
        OnHide(window);
        return;
    }
    windows_.erase(it);
}

// ---- preloads ----

void WindowManager::MapPreload() { StartPreload(mapPreloadWindows_); }

void WindowManager::PreloadMatchWindows() { StartPreload(matchPreloadWindows_); }

void WindowManager::StartPreload(const std::vector<WindowClass>& windows) {
    if (Quitting()) return;
    // A copy, because the routine empties the list it works on. A preload started during another
    // replaces the shared list, and the earlier routine carries on with the new entries.
    preloadList_ = windows;
    StartRoutine(PreloadRoutine(preloadList_));
}

Engine::Routine WindowManager::KeepAliveWindowsPreloadRoutine() {
    // The routine below takes this list by reference. It lives in this routine's frame, which
    // lasts until the awaited preload ends.
    std::vector<WindowClass> missing;
    for (const auto& window : keepAliveWindows_) {
        auto it = instanceCache_.find(window.Type);
        if (it == instanceCache_.end() || !it->second) missing.push_back(window);
    }
    Engine::Routine preload = PreloadRoutine(missing);
    co_await std::move(preload);
}

Engine::Routine WindowManager::PreloadRoutine(std::vector<WindowClass>& list) {
    while (!list.empty()) {
        // Copied, since the list may be replaced while the load is awaited.
        const WindowClass window = list.front();
        if (auto it = typeInfos_.find(window.Type); it != typeInfos_.end()) {
            const ContentInfo info = it->second;
            Log::TraceFormat(LogTag::Window, "PreloadRoutine: Cache window: {0} => {1}", window.Name, info.Identifier);
            // Built before the wait: temporaries inside a co_await expression are not safe here.
            WindowContentLoader::LoadCallback store = [this, window](WindowContentLoader::Template loaded) {
                StorePreloaded(window, loaded);
            };
            Engine::Routine load = Loader().LoadAsync(info.Type, std::string(), info.Identifier, std::move(store));
            co_await std::move(load);
        }
        // Looked up again for the same reason: the first entry may by now be another window.
        // Unregistered and failed windows are erased too, or the loop would not end.
        if (auto at = std::find(list.begin(), list.end(), window); at != list.end()) list.erase(at);
    }
}

void WindowManager::StorePreloaded(const WindowClass& window, const WindowContentLoader::Template& loaded) {
    if (!IsKeptAlive(window)) {
        AddToPrefabCache(window, loaded);
        return;
    }
    if (!loaded) return;
    // Created under the manager's object, which survives scene changes, so the instance does as
    // well.
    auto instance = Engine::Instantiate(*loaded, &Object());
    if (auto* controller = instance ? instance->GetComponent<WindowController>() : nullptr)
        AddToInstanceCache(window, *controller);
}

void WindowManager::AddToPrefabCache(const WindowClass& window, const WindowContentLoader::Template& loaded) {
    const std::string name = loaded ? loaded->Name() : "null";
    if (templateCache_.contains(window.Type)) {
        Log::TraceWarningFormat(LogTag::Window, "AddToPrefabCache: Already in cache: {0} => {1}", window.Name, name);
        return;
    }
    Log::TraceFormat(LogTag::Window, "AddToPrefabCache: Saved to cache: {0} => {1}", window.Name, name);
    // A failed load is stored as a null template; TryOpenFromCache discards such an entry and
    // falls back to a load.
    templateCache_[window.Type] = loaded;
}

void WindowManager::AddToInstanceCache(const WindowClass& window, WindowController& instance) {
    // A live instance keeps its place; an entry whose instance was destroyed is replaced.
    if (auto it = instanceCache_.find(window.Type); it != instanceCache_.end() && it->second) {
        Log::TraceWarningFormat(LogTag::Window, "AddToInstanceCache: Already in cache: {0} => {1}", window.Name, instance);
        return;
    }
    Log::TraceFormat(LogTag::Window, "AddToInstanceCache: Saved to cache: {0} => {1}", window.Name, instance);
    // Kept inactive until TryOpenFromCache activates it.
    instance.SetActive(false);
    instanceCache_[window.Type] = &instance;
}

}  // namespace Quenzal::Common::UI

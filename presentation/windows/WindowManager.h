#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "platform/TypeName.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowBackground.h"
#include "presentation/windows/WindowContentLoader.h"
#include "presentation/windows/WindowController.h"

namespace Quenzal::Common::UI {

// The class of a window's own component, by which windows are opened.
struct WindowClass {
    std::type_index Type;
    std::string Name;

    template <class T>
    static WindowClass Of() {
        return {std::type_index(typeid(T)), Engine::TypeName<T>()};
    }
    friend bool operator==(const WindowClass& a, const WindowClass& b) { return a.Type == b.Type; }
};

// The single owner of the pop-up windows, on its own object "[WindowManager]"
// that lives for the process. Windows are opened by the class of their
// component: the manager finds a kept-alive instance, a cached template or
// the registered template, places the window and hands its component to the
// opener's initialiser, which fills the window and shows it.
//
// Open windows form a stack kept from the controllers' Window_StateChange
// alone: a window is pushed when it appears and taken off when it starts
// hiding. The top one is drawn above the others and alone takes input:
// windows share one parent (the scene's "UICanvas", else the manager's own
// object), so their sibling order is the stack's order, and the controls of
// the windows below the top are off. A window removed while open (its scene
// went) leaves the stack as if it had hidden. Openings and callbacks queued
// while windows are open run one per emptying of the stack. HasWindows
// (anything open, queued or loading) is what automatic pop-ups wait on.
class WindowManager : public Engine::Component {
public:
    struct ContentInfo {
        WindowContentType Type = WindowContentType::Resources;
        std::string Identifier;
    };
    struct WindowAction {
        std::optional<WindowClass> Window;  // none for a plain callback
        std::function<void()> Callback;
    };
    template <class T>
    using Init = std::function<void(T&)>;

    inline static const std::string BackgroundPath = "UI/Common/BlackScreen";
    inline static const std::string UICanvasName = "UICanvas";

    // Created on first use.
    static WindowManager& Instance();
    static bool IsInitialized();

    template <class T>
    static void ShowWindow(Init<T> init = {}) {
        Open(WindowClass::Of<T>(), false, ActiveCheck<T>(), Opener<T>(std::move(init)));
    }
    // Loads synchronously and opens even when a T window is already open.
    template <class T>
    static void ShowWindowImmediate(Init<T> init = {}) {
        Open(WindowClass::Of<T>(), true, ActiveCheck<T>(), Opener<T>(std::move(init)));
    }
    // Now when no window is open; queued when windows are open and nothing is
    // queued yet; otherwise dropped.
    template <class T>
    static void ShowOrEnqueueSingleWindow(Init<T> init = {}) {
        ShowOrEnqueue(WindowClass::Of<T>(), ActiveCheck<T>(), Opener<T>(std::move(init)));
    }
    // Opens a registered window by the short name of its component's class,
    // for openers that cannot name the class itself; none when a window of
    // `type` is open. The initialiser gets its controller and shows it;
    // without one the window shows as its template left it.
    static void ShowWindow(const std::string& className, WindowType type,
                           std::function<void(WindowController&)> init = {});
    static void EnqueueCallback(std::function<void()> callback);
    template <class T>
    static bool IsWindowReady() {
        return IsWindowReady(WindowClass::Of<T>());
    }

    // Called by each controller as it initialises and as it goes.
    static void Register(WindowController& window);
    static void Unregister(WindowController& window);

    // The game's windows, registered once per process with their template
    // paths (all from the application resources).
    template <class T>
    static void RegisterWindow(const std::string& path, const std::string& templateName = {}) {
        RegisterWindow(WindowClass::Of<T>(), path, templateName);
    }
    static void RegisterWindow(const WindowClass& window, const std::string& path, const std::string& templateName);
    static bool PathesInited() { return pathesInited_; }
    static const std::vector<std::string>& ResourcePathes() { return resourcePathes_; }
    // Every window class registered, in the order of registration.
    static const std::vector<WindowClass>& RegisteredWindows() { return registered_; }
    // Kept alive (instances reused) and preloaded by the map and the level.
    static void SetKeepAliveWindows(std::vector<WindowClass> windows) { keepAliveWindows_ = std::move(windows); }
    static void SetMapPreloadWindows(std::vector<WindowClass> windows) { mapPreloadWindows_ = std::move(windows); }
    static void SetMatchPreloadWindows(std::vector<WindowClass> windows) { matchPreloadWindows_ = std::move(windows); }
    // When set, every registering window is destroyed on hide.
    inline static bool ForceDestroy = false;
    static WindowContentLoader& Loader();

    // The scene's "UICanvas", none when absent.
    Engine::RectTransform* CurrentUIParent();
    // Created on first use; none without its template.
    WindowBackground* Background();
    WindowController* CurrentWindow() const;
    bool HasWindows() const;
    // As HasWindows, an open window of `type` not counted.
    bool HasWindowsBut(WindowType type) const;
    bool HasWindow(WindowType type) const;
    bool IsQueueEmpty() const { return queue_.empty(); }
    // The open windows, bottom first.
    std::vector<WindowController*> Windows() const;
    static bool IsClosableByBackButton(const WindowController* window);
    void TryToHideByBackgroundClick();
    // The back key on the top window: hides it when the background may (once
    // shown, when it is still appearing), else presses its own close button
    // when it has one.
    void TryToHideByBackButton();
    // Hides top windows while they may be closed by the background. A top
    // window still appearing is hidden once it is shown, and the pass ends.
    void TryToHideAllWindows(std::function<void()> callback = {});
    // Empties the stack before a scene change: the pre-loading window only
    // leaves it, the others hide (one still appearing is hidden at once).
    void TryToHideAllWindowsForce(std::function<void()> callback = {});
    void MapPreload();
    void PreloadMatchWindows();
    Engine::Routine KeepAliveWindowsPreloadRoutine();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    using Opener_ = std::function<void(WindowController&)>;
    using ActiveCheck_ = std::function<bool()>;

    template <class T>
    static ActiveCheck_ ActiveCheck() {
        return [] { return Engine::FindFirstOfType<T>() != nullptr; };
    }
    template <class T>
    static Opener_ Opener(Init<T> init) {
        return [init = std::move(init)](WindowController& window) {
            T* component = window.Object().GetComponent<T>();
            if (init && component)
                init(*component);
            else
                window.Show();
        };
    }

    static void Open(const WindowClass& window, bool immediate, const ActiveCheck_& isOpen, const Opener_& open);
    static void ShowOrEnqueue(const WindowClass& window, const ActiveCheck_& isOpen, const Opener_& open);
    static bool IsWindowReady(const WindowClass& window);
    static bool IsKeptAlive(const WindowClass& window);

    void OpenWindow(const WindowClass& window, bool immediate, const Opener_& open);
    bool TryOpenFromCache(const WindowClass& window, const Opener_& open);
    void OpenInstance(std::shared_ptr<Engine::GameObject> instance, const ContentInfo& info, const Opener_& open);
    void OpenController(WindowController& window, const Opener_& open);
    void Enqueue(const WindowClass& window, const ActiveCheck_& isOpen, const Opener_& open);

    void OnWindowStateChange(const Events::Window_StateChange& e);
    void OnShow(WindowController& window, bool force);
    void OnHide(WindowController& window);
    void ForgetRemoved(WindowController& window);
    void SetupLayers(WindowController& window, bool force);
    bool AnyWithBackground() const;
    void RunNextQueued();

    void StartPreload(const std::vector<WindowClass>& windows);
    Engine::Routine PreloadRoutine(std::vector<WindowClass>& list);
    void StorePreloaded(const WindowClass& window, const WindowContentLoader::Template& loaded);
    void AddToPrefabCache(const WindowClass& window, const WindowContentLoader::Template& loaded);
    void AddToInstanceCache(const WindowClass& window, WindowController& instance);

    inline static std::unordered_map<std::type_index, ContentInfo> typeInfos_;
    inline static std::vector<std::string> resourcePathes_;
    inline static std::vector<WindowClass> registered_;
    inline static bool pathesInited_ = false;
    inline static std::vector<WindowClass> keepAliveWindows_;
    inline static std::vector<WindowClass> mapPreloadWindows_;
    inline static std::vector<WindowClass> matchPreloadWindows_;
    inline static std::unique_ptr<WindowContentLoader> loader_;
    inline static Engine::Ref<WindowManager> instance_;
    // Shared by every preload, as one list of what is still to load.
    inline static std::vector<WindowClass> preloadList_;

    Engine::Ref<Engine::RectTransform> currentUIParent_;
    Engine::Ref<WindowBackground> background_;
    std::vector<Engine::Ref<WindowController>> windows_;
    std::unordered_map<std::type_index, WindowContentLoader::Template> templateCache_;
    std::unordered_map<std::type_index, Engine::Ref<WindowController>> instanceCache_;
    Engine::RoutineHandle loadRoutine_;
    std::deque<WindowAction> queue_;
    bool isLoading_ = false;
    Events::Subscription windowStateChange_;
};

}  // namespace Quenzal::Common::UI

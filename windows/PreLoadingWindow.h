#pragma once
#include <functional>
#include <set>
#include <vector>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "common/LoadingMode.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The screen that covers every scene change. It survives the change, fades
// in and calls back, and fades out and closes itself once the loading scene
// announces Loading_Finished. In tip mode it shows one loading tip: tips
// never shown yet first, then the ready ones in turn.
class PreLoadingWindow : public GameWindow<PreLoadingWindow> {
public:
    static constexpr float FADE_DURATION = 0.37f;

    // A tip the window may show.
    class ITip {
    public:
        virtual ~ITip() = default;
        virtual Engine::GameObject& Value() = 0;
        virtual bool IsReady() const = 0;
    };

    // Set on the template.
    Engine::Ref<Engine::GameObject> LoadingScreenWithoutTips;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    PreLoadingWindow() = default;
    PreLoadingWindow(const PreLoadingWindow& other);

    void Show(State::LoadingMode loadingMode, std::function<void()> onShown = {});
    // Fades out and closes; what Loading_Finished does.
    void Close();
    void OnLoadingFinished(const Tovask::Events::Loading_Finished& e);

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // The tip history, kept for the process.
    static void ResetTipHistory();
    // Whether a loading screen covers the game, from its showing to the end
    // of its fade-out: what happens under it, the player does not see. (It
    // leaves the window stack before it has faded out.)
    static bool IsCovering();

protected:
    void OnRemoved() override;

private:
    void Init();
    void ActivateNextTip();
    void Fade(float alpha, std::function<void()> done);

    std::vector<ITip*> tips_;
    Engine::TweenHandle fade_;

    inline static Engine::Ref<PreLoadingWindow> covering_;
    inline static int currentTip_ = 0;
    inline static std::set<int> alreadyShownTips_;
    Quenzal::Events::Subscription loadingFinished_;
};

}  // namespace Velmoran::Game::UI

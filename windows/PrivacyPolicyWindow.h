#pragma once
#include <functional>

#include "app/scenes/Consent.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// The first-run consent screen of the entry scene (not a managed window).
// Its texts come from the table of the device's language, since no language
// has been chosen yet. Confirming accepts the policy and fades the screen
// out; the back key quits. A page no browser opened says so in a line.
class PrivacyPolicyWindow : public Engine::ClonableComponent<PrivacyPolicyWindow>, public IConsentScreen {
public:
    static constexpr float FadeTime = 0.25f;

    // The pages the privacy and terms buttons open (through the backend
    // client, which sets them); each says whether a browser took its page.
    using Page = std::function<bool()>;
    struct Pages {
        Page OpenPrivacy;
        Page OpenTerms;
    };
    inline static Pages Actions;

    // Set on the template.
    Engine::Ref<Engine::Button> confirmBtn, privacyBtn, termsBtn;
    Engine::Ref<Engine::Label> welcomeTitle, privacyTitle, privacyBtnLabel, termsTitle, termsBtnLabel, confirmBtnLabel;
    Engine::Ref<Engine::Label> linkFailedText;

    PrivacyPolicyWindow() = default;
    PrivacyPolicyWindow(const PrivacyPolicyWindow& other);
    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show() override { Object().SetActive(true); }
    bool WasConfirmed() const override { return wasConfirmed_; }
    // Reads the table and sets every text; the builder calls it, so the
    // screen is never drawn with empty labels while the table loads.
    void Localize();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate() override;

private:
    void Confirm();
    void ShowOpened(bool opened);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::TweenHandle fade_;
    bool wasConfirmed_ = false;
};

// The consent screen as the entry scene holds it (its own canvas over the
// screen), inactive until shown.
PrivacyPolicyWindow& BuildPrivacyPolicyScreen(Engine::GameObject* parent = nullptr);

}  // namespace Velmoran::Game::UI

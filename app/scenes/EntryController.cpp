#include "app/scenes/EntryController.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"

namespace Velmoran {
namespace {

constexpr float kFakeTarget = 0.5f;
constexpr float kMaxFakeStep = 0.2f;

}  // namespace

void EntryController::OnBegin() {
    Consent::CheckNewPolicy();
    StartRoutine(LoadHalfFake(TITLE_SCENE));
}

Engine::Routine EntryController::LoadHalfFake(std::string target) {
    while (slider_ < kFakeTarget) {
        const float step = Engine::Random::Range(0.0f, kMaxFakeStep);
        SetSlider(slider_ + step);
        co_await Engine::WaitForSeconds{2 * step};
    }
    load_ = Engine::SceneManager::LoadSceneAsync(target);
    if (!load_) co_return;  // the engine has logged the unknown scene
    load_->SetAllowActivation(false);
    while (load_->Progress() < READY_PROGRESS) {
        // Never backwards: a value ahead of the load grows by its lead.
        const float value = slider_;
        SetSlider(value + std::clamp(std::fabs(load_->Progress() / READY_PROGRESS - value), 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    co_await EnsurePolicyAccepted();
    if (!accepted_) co_return;
    load_->SetAllowActivation(true);
}

Engine::Routine EntryController::EnsurePolicyAccepted() {
    if (Consent::PolicyState() == PolicyStateType::Accepted) {
        accepted_ = true;
        co_return;
    }
    auto* screen = dynamic_cast<IConsentScreen*>(policyWindow.Get());
    // Without a screen to ask on, the game does not go on as if the player
    // had agreed.
    if (!screen) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Common,
                                        "EntryController. No consent screen: the title scene stays held");
        co_return;
    }
    screen->Show();
    while (!screen->WasConfirmed()) co_await Engine::NextFrame{};
    co_await Engine::WaitForSeconds{CONFIRM_DELAY};
    accepted_ = true;
}

void EntryController::SetSlider(float value) {
    slider_ = std::clamp(value, 0.0f, 1.0f);
    if (slider) slider->SetValue(slider_);
}

}  // namespace Velmoran

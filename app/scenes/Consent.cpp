#include "app/scenes/Consent.h"

#include "platform/Prefs.h"
#include "state/links/Outlet.h"

namespace Velmoran {
namespace {

IConsentBackend* Backend() { return State::Outlet<IConsentBackend>::Get(); }

}  // namespace

void Consent::CheckNewPolicy() {
    if (auto* backend = Backend()) backend->CheckNewPolicy();
}

PolicyStateType Consent::PolicyState() {
    if (const auto* backend = Backend()) return backend->PolicyState();
    const int stored = Engine::Prefs::GetInt(STATE_PREF, 0);
    return stored >= 0 && stored <= 3 ? static_cast<PolicyStateType>(stored) : PolicyStateType::None;
}

void Consent::AcceptPolicy() {
    if (auto* backend = Backend()) {
        backend->AcceptPolicy();
        return;
    }
    Engine::Prefs::SetInt(STATE_PREF, static_cast<int>(PolicyStateType::Accepted));
    Engine::Prefs::Save();
}

}  // namespace Velmoran

/*
 * Routes each consent call to the backend client when one is set, and otherwise falls back to the
 * stored preference.
 */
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
    // The enum's ends, 0 and 3, are passed along with the default, so a state added after Outdated
    // needs the last argument changed.
    return static_cast<PolicyStateType>(Engine::Prefs::GetInt(STATE_PREF, static_cast<int>(PolicyStateType::None),
                                                              static_cast<int>(PolicyStateType::None),
                                                              static_cast<int>(PolicyStateType::Outdated)));
}

void Consent::AcceptPolicy() {
    if (auto* backend = Backend()) {
        backend->AcceptPolicy();
        // With a backend set, the preference is not written here.
        return;
    }
    Engine::Prefs::SetInt(STATE_PREF, static_cast<int>(PolicyStateType::Accepted));
    Engine::Prefs::Save();
}

}  // namespace Velmoran

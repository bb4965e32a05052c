#pragma once
#include <string>

#include "core/utils/CompositeFormat.h"
#include "platform/SystemLanguage.h"
#include "state/StateController.h"
#include "state/locale/LocaleTable.h"
#include "state/locale/State.h"

namespace Quenzal::State {

// The chosen language (save key "locale") and every text shown to the
// player, looked up by a path-like key in the table of that language:
//
//   locale->Trans("level/leave_window/message")
//   locale->TransFormat("rewards/daily_reward_timer_hours_count", hours, minutes)
//
// The game speaks English or Russian; until the player chooses, the device
// language decides. The table of the device language stays loaded as the
// fallback for a chosen table that is empty. Nothing is loaded before
// PostLoad: no text may be looked up during the earlier start-up passes.
class LocaleController : public StateController<LocaleController> {
public:
    // The text shown for a key without one, or for a text that cannot be formatted.
    inline static const std::string MissingText = "---";

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    // Loads the chosen table and the device language's. A missing or broken
    // table raises std::runtime_error: the game needs both of its tables.
    void PostLoad() override;
    void Save(pugi::xml_node elem) override;

    // The chosen language; the first read without one stores the device
    // language as it is.
    Engine::SystemLanguage CurrentLocale();
    // Stores the language fixed to a supported one, reloads its table, fires
    // Settings_LanguageChange and saves.
    void SetCurrentLocale(Engine::SystemLanguage language);

    // The key's text, or MissingText (logged).
    std::string Trans(const std::string& key) const;
    // The key's text with "{0}", "{1}" ... filled in; MissingText (logged)
    // when the text does not fit the arguments.
    std::string TransFormat(const std::string& key, Utils::FormatArgs args) const;
    template <Utils::Formattable... A>
    std::string TransFormat(const std::string& key, const A&... args) const {
        const Utils::FormatArg packed[sizeof...(A) + 1] = {Utils::FormatArg(args)..., Utils::FormatArg("")};
        return TransFormat(key, Utils::FormatArgs(packed, sizeof...(A)));
    }

    // A share (0.45 for 45 %) as a whole percent written the language's way:
    // "45%" in English, "45 %" in Russian; a half rounds away from zero.
    std::string PercentText(double share);

    const Locale::State& GetState() const { return state_; }

private:
    // The chosen table while it has any text, else the device language's.
    const LocaleTable& LookupTable() const;

    Locale::State state_;
    LocaleTable currentLocale_;
    LocaleTable defaultLocale_;
};

}  // namespace Quenzal::State

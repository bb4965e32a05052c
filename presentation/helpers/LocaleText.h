#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/StateEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Quenzal::Common {

// Shows the locale text of `Id` on the label of its object, refreshed on
// every language change. A key changed by code needs UpdateText().
class LocaleText : public Engine::ClonableComponent<LocaleText> {
public:
    std::string Id;
    bool isUpper = false;

    void UpdateText();
    void OnLanguageChanged(const Events::Settings_LanguageChange& e);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;

private:
    Engine::Ref<Engine::Label> label_;
    Quenzal::Events::Subscription languageChange_;
};

// Upper case for the game's two languages: Latin and Cyrillic letters.
std::string ToUpperText(const std::string& text);

}  // namespace Quenzal::Common

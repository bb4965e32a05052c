#include "state/locale/State.h"

#include <string>
#include <utility>

#include "core/xml/XmlAttributes.h"
#include "platform/Application.h"
#include "state/locale/Utils.h"

namespace Quenzal::State::Locale {

namespace XmlUtils = ::Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    const Engine::SystemLanguage read =
        XmlUtils::GetAttrValue(node, "current_locale", Engine::Application::GetSystemLanguage());
    auto records = XmlUtils::LoadNodeDict(node, "locale", [](const std::string&) { return LocaleState(); });
    CurrentLocale = Utils::FixLanguage(read);
    LocaleStates = std::move(records);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "current_locale", CurrentLocale.value_or(Engine::Application::GetSystemLanguage()));
    XmlUtils::SaveNodeDict(elem, "locale", LocaleStates);
}

}  // namespace Quenzal::State::Locale

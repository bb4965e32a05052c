#include "presentation/helpers/LocaleText.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "state/locale/LocaleController.h"

namespace Quenzal::Common {

// A copy made during a frame is drawn before its first OnBegin: it is
// translated here, so that no frame shows its key.
void LocaleText::OnCreate() {
    label_ = Object().GetComponent<Engine::Label>();
    UpdateText();
}

void LocaleText::OnBegin() {
    UpdateText();
    languageChange_ =
        Events::EventManager::Subscribe<Events::Settings_LanguageChange>(this, &LocaleText::OnLanguageChanged);
}

void LocaleText::OnRemoved() {
    languageChange_.Reset();
}

void LocaleText::OnLanguageChanged(const Events::Settings_LanguageChange&) { UpdateText(); }

void LocaleText::UpdateText() {
    // A template's components run no OnCreate: its label is found here, so
    // that its copies start in the language rather than at the key.
    auto* label = label_ ? label_.Get() : Object().GetComponent<Engine::Label>();
    auto* locale = State::LocaleController::Instance();
    if (Id.empty() || !label || !locale) return;
    std::string text = locale->Trans(Id);
    label->SetText(isUpper ? ToUpperText(text) : std::move(text));
}

std::string ToUpperText(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        if (i + 1 >= out.size()) break;
        auto next = static_cast<unsigned char>(out[i + 1]);
        // Two-byte Cyrillic: U+0430..U+044F and U+0451 (ё).
        if (c == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            out[i + 1] = static_cast<char>(next - 0x20);
        } else if (c == 0xD1 && next >= 0x80 && next <= 0x8F) {
            out[i] = static_cast<char>(0xD0);
            out[i + 1] = static_cast<char>(next + 0x20);
        } else if (c == 0xD1 && next == 0x91) {
            out[i] = static_cast<char>(0xD0);
            out[i + 1] = static_cast<char>(0x81);
        }
        if (c >= 0xC0) ++i;
    }
    return out;
}

}  // namespace Quenzal::Common

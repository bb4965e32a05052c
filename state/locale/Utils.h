#pragma once
#include <span>

#include "platform/SystemLanguage.h"

// The languages the game speaks, and which of them speaks for every other
// device language.
namespace Quenzal::State::Locale::Utils {

// English and Russian, in this order.
std::span<const Engine::SystemLanguage> SupportedLanguages();
// A supported language as it is; Belarusian and Ukrainian become Russian,
// every other language English.
Engine::SystemLanguage FixLanguage(Engine::SystemLanguage language);
// The device language, fixed.
Engine::SystemLanguage FixedSystemLanguage();

}  // namespace Quenzal::State::Locale::Utils

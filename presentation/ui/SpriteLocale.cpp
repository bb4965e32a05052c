/*
 * Chooses a sprite name from the per-language list in one pass, then sets it on the object's image
 * or, if it has none, on its sprite renderer. The choice is made once, so a later change of
 * language does not alter the picture.
 */
#include "presentation/ui/SpriteLocale.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Tools {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void SpriteLocale::OnBegin() {
    auto* locale = Quenzal::State::LocaleController::Instance();
    // Without a locale controller the game counts as English.
    const auto lang = locale ? locale->CurrentLocale() : Engine::SystemLanguage::English;
    std::string fallback, choice;
    for (const auto& entry : spriteSettings) {
        if (entry.LangKey == Engine::SystemLanguage::English) fallback = entry.SpriteValue;
        if (entry.LangKey == lang) choice = entry.SpriteValue;
    }
    // An entry with an empty SpriteValue counts as absent, so English stands in for it.
    const std::string sprite = choice.empty() ? fallback : choice;
    if (sprite.empty()) Log::TraceError(LogTag::UI, "English dosnt contain in spritesDict");
    if (auto* image = Object().GetComponent<Engine::Image>()) image->SetSprite(sprite);
    else if (auto* renderer = Object().GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(sprite);
    else Log::TraceError(LogTag::UI, "image or spriteRenderer is Null");
}

}  // namespace Velmoran::Tools

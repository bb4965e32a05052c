/*
 * Checks which picture SpriteLocale puts on an object for the current language, and what it logs
 * when it has no picture or nowhere to put one. The language belongs to a shared LocaleController,
 * so the helper sets it anew before it builds each object and then runs one frame for the
 * component to choose its sprite.
 */
#include "presentation/ui/SpriteLocale.h"

#include <gtest/gtest.h>

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "state/locale/LocaleController.h"
#include "tests/presentation/BaseGame.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::SystemLanguage;
using Velmoran::Tools::SpriteLocale;

class SpriteLocaleTest : public EngineTest {
protected:
    SpriteLocaleTest() {
        // The game is loaded by a member initialiser, which runs before this body, so the log is
        // reset and its tag set only after loading.
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::UI});
    }
    // The picture an object with these entries shows in `language`.
    std::string Shown(SystemLanguage language, std::vector<SpriteLocale::SpriteSettings> settings) {
        // The language has to be in place before the frame below, in which the entry is chosen.
        Quenzal::State::LocaleController::Instance()->SetCurrentLocale(language);
        auto& object = *Engine::GameObject::Create("Picture");
        auto& image = object.AddComponent<Engine::Image>();
        object.AddComponent<SpriteLocale>().spriteSettings = std::move(settings);
        Frames(1);
        return image.Sprite();
    }

    std::unique_ptr<BaseGame> game_ = BaseGame::Load();
};

TEST_F(SpriteLocaleTest, TheLastEntryOfTheLanguageWinsAndEnglishStandsInForAMissingOne) {
    const std::vector<SpriteLocale::SpriteSettings> both{{SystemLanguage::English, "logo_en_old"},
                                                        {SystemLanguage::Russian, "logo_ru"},
                                                        {SystemLanguage::English, "logo_en"}};
    // The Russian entry stands between the two English ones, so taking simply the first or the
    // last entry would fail.
    EXPECT_EQ(Shown(SystemLanguage::Russian, both), "logo_ru");
    EXPECT_EQ(Shown(SystemLanguage::English, both), "logo_en");
    EXPECT_EQ(Shown(SystemLanguage::Russian, {{SystemLanguage::English, "logo_en"}}), "logo_en");
    EXPECT_EQ(ErrorsLogged(), 0u);
}

TEST_F(SpriteLocaleTest, NoSpriteOrNoPictureToPutItOnIsLogged) {
    // With neither a Russian nor an English entry, the fallback finds nothing as well, and the
    // missing English one is what gets logged.
    EXPECT_EQ(Shown(SystemLanguage::Russian, {}), "");
    EXPECT_EQ(ErrorsLogged("English dosnt contain in spritesDict"), 1u);
    auto& bare = *Engine::GameObject::Create("Bare");
    // There is a sprite for the language this time, but the object has no image or sprite renderer
    // to show it.
    bare.AddComponent<SpriteLocale>().spriteSettings = {{SystemLanguage::English, "logo_en"}};
    Frames(1);
    EXPECT_EQ(ErrorsLogged("image or spriteRenderer is Null"), 1u);
    // A sprite renderer is enough where there is no image.
    auto& sprite = *Engine::GameObject::Create("Sprite");
    auto& renderer = sprite.AddComponent<Engine::SpriteRenderer>();
    sprite.AddComponent<SpriteLocale>().spriteSettings = {{SystemLanguage::English, "logo_en"}};
    Frames(1);
    EXPECT_EQ(renderer.Sprite(), "logo_en");
}

}  // namespace
}  // namespace Testing

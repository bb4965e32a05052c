/*
 * Checks the catalogue that maps sound events to clips, from cutting asset paths to reading XML
 * and drawing a clip for an event. Small catalogues written in the tests cover random choice, the
 * error clip and bad entries, and the last test walks the game's own catalogue. Faults are
 * expected to be logged while the rest stays usable, so most tests check both the result and the
 * number of errors.
 */
#include "presentation/sound/AudioClipsRuntimeConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/audio/Audio.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {
namespace {

using Quenzal::Utils::AudioClipsRuntimeConfig;
using Quenzal::Utils::AudioEvent;

class AudioClipsRuntimeConfigTest : public LoggingTest {
protected:
    // Wraps the items in a root that names the error clip, which the fallback test expects to get
    // back.
    std::shared_ptr<AudioClipsRuntimeConfig> Catalogue(const char* items) {
        return AudioClipsRuntimeConfig::FromXmlText(std::string("<root errorClip=\"Sounds/error\">") + items + "</root>");
    }
};

TEST_F(AudioClipsRuntimeConfigTest, AssetPathsAreCutIntoResourcesPathsAndAssetNames) {
    struct Case {
        const char* assetPath;
        const char* resourcesPath;
        const char* assetName;
        bool misplaced;
    };
    // The cut takes 17 characters, the length of "Assets/Resources/", and then the last extension.
    // "Assets/Sounds/ui/" is 17 long too, which leaves "bell", while the plain name "bell" is
    // shorter than the cut and leaves nothing. In "b.c.ogg" just ".ogg" goes.
    const Case cases[] = {
        {"Assets/Resources/Sounds/ui/click.wav", "Sounds/ui/click", "click.wav", false},
        {"Assets/Resources/a/b.c.ogg", "a/b.c", "b.c.ogg", false},
        {"Assets/Sounds/ui/bell.wav", "bell", "bell.wav", true},  // cut by the same length all the same
        {"bell", "", "bell", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assetPath);
        // Errors from earlier cases stay in the log, so this case is measured from here.
        const std::size_t errorsBefore = ErrorsLogged("Move ");
        EXPECT_EQ(AudioClipsRuntimeConfig::GetResourcesPath(c.assetPath), c.resourcesPath);
        EXPECT_EQ(AudioClipsRuntimeConfig::GetAssetName(c.assetPath), c.assetName);
        EXPECT_EQ(ErrorsLogged(std::string("AudioClipsRuntimeConfig error. Move ") + c.assetPath + " in resource folder!"),
                  c.misplaced ? 1u : 0u);
        // Both calls above are covered: a misplaced path is reported once, not once by each.
        EXPECT_EQ(ErrorsLogged("Move ") - errorsBefore, c.misplaced ? 1u : 0u);
    }
}

TEST_F(AudioClipsRuntimeConfigTest, AnEventWithTwoClipsGivesBothOfItsOwnDescriptorsAtRandom) {
    auto config = Catalogue(R"(<item key="Merge" bundle="level">
                                 <clip path="Assets/Resources/Sounds/a.wav"/><clip path="Assets/Resources/Sounds/b.wav"/>
                               </item>)");
    ASSERT_NE(config, nullptr);
    const auto* all = config->GetAllInfos(AudioEvent::Merge);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0]->BundleName, "level");
    EXPECT_EQ((*all)[0]->ResourcesPath, "Sounds/a");
    EXPECT_EQ((*all)[1]->AssetName, "b.wav");
    // Holds addresses, so the comparison below proves that GetInfo hands out the catalogue's own
    // descriptors and not copies.
    std::set<const Quenzal::Utils::ClipInfo*> drawn;
    // If both clips are equally likely, the chance that 40 draws miss one of them is 2 to the
    // power -39, about one in 550 billion.
    for (int i = 0; i < 40; ++i) drawn.insert(config->GetInfo(AudioEvent::Merge).get());
    EXPECT_EQ(drawn, (std::set<const Quenzal::Utils::ClipInfo*>{(*all)[0].get(), (*all)[1].get()}));
    EXPECT_EQ(ErrorsLogged(), 0u);
}

TEST_F(AudioClipsRuntimeConfigTest, AnEventWithoutClipsFallsBackToANewErrorClipDescriptorEachTime) {
    auto config = Catalogue(R"(<item key="Bomb"/>)");
    // Both results are held at the same time; otherwise the second could reuse the first one's
    // address and look like the same descriptor.
    const auto first = config->GetInfo(AudioEvent::Rocket);
    const auto second = config->GetInfo(AudioEvent::Rocket);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->BundleName, "");
    EXPECT_EQ(first->AssetPath, "Sounds/error");
    EXPECT_EQ(first->ResourcesPath, "Sounds/error");
    EXPECT_EQ(first->AssetName, "");
    // Each of the two calls logs two errors, one about "clips" and one about "clip", so both
    // messages are counted twice.
    EXPECT_EQ(ErrorsLogged("AudioClipsRuntimeConfig error. Not found clips from Rocket"), 2u);
    EXPECT_EQ(ErrorsLogged("AudioClipsRuntimeConfig error. Not found clip from Rocket"), 2u);
    // Asked after the counts, so that anything it logs cannot change them.
    EXPECT_EQ(config->GetAllInfos(AudioEvent::Rocket), nullptr);
    // An item with an empty list: only the single-clip error.
    EXPECT_EQ(config->GetInfo(AudioEvent::Bomb)->AssetPath, "Sounds/error");
    // The text "from Bomb" would match both messages, so a count of 1 shows that the other one was
    // not logged.
    EXPECT_EQ(ErrorsLogged("from Bomb"), 1u);
}

TEST_F(AudioClipsRuntimeConfigTest, ABrokenCatalogueIsReportedAndBadItemsAreLeftOut) {
    // The first text is not well-formed XML; the second is, but has the wrong root. Both give null
    // and the same error.
    EXPECT_EQ(AudioClipsRuntimeConfig::FromXmlText("<root><item"), nullptr);
    EXPECT_EQ(AudioClipsRuntimeConfig::FromXmlText("<catalogue/>"), nullptr);
    EXPECT_EQ(ErrorsLogged("AudioClipsRuntimeConfig. The catalogue is not a document"), 2u);

    // An unknown event loses its whole item, a clip without a path is dropped from its item alone,
    // and a second item for the same event is ignored, so "Win" keeps just win.wav.
    auto config = Catalogue(R"(<item key="NoSuchEvent"><clip path="Assets/Resources/x.wav"/></item>
                               <item key="Win"><clip path="Assets/Resources/Sounds/win.wav"/><clip/></item>
                               <item key="Win"><clip path="Assets/Resources/Sounds/other.wav"/></item>)");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Clips.size(), 1u);
    EXPECT_EQ(config->Clips[0].AudioClips, std::vector<std::string>{"Assets/Resources/Sounds/win.wav"});
    EXPECT_EQ(ErrorsLogged("Unknown event 'NoSuchEvent'"), 1u);
    EXPECT_EQ(ErrorsLogged("Clip without path in Win"), 1u);
    EXPECT_EQ(ErrorsLogged("Second item for Win"), 1u);

    // Unlike broken text, an absent catalogue gives an empty one and not null, so its clip list
    // can be read straight away.
    const auto missing = AudioClipsRuntimeConfig::LoadFromAssets("Audio/NoCatalogue");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->Clips.empty());
    EXPECT_EQ(ErrorsLogged("No catalogue 'Audio/NoCatalogue'"), 1u);
}

// The game's own catalogue: every sound event has a clip, and every clip it
// names (the error clip too) is one the engine can load, so the null output
// knows its length and the desktop plays it.
TEST_F(AudioClipsRuntimeConfigTest, TheShippedCatalogueCoversEveryEventWithLoadableClips) {
    const auto config = AudioClipsRuntimeConfig::LoadFromAssets();
    for (const auto& entry : Quenzal::Utils::EnumEntries<AudioEvent>()) {
        // Unknown is exempt from needing a clip.
        if (entry.value == AudioEvent::Unknown) continue;
        SCOPED_TRACE(std::string(entry.name));
        const auto* infos = config->GetAllInfos(entry.value);
        ASSERT_NE(infos, nullptr);
        ASSERT_FALSE(infos->empty());
        for (const auto& info : *infos) {
            EXPECT_FALSE(info->BundleName.empty());
            const auto clip = Engine::Audio::LoadClip(info->ResourcesPath);
            ASSERT_NE(clip, nullptr) << info->ResourcesPath;
            EXPECT_GT(clip->Length(), 0);
        }
    }
    EXPECT_NE(Engine::Audio::LoadClip(config->ErrorClipPath), nullptr);
    // The theme that the music player starts is checked by its own path.
    EXPECT_NE(Engine::Audio::LoadClip("Music/mainTheme"), nullptr);
    EXPECT_EQ(ErrorsLogged(), 0u);
}

}  // namespace
}  // namespace Testing

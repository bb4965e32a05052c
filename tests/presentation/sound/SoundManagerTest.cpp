/*
 * Drives a real sound manager through the static Sound calls and checks what reaches a recording
 * output, where each started voice stays listed in order with its clip, group and stopped flag.
 * Clips arrive some frames after they are first asked for, so a test either runs frames after a
 * request or calls Caching beforehand and then expects the voice at once. Started counts voices
 * ever begun and Sounding leaves out the stopped ones; the gap between them tells a restart from a
 * sound that simply went on. The number of audio sources on the manager's object shows how loops
 * and pooled sounds take and release them.
 */
#include "presentation/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "app/CommonStarter.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "presentation/sound/Sound.h"
#include "tests/presentation/sound/SoundRig.h"

namespace Testing {
namespace {

using Quenzal::Sound;
using Quenzal::Utils::AudioEvent;

// Adds nothing to CommonStarter; it is the component type the registered scenes attach to carry
// their Music and Ambience.
class SceneStarter : public Quenzal::CommonStarter {};

// No manager exists when a test begins. Each test makes its own, which lets the first two run
// without one or with an empty description.
class SoundManagerTest : public SoundTest {
protected:
    // The audio sources the manager made for loops and the pool.
    std::size_t ExtraSources() const {
        // Three sources belong to the manager from the start and are subtracted; index 0 plays
        // one-shots and index 1 the music. The subtraction is unsigned, so with fewer than three
        // sources it would wrap to a huge number: call this only once MakeManager has run.
        return Quenzal::Common::SoundManager::Instance()->Object().GetComponents<Engine::AudioSource>().size() - 3;
    }
    // A scene whose starter names this music and ambience.
    void RegisterScene(const std::string& name, AudioEvent music, AudioEvent ambience) {
        // The events are captured by value because the callback runs when the scene is loaded,
        // after this function has returned and its parameters are gone. The index grows by one per
        // registration, so the scenes of a test get 0, 1, 2 and so on.
        Engine::SceneManager::Register(name, sceneIndex_++, [music, ambience](Engine::Scene&) {
            auto& starter = Engine::GameObject::Create("Starter")->AddComponent<SceneStarter>();
            starter.Music = music;
            starter.Ambience = ambience;
        });
    }
    // The frames after the load let the new scene's starter run and the clips it asks for arrive,
    // so callers can check the output straight away.
    void GoTo(const std::string& scene) {
        Engine::SceneManager::LoadScene(scene);
        Frames(3);
    }

    // Only the addresses matter as keys; the values stay 0. Being fixture members, they remain
    // distinct and valid for the whole test.
    int key1 = 0, key2 = 0, key3 = 0;

private:
    int sceneIndex_ = 0;
};

TEST_F(SoundManagerTest, TheFacadeDoesNothingWithoutALiveManager) {
    int key = 0;
    auto exercise = [&] {
        Sound::Play(AudioEvent::MenuClick);
        Sound::PlayAll(AudioEvent::Merge);
        Sound::Caching(AudioEvent::Merge);
        Sound::StartLoop(AudioEvent::WandIdle, &key);
        Sound::PlayInPool(AudioEvent::Merge, &key, true);
        Sound::PlayMusic(AudioEvent::HatIdle);
        Sound::PlayAmbience(AudioEvent::WandIdle);
        Sound::StopLoop(&key);
        Sound::StopInPool(&key);
        Frames(3);
    };
    exercise();
    auto& manager = MakeManager();
    // The second round runs after a manager has existed and gone, so a leftover reference to the
    // dead instance would show up here, unlike in the first round.
    Engine::Destroy(manager.Object());
    exercise();
    EXPECT_TRUE(output().voices.empty());
    EXPECT_EQ(ErrorsLogged(), 0u);
}

TEST_F(SoundManagerTest, AManagerWithoutItsSourcesOrCatalogueIsReportedAndStaysQuiet) {
    // Built by hand because MakeManager supplies a catalogue, while this case needs a description
    // with nothing in it.
    Engine::GameObject::Create("[SoundManager]")->AddComponent<Quenzal::Common::SoundManager>(
        Quenzal::Common::SoundManager::Description{});
    EXPECT_EQ(ErrorsLogged("SoundManager. Wrong description!"), 1u);
    int key = 0;
    Sound::Play(AudioEvent::MenuClick);
    Sound::PlayMusic(AudioEvent::HatIdle);
    Sound::StartLoop(AudioEvent::WandIdle, &key);
    Sound::PlayInPool(AudioEvent::Merge, &key, false);
    Frames(2);
    EXPECT_TRUE(output().voices.empty());
    // The total is still the one report from creation: the four requests in between added no
    // errors of their own.
    EXPECT_EQ(ErrorsLogged(), 1u);
}

TEST_F(SoundManagerTest, OneShotsOfAClipStillLoadingAllPlayOnceItArrivesAndOverlap) {
    MakeManager();
    // Unknown starts nothing, so the voice count of 3 at the end is made up of the clicks alone.
    Sound::Play(AudioEvent::Unknown);
    Sound::Play(AudioEvent::MenuClick);
    Sound::Play(AudioEvent::MenuClick);
    EXPECT_EQ(output().Started("Sounds/click"), 0);
    Frames(3);
    // Both requests made during the load are kept and each gets its own voice; they are not merged
    // into one.
    EXPECT_EQ(output().Sounding("Sounds/click"), 2);
    Sound::Play(AudioEvent::MenuClick);  // cached now: at once
    EXPECT_EQ(output().Sounding("Sounds/click"), 3);
    EXPECT_EQ(output().voices.size(), 3u);
    EXPECT_EQ(output().voices[0].group, "Sound");
}

TEST_F(SoundManagerTest, AFailedLoadIsReportedOncePerAttemptAndTriedAgainLater) {
    MakeManager();
    Sound::Play(AudioEvent::Win);
    // Joins the load already under way for the first request, which is why the two calls yield a
    // single error.
    Sound::Play(AudioEvent::Win);
    Frames(3);
    EXPECT_EQ(ErrorsLogged("SoundManager. Not found Assets/Resources/Sounds/gone.wav () Event Win"), 1u);
    // A failure is not remembered: once the first load has ended, this request starts a new one,
    // and the count of errors goes from 1 to 2.
    Sound::Play(AudioEvent::Win);
    Frames(3);
    EXPECT_EQ(ErrorsLogged("SoundManager. Not found"), 2u);
    EXPECT_TRUE(output().voices.empty());
}

TEST_F(SoundManagerTest, PlayAllAndCachingCoverEveryClipOfTheEvent) {
    MakeManager();
    Sound::Caching(AudioEvent::Merge);
    Frames(2);
    Sound::PlayAll(AudioEvent::Merge);
    // No frame has run since PlayAll, so a count of 1 for each clip shows that Caching had loaded
    // both, and had played neither.
    EXPECT_EQ(output().Started("Sounds/a"), 1);
    EXPECT_EQ(output().Started("Sounds/b"), 1);
    Sound::PlayAll(AudioEvent::Rocket);  // no item: nothing, one error
    Frames(2);
    EXPECT_EQ(output().voices.size(), 2u);
    EXPECT_EQ(ErrorsLogged("Not found clips from Rocket"), 1u);
}

TEST_F(SoundManagerTest, MusicIsNotRestartedByItsOwnRequestAndIsReplacedByAnother) {
    auto& manager = MakeManager();
    Sound::PlayMusic(AudioEvent::Unknown);
    Sound::PlayMusic(AudioEvent::HatIdle);
    Frames(2);
    ASSERT_EQ(output().Started("Music/one"), 1);
    EXPECT_TRUE(output().voices[0].loop);
    EXPECT_EQ(output().voices[0].group, "Music");
    // The event is already playing, so the request is ignored: Started stays at 1, where a restart
    // would make it 2.
    Sound::PlayMusic(AudioEvent::HatIdle);
    Frames(2);
    EXPECT_EQ(output().Started("Music/one"), 1);

    Sound::PlayMusic(AudioEvent::PotionIdle);
    EXPECT_EQ(output().Sounding("Music/one"), 1);  // until the new clip has arrived
    Frames(2);
    EXPECT_EQ(output().Sounding("Music/one"), 0);
    EXPECT_EQ(output().Sounding("Music/two"), 1);

    // Stopped music plays again on request, from the cache.
    auto* musicSource = manager.Object().GetComponents<Engine::AudioSource>()[1];
    // Stopped on the source itself, not through the manager, whose latest music request is still
    // PotionIdle. The replay shows that a repeated event is ignored only while its music is really
    // playing.
    musicSource->Stop();
    Sound::PlayMusic(AudioEvent::PotionIdle);
    EXPECT_EQ(output().Started("Music/two"), 2);
}

TEST_F(SoundManagerTest, AmbienceStartsAgainOnEveryRequest) {
    MakeManager();
    Sound::PlayAmbience(AudioEvent::WandIdle);
    Frames(2);
    Sound::PlayAmbience(AudioEvent::WandIdle);
    // Unlike music, a repeated request begins a second voice. Sounding is 1 because the first
    // voice was stopped, so the two do not overlap.
    EXPECT_EQ(output().Started("Sounds/wind"), 2);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);
}

TEST_F(SoundManagerTest, AKeyOwnsOneLoopUntilItStops) {
    MakeManager();
    Sound::StartLoop(AudioEvent::WandIdle, &key1);
    Sound::StartLoop(AudioEvent::WandIdle, &key1);
    Sound::StartLoop(AudioEvent::WandIdle, nullptr);
    Frames(2);
    // Three calls made one source: the repeat for key1 added none, and the null key was refused
    // with an error.
    EXPECT_EQ(ExtraSources(), 1u);
    ASSERT_EQ(output().Sounding("Sounds/wind"), 1);
    EXPECT_TRUE(output().voices[0].loop);
    EXPECT_EQ(ErrorsLogged("SoundManager error. key is null"), 1u);
    // This key never started a loop, so the call must leave the loop of key1 alone.
    Sound::StopLoop(&key2);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);
    Sound::StopLoop(&key1);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 0);
    // A stopped loop gives up its source at once, whereas a stopped pool key leaves its source in
    // place for reuse.
    EXPECT_EQ(ExtraSources(), 0u);
}

TEST_F(SoundManagerTest, ALoopStoppedBeforeItsClipArrivedStaysSilent) {
    MakeManager();
    Sound::StartLoop(AudioEvent::WandIdle, &key1);
    // The stop comes while the clip is still loading. When the load ends in the frames below, it
    // must find the loop cancelled and start nothing.
    Sound::StopLoop(&key1);
    Frames(3);
    EXPECT_EQ(output().Started("Sounds/wind"), 0);
}

TEST_F(SoundManagerTest, ALoopOnATransformIsHeardOnlyWhileTheTransformIsOnScreen) {
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto target = Engine::GameObject::Create("Cauldron");
    MakeManager();
    Sound::StartLoop(AudioEvent::WandIdle, &key1, *target);
    Frames(3);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);
    // Moves the target out of the camera's view. The loop reacts as frames run, not inside
    // SetPosition.
    target->SetPosition({100, 0, 0});
    Frames(2);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 0);
    target->SetPosition({0, 0, 0});
    Frames(2);
    // The recording never clears a voice's stopped flag, so a count of 1 here means a new voice
    // was started, not that the old one resumed.
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);
    Engine::Destroy(*target);
    Frames(2);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);  // the loop goes on, no longer watched
}

TEST_F(SoundManagerTest, PooledSourcesAreBookedPerKeyAndReusedOnceFree) {
    MakeManager();
    Sound::Caching(AudioEvent::Merge);
    Frames(2);
    Sound::PlayInPool(AudioEvent::Merge, &key1, false);
    Sound::PlayInPool(AudioEvent::Merge, &key2, true);
    EXPECT_EQ(ExtraSources(), 2u);
    // A key whose source still plays is restarted on that source.
    Sound::PlayInPool(AudioEvent::Merge, &key1, false);
    EXPECT_EQ(ExtraSources(), 2u);
    // Two first plays and one restart make three voices on two sources; voice 0, from key1's first
    // call, was cut off by the restart.
    EXPECT_EQ(output().voices.size(), 3u);
    EXPECT_TRUE(output().voices[0].stopped);
    // A stopped key frees its source for the next one.
    Sound::StopInPool(&key2);
    Sound::PlayInPool(AudioEvent::Merge, &key3, false);
    EXPECT_EQ(ExtraSources(), 2u);
    Sound::StopInPool(&key2);  // no longer booked: nothing
    // Either clip of Merge may be picked, so both counts are added. Of four voices, the restart
    // stopped the first and StopInPool the second, which leaves those of key1 and key3.
    EXPECT_EQ(output().Sounding("Sounds/a") + output().Sounding("Sounds/b"), 2);
}

// A source booked for a clip still loading is silent, yet it is not free:
// a second key takes another source, and the first key's sound still plays.
TEST_F(SoundManagerTest, ASourceWaitingForItsClipStaysBookedUntilTheClipPlaysOrFails) {
    MakeManager();
    Sound::PlayInPool(AudioEvent::Merge, &key1, false);
    Sound::PlayInPool(AudioEvent::Merge, &key2, false);
    EXPECT_EQ(ExtraSources(), 2u);
    Frames(3);
    EXPECT_EQ(output().Sounding("Sounds/a") + output().Sounding("Sounds/b"), 2);

    // A failed load frees the source it held.
    Sound::StopInPool(&key1);
    Sound::StopInPool(&key2);
    // Takes one of the two sources just freed. If the failed load kept it booked, the two plays
    // that follow would need a third source and the last count would be 3.
    Sound::PlayInPool(AudioEvent::Win, &key3, false);
    Frames(3);
    EXPECT_EQ(ErrorsLogged("SoundManager. Not found"), 1u);
    Sound::PlayInPool(AudioEvent::Merge, &key1, false);
    Sound::PlayInPool(AudioEvent::Merge, &key2, false);
    EXPECT_EQ(ExtraSources(), 2u);
}

// Bundles are off, so the pool needs no bundle name: "Win" and the error
// clip have none and still reach a source.
TEST_F(SoundManagerTest, ThePoolPlaysClipsWithoutABundleName) {
    MakeManager();
    Sound::PlayInPool(AudioEvent::MenuClick, &key1, false);
    Sound::PlayInPool(AudioEvent::Rocket, &key2, false);  // not in the catalogue: the error clip
    Frames(3);
    EXPECT_EQ(output().Started("Sounds/click"), 1);
    EXPECT_EQ(output().Started("Sounds/error"), 1);
    // MenuClick has no bundle in the catalogue, and that gap must not be reported as an empty
    // path.
    EXPECT_EQ(ErrorsLogged("Path for sound is empty"), 0u);
}

TEST_F(SoundManagerTest, ASceneChangeClearsTheSceneSoundsAndKeepsTheSameMusic) {
    // Forest and Lake share their music, Quiet names none and Castle names another; only Forest
    // has ambience. The order of visits below steps through keeping, leaving and replacing the
    // music.
    RegisterScene("Forest", AudioEvent::HatIdle, AudioEvent::WandIdle);
    RegisterScene("Lake", AudioEvent::HatIdle, AudioEvent::Unknown);
    RegisterScene("Quiet", AudioEvent::Unknown, AudioEvent::Unknown);
    RegisterScene("Castle", AudioEvent::PotionIdle, AudioEvent::Unknown);
    auto& manager = MakeManager();
    GoTo("Forest");
    EXPECT_EQ(output().Sounding("Music/one"), 1);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);
    Sound::StartLoop(AudioEvent::WandIdle, &key1);
    Sound::Caching(AudioEvent::Merge);
    Frames(2);
    Sound::PlayInPool(AudioEvent::Merge, &key2, true);
    // One source for the loop and one for the pooled sound; both must be gone after the next scene
    // change.
    ASSERT_EQ(ExtraSources(), 2u);

    GoTo("Lake");
    EXPECT_EQ(output().Sounding("Sounds/wind"), 0);  // ambience and loop
    EXPECT_EQ(output().Sounding("Sounds/a") + output().Sounding("Sounds/b"), 0);
    EXPECT_EQ(ExtraSources(), 0u);
    EXPECT_EQ(output().Started("Music/one"), 1);
    GoTo("Quiet");
    // A scene that names no music leaves the current one playing instead of silencing it.
    EXPECT_EQ(output().Sounding("Music/one"), 1);

    // The cache went with the scene: the music is loaded again when asked
    // for, other clips too, and the freed ones are unloaded.
    auto* oneShot = manager.Object().GetComponents<Engine::AudioSource>()[0];
    Sound::PlayAll(AudioEvent::Merge);
    // Merge was cached in Forest, yet nothing plays at once: both clips have to be loaded afresh,
    // and they sound only after the frames below.
    EXPECT_EQ(oneShot->OneShotsPlaying(), 0);
    Frames(2);
    EXPECT_EQ(oneShot->OneShotsPlaying(), 2);

    GoTo("Castle");
    EXPECT_EQ(output().Sounding("Music/one"), 0);
    EXPECT_EQ(output().Sounding("Music/two"), 1);
    EXPECT_EQ(oneShot->OneShotsPlaying(), 0);  // their clips were unloaded
}

}  // namespace
}  // namespace Testing

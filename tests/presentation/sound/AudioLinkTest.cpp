/*
 * Checks a component that plays a sound event when its object is enabled and silences it when the
 * object is disabled. It plays through the sound manager, so the manager is made first. A second
 * test takes the event from the object's name.
 */
#include "presentation/sound/AudioLink.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/presentation/sound/SoundRig.h"

namespace Testing {
namespace {

using Quenzal::Utils::AudioEvent;
using Quenzal::Utils::AudioLink;

class AudioLinkTest : public SoundTest {};

TEST_F(AudioLinkTest, ALinkPlaysItsEventInThePoolWhileEnabled) {
    MakeManager();
    Frames(1);
    auto object = Engine::GameObject::Create("Cauldron");
    // Kept inactive while the fields are set, so that enabling it starts the sound with the final
    // event and loop.
    object->SetActive(false);
    auto& link = object->AddComponent<AudioLink>();
    link.Event = AudioEvent::WandIdle;
    link.PlayWhenEnabled = true;
    link.Loop = true;
    object->SetActive(true);
    // The first play needs frames before the clip sounds.
    Frames(2);
    ASSERT_EQ(output().Sounding("Sounds/wind"), 1);
    EXPECT_TRUE(output().voices.back().loop);
    object->SetActive(false);
    EXPECT_EQ(output().Sounding("Sounds/wind"), 0);
    // Play and Stop work here although the object is still inactive.
    link.Play();
    EXPECT_EQ(output().Sounding("Sounds/wind"), 1);  // cached now: at once
    link.Stop();
    EXPECT_EQ(output().Sounding("Sounds/wind"), 0);
}

TEST_F(AudioLinkTest, TheObjectsNameCanNameTheEvent) {
    struct Case {
        const char* name;
        AudioEvent event;
    };
    // The match is case-sensitive, and a name that fits no event leaves the earlier one, Merge, in
    // place.
    for (const Case& c : {Case{"OpenEyes_3", AudioEvent::OpenEyes_3}, Case{"openeyes_3", AudioEvent::Merge},
                          Case{"Cauldron", AudioEvent::Merge}}) {
        auto& link = Engine::GameObject::Create(c.name)->AddComponent<AudioLink>();
        link.Event = AudioEvent::Merge;
        link.ShakeDestination();
        EXPECT_EQ(link.Event, c.event) << c.name;
    }
}

}  // namespace
}  // namespace Testing

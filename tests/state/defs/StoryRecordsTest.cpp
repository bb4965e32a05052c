/*
 * Checks how a dialogue and its phrases are read from XML, and which mistakes stop the load with
 * an XmlError. The tests share one loader that parses a snippet and returns the finished record.
 */
#include <gtest/gtest.h>

#include "core/xml/XmlError.h"
#include "state/defs/story/DialogueInfo.h"
#include "tests/state/defs/XmlText.h"

namespace {

using Velmoran::State::CharacterType;
using Velmoran::State::DialogueInfo;

// The parsed document is destroyed on return, so the tests see only what the record kept for
// itself.
DialogueInfo LoadDialogue(const char* text) {
    Testing::XmlText xml(text);
    DialogueInfo dialogue("d");
    dialogue.Load(xml.node());
    return dialogue;
}

TEST(StoryRecordsTest, APhraseNamesItsSpeakerExactlyAndItsListenerInAnyCase) {
    const DialogueInfo dialogue = LoadDialogue(R"(<dialogue repeat="True" delay="1.5"><phrases>
        <phrase character="PET_OWL" main_character_flip="True" other_character="witch" text_node="t/1"/>
        <note/><phrase character="WITCH" other_character="nobody"/></phrases></dialogue>)");
    // The note element between the phrases is skipped, so the second phrase gets index 1.
    ASSERT_EQ(dialogue.Phrases.size(), 2u);
    EXPECT_EQ(dialogue.Phrases[0].Character, CharacterType::PET_OWL);
    EXPECT_TRUE(dialogue.Phrases[0].MainCharacterFlip);
    EXPECT_EQ(dialogue.Phrases[0].OtherCharacter, CharacterType::WITCH);
    EXPECT_EQ(dialogue.Phrases[0].Text, "t/1");
    // An unknown listener is left unset, whereas an unknown speaker throws.
    EXPECT_FALSE(dialogue.Phrases[1].OtherCharacter.has_value());
    EXPECT_TRUE(dialogue.Repeatable);
    EXPECT_FALSE(dialogue.Custom);
    EXPECT_FLOAT_EQ(dialogue.Delay, 1.5f);
    EXPECT_TRUE(dialogue.Condition.IsEmpty());
}

TEST(StoryRecordsTest, ASpeakerInTheWrongCaseOrADialogueWithoutPhrasesStopsTheLoad) {
    using XmlError = Quenzal::Utils::XmlUtils::XmlError;
    EXPECT_THROW(LoadDialogue(R"(<dialogue><phrases><phrase character="witch"/></phrases></dialogue>)"), XmlError);
    EXPECT_THROW(LoadDialogue(R"(<dialogue><phrases><phrase/></phrases></dialogue>)"), XmlError);
    // Even a dialogue marked custom needs its phrases element.
    EXPECT_THROW(LoadDialogue(R"(<dialogue custom="True"/>)"), XmlError);
}

}  // namespace

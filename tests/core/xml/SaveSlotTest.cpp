/*
 * Drives a save slot through the states its three files can be in and checks which version a read
 * returns and what it leaves on disk. The parameterised test writes up to three files, reads once
 * and compares the version and the files with its case. The plain tests then cover writing and
 * deleting, the check passed in by the caller, and the size limit for saves.
 */
#include "core/xml/SaveSlot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/xml/XmlDocuments.h"
#include "platform/Files.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using XmlUtils::SaveSlot;
using XmlUtils::XmlDocument;

// Only documents whose root is "root" count, as for the game's saves.
bool HasRoot(const XmlDocument& document, const std::string&) { return bool(document.child("root")); }

// Keeps an absent file (no value) apart from an empty one (an empty text).
std::optional<std::string> FileOrNone(const std::string& name) {
    if (!Engine::Files::Exists(name)) return std::nullopt;
    return Engine::Files::ReadAllText(name);
}

struct SlotCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::optional<std::string> main, temp, backup;
    int version;                    // of the document read, -1 for none
    // Text of the main file after the read, or no value if there must be none.
    std::optional<std::string> mainAfter;
    bool tempKept;
};

const std::string kV1 = "<root version='1'/>";
const std::string kV2 = "<root version='2'/>";
// Well-formed XML whose root has another name, so it parses but HasRoot turns it down.
const std::string kForeign = "<save version='9'/>";

class SaveSlotTest : public Testing::LoggingTest, public ::testing::WithParamInterface<SlotCase> {};

// Main first, then a temporary file only when the main one is gone, then the
// backup, which is copied back; a version that fails the check counts as
// unreadable at every step.
TEST_P(SaveSlotTest, ReadsTheNewestUsableVersion) {
    const SlotCase& c = GetParam();
    const SaveSlot slot("save.xml");
    if (c.main) Engine::Files::WriteAllText(slot.Name(), *c.main);
    if (c.temp) Engine::Files::WriteAllText(slot.TempName(), *c.temp);
    if (c.backup) Engine::Files::WriteAllText(slot.BackupName(), *c.backup);

    const auto document = slot.ReadNewest(true, HasRoot);

    EXPECT_EQ(document ? document->child("root").attribute("version").as_int() : -1, c.version);
    EXPECT_EQ(FileOrNone(slot.Name()), c.mainAfter);
    EXPECT_EQ(Engine::Files::Exists(slot.TempName()), c.tempKept);
    // The backup must come through unchanged in each case, even when it was the version copied
    // back.
    EXPECT_EQ(FileOrNone(slot.BackupName()), c.backup);
}

// A broken main file still counts as present, so BrokenMainGivesWayToTheBackup reads version 1
// from the backup and leaves the newer temporary file alone. With no main file, the temporary
// version 2 moves into its place, which is why that case expects no temporary file afterwards.
INSTANTIATE_TEST_SUITE_P(
    Versions, SaveSlotTest,
    ::testing::Values(SlotCase{"MainOnly", kV2, std::nullopt, std::nullopt, 2, kV2, false},
                      SlotCase{"MainBeforeBackup", kV2, std::nullopt, kV1, 2, kV2, false},
                      SlotCase{"ForeignMainGivesWayToTheBackup", kForeign, std::nullopt, kV1, 1, kV1, false},
                      SlotCase{"BrokenMainGivesWayToTheBackup", "<root", kV2, kV1, 1, kV1, true},
                      SlotCase{"InterruptedWriteBeforeBackup", std::nullopt, kV2, kV1, 2, kV2, false},
                      SlotCase{"ForeignTemporaryIsSkipped", std::nullopt, kForeign, kV1, 1, kV1, true},
                      SlotCase{"NothingUsable", kForeign, std::nullopt, kForeign, -1, kForeign, false},
                      SlotCase{"Nothing", std::nullopt, std::nullopt, std::nullopt, -1, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

using SaveSlotFilesTest = Testing::LoggingTest;

TEST_F(SaveSlotFilesTest, WritesWithABackupAndDeletesAllThreeFiles) {
    const SaveSlot slot("save.xml");
    EXPECT_EQ(slot.TempName(), "save.xml.tmp");
    EXPECT_EQ(slot.BackupName(), "save.xml.bac");
    XmlDocument document;
    document.append_child("root");
    ASSERT_TRUE(slot.Write(document, false, true));
    // Only the second write has an earlier version to put into the backup.
    ASSERT_TRUE(slot.Write(document, false, true));
    Engine::Files::WriteAllText(slot.TempName(), "partial");

    slot.DeleteAll();
    slot.DeleteAll();  // absent files are fine

    for (const std::string& name : {slot.Name(), slot.TempName(), slot.BackupName()})
        EXPECT_FALSE(Engine::Files::Exists(name)) << name;
}

TEST_F(SaveSlotFilesTest, ARejectedVersionIsLoggedByTheCheckAndTheSlot) {
    const SaveSlot slot("save.xml");
    Engine::Files::WriteAllText(slot.Name(), kForeign);
    std::string rejected;
    EXPECT_EQ(slot.ReadNewest(false, [&](const XmlDocument&, const std::string& file) {
        rejected += file + ";";
        return false;
    }), nullptr);
    // One entry means the check ran once: the absent temporary and backup files never reach it.
    EXPECT_EQ(rejected, "save.xml;");
    EXPECT_TRUE(LoggedContaining("Utils: LoadXmlDocumentFromSave backup file used: Name (save.xml)"));
}

TEST_F(SaveSlotFilesTest, ASaveBeyondItsLimitIsRefusedThoughTheSameTextLoadsAsADocument) {
    const SaveSlot slot("save.xml");
    const std::string root = "<root version='3'>";
    // The closing tag has 7 characters and only 6 are subtracted, so the text ends up one byte
    // over the limit.
    const std::string oversized = root + std::string(XmlUtils::MaxSaveBytes - root.size() - 6, ' ') + "</root>";
    ASSERT_EQ(oversized.size(), XmlUtils::MaxSaveBytes + 1);
    Engine::Files::WriteAllText(slot.Name(), oversized);
    Engine::Files::WriteAllText(slot.BackupName(), kV1);

    const auto document = slot.ReadNewest(false);

    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->child("root").attribute("version").as_int(), 1);
    EXPECT_TRUE(LoggedContaining("Utils: XmlUtils. Document refused: save.xml is larger than the limit"));
    // Text passed in directly has a larger limit, so version 3 loads here.
    const auto shipped = XmlUtils::LoadXmlDocumentFromText(oversized, false);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->child("root").attribute("version").as_int(), 3);
}

}  // namespace

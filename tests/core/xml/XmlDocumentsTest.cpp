/*
 * Exercises loading and saving of whole XML documents, mostly through real files in the test's
 * data folder. Files are planted or saved, sometimes with one step made to fail, and then loaded
 * again; the tests compare the version number, the text left on disk and the log. A document that
 * cannot be read yields null and a save that cannot finish yields false. The tests on plain text
 * need no files and fix what counts as one readable document.
 */
#include "core/xml/XmlDocuments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/utils/LangUtils.h"
#include "core/xml/XmlError.h"
#include "platform/Files.h"
#include "tests/core/logging/LogFiles.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using testing::HasSubstr;
using XmlUtils::XmlDocument;

class XmlDocumentsTest : public Testing::LoggingTest {
protected:
    static XmlDocument Version(int version) {
        XmlDocument doc;
        doc.append_child("root").append_attribute("version") = version;
        return doc;
    }
    // Gives -1 both for a null document and for a missing version.
    static int VersionOf(const std::unique_ptr<XmlDocument>& doc) {
        return doc ? doc->child("root").attribute("version").as_int(-1) : -1;
    }
    std::string FileText(const std::string& name) { return Testing::ReadWholeFile(dataDir() / name); }
    bool FileExists(const std::string& name) { return std::filesystem::exists(dataDir() / name); }
    void WriteFile(const std::string& name, std::string_view text) { Engine::Files::WriteAllText(name, text); }
    // The injector is set for Engine::Files as a whole, so one left behind would make file steps
    // of later tests fail.
    void TearDown() override { Engine::Files::SetFaultInjector({}); }
};

TEST_F(XmlDocumentsTest, FirstRunFindsNothingAndCreatesNothing) {
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromSave("save.xml", true), nullptr);
    // A missing file is logged with an exception text, in contrast to a file that exists but does
    // not parse.
    EXPECT_TRUE(LoggedContaining("Utils: LoadXmlDocumentFromSave backup file used: Name (save.xml), Exception ("));
    EXPECT_TRUE(LoggedContaining("Utils: LoadXmlDocumentFromBackupSave exception: Name (save.xml), Exception ("));
    EXPECT_TRUE(std::filesystem::is_empty(dataDir()));
}

TEST_F(XmlDocumentsTest, EachSaveWithBackupKeepsTheVersionItReplaced) {
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(1), "save.xml", false, true));
    EXPECT_FALSE(FileExists("save.xml.bac"));
    EXPECT_FALSE(FileExists("save.xml.tmp"));
    EXPECT_EQ(FileText("save.xml"), "<root version=\"1\" />\n");

    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(2), "save.xml", false, true));
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(3), "save.xml", false, true));
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("save.xml", true)), 3);
    // Version 1 is gone: the backup holds one generation, the one before the last save.
    EXPECT_EQ(FileText("save.xml.bac"), "<root version=\"2\" />\n");
}

TEST_F(XmlDocumentsTest, SaveWithoutBackupReplacesTheFileAlone) {
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(1), "defs.xml", false, false));
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(2), "defs.xml", false, false));
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("defs.xml", false)), 2);
    EXPECT_FALSE(FileExists("defs.xml.bac"));
}

TEST_F(XmlDocumentsTest, ABrokenMainFileIsReplacedByACopyOfTheBackup) {
    for (const char* broken : {"<root version=\"9\"><unclosed>", ""}) {
        for (bool tryToDecode : {true, false}) {
            WriteFile("save.xml", broken);
            WriteFile("save.xml.bac", "<root version=\"2\" />");
            EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("save.xml", tryToDecode)), 2);
            // The backup is copied as text and not written anew: a plainly saved document would
            // end in a line break.
            EXPECT_EQ(FileText("save.xml"), "<root version=\"2\" />");
            EXPECT_TRUE(FileExists("save.xml.bac"));
        }
    }
    EXPECT_TRUE(LoggedContaining("Utils: LoadXmlDocumentFromSave backup file used: Name (save.xml)"));
    EXPECT_FALSE(LoggedContaining("Name (save.xml), Exception"));
}

TEST_F(XmlDocumentsTest, ABrokenBackupGivesNothingWithoutALogLine) {
    WriteFile("save.xml", "broken");
    WriteFile("save.xml.bac", "also broken");
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromSave("save.xml", true), nullptr);
    EXPECT_FALSE(LoggedContaining("LoadXmlDocumentFromBackupSave"));
    // With no usable backup, the unreadable main file is left as it was.
    EXPECT_EQ(FileText("save.xml"), "broken");
}

TEST_F(XmlDocumentsTest, ASaveCutBetweenItsRenamesKeepsTheNewestVersion) {
    // What a crash after the old version went to the backup leaves behind.
    WriteFile("save.xml.bac", "<root version=\"1\" />");
    WriteFile("save.xml.tmp", "<root version=\"2\" />");
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("save.xml", true)), 2);
    // The temporary file takes the main name, while the backup keeps the version before it.
    EXPECT_EQ(FileText("save.xml"), "<root version=\"2\" />");
    EXPECT_FALSE(FileExists("save.xml.tmp"));
    EXPECT_EQ(FileText("save.xml.bac"), "<root version=\"1\" />");
}

TEST_F(XmlDocumentsTest, ATemporaryFileCutShortIsIgnored) {
    WriteFile("save.xml.bac", "<root version=\"1\" />");
    // A write interrupted halfway can leave this; it does not parse, so the backup's version 1 is
    // used.
    WriteFile("save.xml.tmp", "<root versi");
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("save.xml", true)), 1);
    EXPECT_EQ(FileText("save.xml"), "<root version=\"1\" />");
}

TEST_F(XmlDocumentsTest, AFailedStepLeavesTheEarlierVersionReadable) {
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(1), "save.xml", false, true));
    for (const char* step : {"write", "fsync", "backup-rename", "rename"}) {
        // Makes the file step with this name fail; the comparison is by text, since s is a
        // string_view.
        Engine::Files::SetFaultInjector([step](std::string_view s) { return s == step; });
        EXPECT_FALSE(XmlUtils::SaveXmlDocument(Version(2), "save.xml", true, true)) << step;
        // Cleared before loading, because a load may itself write or rename files.
        Engine::Files::SetFaultInjector({});
        // Version 1 after a failed rename also shows that the unfinished version 2 is not picked
        // up from the temporary file.
        EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("save.xml", true)), 1) << step;
    }
    EXPECT_TRUE(LoggedContaining("Utils: SaveXmlDocument exception: Name (save.xml), Encrypt (True), Exception (Injected"));
}

TEST_F(XmlDocumentsTest, ADocumentWithoutOneRootIsRefused) {
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(Version(1), "save.xml", false, true));
    XmlDocument twoRoots;
    twoRoots.append_child("a");
    twoRoots.append_child("b");
    for (bool encrypt : {false, true}) {
        EXPECT_FALSE(XmlUtils::SaveXmlDocument(XmlDocument(), "save.xml", encrypt, true));
        EXPECT_FALSE(XmlUtils::SaveXmlDocument(twoRoots, "save.xml", encrypt, true));
    }
    EXPECT_TRUE(LoggedContaining("Utils: SaveXmlDocument exception: Name (save.xml), Encrypt (False), Exception ("));
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("save.xml", true)), 1);
}

TEST_F(XmlDocumentsTest, ANameOutsideTheDataFolderIsRefused) {
    EXPECT_FALSE(XmlUtils::SaveXmlDocument(Version(1), "../escape.xml", false, true));
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromSave("../escape.xml", true), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "escape.xml"));
}

TEST_F(XmlDocumentsTest, TheEncodedFormIsOneBase64Text) {
    XmlDocument doc;
    doc.append_child("root").append_child("child").append_attribute("text") = "a \"quoted\" <value>\n";
    ASSERT_TRUE(XmlUtils::SaveXmlDocument(doc, "save.xml", true, true));
    const std::string text = FileText("save.xml");
    // The encoded form is compact, without indentation or a final line break. The line break
    // inside the attribute is written as a character reference, because an XML parser would turn a
    // raw one into a space.
    EXPECT_EQ(Quenzal::Utils::LangUtils::StringFromBase64(text),
              "<root><child text=\"a &quot;quoted&quot; &lt;value>&#10;\"/></root>");
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(text, false), nullptr);
    auto loaded = XmlUtils::LoadXmlDocumentFromText(text, true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->child("root").child("child").attribute("text").value(), "a \"quoted\" <value>\n");
    // Decoding is only an attempt: plain XML still loads with it switched on.
    EXPECT_NE(XmlUtils::LoadXmlDocumentFromText("<root/>", true), nullptr);
}

TEST_F(XmlDocumentsTest, DecodedTextIsNotParsedAgainAsItStands) {
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(Quenzal::Utils::LangUtils::StringToBase64("not xml"), true), nullptr);
    // Four letters from the Base64 alphabet are themselves valid Base64, so this text can be
    // decoded too.
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText("abcd", true), nullptr);
}

TEST_F(XmlDocumentsTest, OnlyExactlyOneWellFormedDocumentIsReadable) {
    const char* unreadable[] = {
        "",           "   ",         "<a/><b/>",                "<a/>trailing", "leading<a/>", "<a>",
        "<a></b>",    "<a x='1' x='2'/>", "<!DOCTYPE a><a/>", "<a/><![CDATA[x]]>", "<!-- only a comment -->",
    };
    // pugixml alone accepts some of these, such as two roots or a repeated attribute, so the
    // loader has to check more than the parse result.
    for (const char* text : unreadable) EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(text, false), nullptr) << text;
    // A zero character is never part of XML; whatever follows one is text too.
    using namespace std::string_view_literals;
    // The sv suffix keeps the length; a plain pointer would end at the first zero and hide the
    // rest. The size is printed because the text itself holds zeros.
    for (std::string_view text : {"<a/>\0trailing"sv, "<a/>\0"sv, "<a>\0</a>"sv})
        EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(text, false), nullptr) << text.size();
    EXPECT_NE(XmlUtils::LoadXmlDocumentFromText("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a/>\n", false), nullptr);
}

// However many attributes an element has, one name given twice spoils it.
TEST_F(XmlDocumentsTest, ARepeatedAttributeIsFoundAmongFewOrMany) {
    for (int count : {2, 15, 16, 17, 300}) {
        std::string attributes;
        for (int i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "='1'";
        EXPECT_NE(XmlUtils::LoadXmlDocumentFromText("<r><e" + attributes + "/></r>", false), nullptr) << count;
        // The extra attribute comes last here and first in the next check. With a count of 2 the
        // names are a0 a1 a0, then a1 a0 a1, so the equal pair spans the whole list.
        EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText("<r><e" + attributes + " a0='2'/></r>", false), nullptr) << count;
        EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText("<r><e a" + std::to_string(count - 1) + "='2'" + attributes + "/></r>", false),
                  nullptr) << count;
    }
}

TEST_F(XmlDocumentsTest, CommentsAreDropped) {
    auto doc = XmlUtils::LoadXmlDocumentFromText("<!-- head --><root><!-- inside --><a/></root>", false);
    ASSERT_NE(doc, nullptr);
    // A kept comment would be the first child at both levels.
    EXPECT_EQ(doc->first_child().type(), pugi::node_element);
    EXPECT_EQ(doc->child("root").first_child().type(), pugi::node_element);
}

TEST_F(XmlDocumentsTest, DeepOrHugeDocumentsAreRefusedWithALoggedError) {
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<a>";
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    EXPECT_NE(XmlUtils::LoadXmlDocumentFromText(nested(XmlUtils::MaxDocumentDepth), false), nullptr);
    // Must stay before the refusals, which do write to the log.
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(nested(XmlUtils::MaxDocumentDepth + 1), false), nullptr);
    // Far beyond the limit, the document must still be refused with a null result and not exhaust
    // the call stack.
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(nested(200000), false), nullptr);
    EXPECT_TRUE(LoggedContaining("Utils: XmlUtils. Document refused: elements nested deeper than the limit"));

    // The two tags add 7 bytes to a filler that already has the full size allowed.
    const std::string huge = "<a>" + std::string(XmlUtils::MaxDocumentBytes, ' ') + "</a>";
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromText(huge, true), nullptr);
    WriteFile("save.xml", huge);
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromSave("save.xml", false), nullptr);
    EXPECT_TRUE(LoggedContaining("Utils: XmlUtils. Document refused: save.xml is larger than the limit"));
}

TEST_F(XmlDocumentsTest, FilesAreReadByTheirByteOrderMark) {
    using namespace std::string_view_literals;
    // UTF-16 with the low byte first, so each character is followed by a zero byte, and sv keeps
    // those zeros. The digit 7 is written as \x37, because \07 would be read as one octal escape.
    WriteFile("utf16.xml", "\xFF\xFE<\0r\0o\0o\0t\0 \0v\0e\0r\0s\0i\0o\0n\0=\0'\0\x37\0'\0/\0>\0"sv);
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("utf16.xml", true)), 7);
    WriteFile("utf8.xml", "\xEF\xBB\xBF<root version='8'/>");
    EXPECT_EQ(VersionOf(XmlUtils::LoadXmlDocumentFromSave("utf8.xml", true)), 8);
}

TEST_F(XmlDocumentsTest, TextResources) {
    Engine::Resources::RegisterAsset("Test/Doc", std::make_shared<Engine::TextAsset>("<root version='4'><!-- c --></root>"));
    Engine::Resources::RegisterAsset("Test/Empty", std::make_shared<Engine::TextAsset>(""));
    auto doc = XmlUtils::LoadXmlDocumentFromAssets("Test/Doc");
    EXPECT_EQ(VersionOf(doc), 4);
    EXPECT_EQ(doc->child("root").first_child(), pugi::xml_node());
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromAssets("Test/Empty"), nullptr);
    EXPECT_EQ(XmlUtils::LoadXmlDocumentFromAssets("Test/Missing"), nullptr);
    // Registration goes to Engine::Resources and not to the fixture, so the test undoes it itself.
    Engine::Resources::UnregisterAsset("Test/Doc");
    Engine::Resources::UnregisterAsset("Test/Empty");
}

TEST_F(XmlDocumentsTest, DownloadsAreNotAvailable) {
    // Unlike the loaders above, which return null, this one throws.
    EXPECT_THROW(XmlUtils::LoadXmlDocumentFromUrl("https://example.invalid/Defs.xml"), XmlUtils::XmlError);
}

}  // namespace

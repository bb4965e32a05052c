/*
 * Checks how typed values go to and from the attributes of a single XML element, which the fixture
 * creates empty for each test. The Get forms return a given default when the text is missing or
 * unreadable, while the Try forms return false and reset their output to the type's neutral value.
 * Writing uses fixed text forms, and TryChangeAttr joins reading and writing. A null element or a
 * null text raises an XmlError instead of giving a default.
 */
#include "core/xml/XmlAttributes.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/logging/LogTag.h"
#include "core/xml/XmlError.h"

namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::Utils::DateTime;
using Quenzal::Utils::LogTag;
using Engine::SystemLanguage;

// A span of milliseconds like the game state's TimeDelta.
struct Span {
    // Declared here and defined below, because Span is still incomplete inside its own body.
    static const Span Zero;
    std::int64_t ms = 0;
    static Span FromMsLong(std::int64_t v) { return Span{v}; }
    std::int64_t MsLong() const { return ms; }
    friend bool operator==(Span, Span) = default;
};
const Span Span::Zero{};

class XmlAttributesTest : public testing::Test {
protected:
    // doc must be declared before node: members are built in declaration order, and node is a
    // handle into doc's tree.
    XmlAttributesTest() : node(doc.append_child("node")) {}
    // Appends without looking for an existing attribute, so a second call with the same name
    // leaves two of them.
    XmlUtils::XmlElement With(const char* name, const char* value) {
        node.append_attribute(name) = value;
        return node;
    }
    pugi::xml_document doc;
    XmlUtils::XmlElement node;
};

TEST_F(XmlAttributesTest, MissingOrUnreadableNumbersGiveTheDefault) {
    With("letters", "abc");
    With("empty", "");
    With("grouped", "1,000");
    for (const char* name : {"letters", "empty", "absent"}) {
        EXPECT_EQ(XmlUtils::GetAttrValue(node, name, 7), 7) << name;
        // Starts at 5 to show that a failed read sets the output to 0 instead of leaving it.
        int out = 5;
        EXPECT_FALSE(XmlUtils::TryGetAttrValue(node, name, out)) << name;
        EXPECT_EQ(out, 0) << name;
    }
    // The comma is taken as a digit separator, so the text reads as 1000.
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "grouped", 0), 1000);
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "grouped", 0.0), 1000.0);
    EXPECT_TRUE(XmlUtils::HasAttrValue(node, "empty"));
    EXPECT_FALSE(XmlUtils::HasAttrValue(node, "absent"));
}

TEST_F(XmlAttributesTest, TextsAreTakenAsTheyStand) {
    With("empty", "");
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "empty", "default"), "");
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "absent", "default"), "default");
    // The message is compared in full, with the attribute's name in brackets, so the error is
    // caught by hand; EXPECT_THROW would check only its type.
    try {
        XmlUtils::GetNotEmptyStringAttr(node, "empty");
        FAIL() << "no error";
    } catch (const XmlUtils::XmlError& e) {
        EXPECT_STREQ(e.what(), "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(empty)");
    }
    EXPECT_THROW(XmlUtils::GetNotEmptyStringAttr(node, "absent"), XmlUtils::XmlError);
}

TEST_F(XmlAttributesTest, BooleansInAnyLetterCase) {
    With("upper", "TRUE");
    With("spaced", " false ");
    With("one", "1");
    With("yes", "yes");
    EXPECT_TRUE(XmlUtils::GetAttrValue(node, "upper", false));
    EXPECT_FALSE(XmlUtils::GetAttrValue(node, "spaced", true));
    // Starts as true so that the reset to false on failure shows; "1" is no boolean text.
    bool read = true;
    EXPECT_FALSE(XmlUtils::TryGetAttrValue(node, "one", read));
    EXPECT_FALSE(read);
    EXPECT_FALSE(XmlUtils::TryGetAttrValue(node, "yes", read));
}

TEST_F(XmlAttributesTest, DateTimesFromUnixSecondsOrTwoExactForms) {
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"86400", DateTime(1970, 1, 2)},
        {"2024-03-05 07-30", DateTime(2024, 3, 5, 7, 30)},
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"2024-03-05 07:30", DateTime::MinValue()},
        {"2024-02-30", DateTime::MinValue()},
        {"99999999999999", DateTime::MinValue()},
        {"", DateTime::MinValue()},
    };
    // The time needs a hyphen between hour and minute, so 07:30 with a colon is refused like 30
    // February, and a failed read gives MinValue. As Unix seconds, 99999999999999 would lie beyond
    // year 9999.
    for (const auto& c : cases) {
        // Without the removal, With would add a second t behind the old one.
        node.remove_attribute("t");
        With("t", c.text);
        DateTime read(1);
        XmlUtils::TryGetAttrValue(node, "t", read);
        EXPECT_EQ(read, c.expected) << c.text;
    }
    const DateTime def(2000, 1, 1);
    // t still holds the empty text of the last case, so the default is returned.
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "t", def), def);
}

TEST_F(XmlAttributesTest, LanguagesExactlyOtherEnumerationsInAnyCase) {
    With("exact", "English");
    With("lower", "english");
    With("number", "30");
    With("tag", "window");
    With("tagNumber", "50");
    With("bad", "Nowhere");
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "exact", SystemLanguage::Unknown), SystemLanguage::English);
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "number", SystemLanguage::Unknown), SystemLanguage::Russian);
    SystemLanguage language = SystemLanguage::English;
    EXPECT_FALSE(XmlUtils::TryGetAttrValue(node, "lower", language));
    EXPECT_EQ(language, SystemLanguage::Unknown);
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "tag", LogTag::None), LogTag::Window);
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "tagNumber", LogTag::None), LogTag::Map);
    LogTag tag = LogTag::UI;
    EXPECT_FALSE(XmlUtils::TryGetAttrValue(node, "bad", tag));
    EXPECT_EQ(tag, LogTag::None);
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "tag", std::optional<LogTag>()), LogTag::Window);
    // An empty optional as the default keeps a failed read apart from a real None.
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "bad", std::optional<LogTag>()), std::nullopt);
}

TEST_F(XmlAttributesTest, WrittenFormsAreInvariantAndReadBack) {
    XmlUtils::AddAttrValue(node, "bool", true);
    XmlUtils::AddAttrValue(node, "int", -5);
    XmlUtils::AddAttrValue(node, "ulong", std::numeric_limits<std::uint64_t>::max());
    XmlUtils::AddAttrValue(node, "float", 0.1f);
    XmlUtils::AddAttrValue(node, "long float", 123456789.0f);
    XmlUtils::AddAttrValue(node, "double", 1.0 / 3);
    XmlUtils::AddAttrValue(node, "date", DateTime(1970, 1, 2, 0, 0, 0, 900));
    XmlUtils::AddAttrValue(node, "language", SystemLanguage::English);
    XmlUtils::AddAttrValue(node, "tag", LogTag::Window);
    XmlUtils::AddAttrValue(node, "unnamed", static_cast<LogTag>(77));
    XmlUtils::AddAttrValue(node, "span", Span{1500});
    XmlUtils::AddAttrValue(node, "text", "line\n\"quoted\"");
    // Floats are written with 7 significant digits and doubles with 15, so 123456789 becomes
    // 1.234568E+08. The date is cut to whole seconds, losing its 900 ms, and an enumerator without
    // a name is written as its number, which reads back as the same value.
    const std::pair<const char*, const char*> expected[] = {
        {"bool", "True"},       {"int", "-5"},           {"ulong", "18446744073709551615"},
        {"float", "0.1"},       {"long float", "1.234568E+08"}, {"double", "0.333333333333333"},
        {"date", "86400"},      {"language", "English"}, {"tag", "Window"},
        {"unnamed", "77"},      {"span", "1500"},        {"text", "line\n\"quoted\""},
    };
    for (const auto& [name, text] : expected) EXPECT_STREQ(node.attribute(name).value(), text) << name;
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "float", 0.0f), 0.1f);
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "unnamed", LogTag::None), static_cast<LogTag>(77));
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "span", Span::Zero), Span{1500});
    EXPECT_EQ(XmlUtils::GetAttrValue(node, "text", Span{9}), Span{9});
    Span span{3};
    EXPECT_FALSE(XmlUtils::TryGetAttrValue(node, "text", span));
    EXPECT_EQ(span, Span::Zero);
}

TEST_F(XmlAttributesTest, WritingANameAgainReplacesTheValue) {
    XmlUtils::AddAttrValue(node, "count", 1);
    XmlUtils::AddAttrValue(node, "count", 2);
    // Two attributes here would mean that the second call appended instead of replacing.
    EXPECT_EQ(std::distance(node.attributes_begin(), node.attributes_end()), 1);
    EXPECT_STREQ(node.attribute("count").value(), "2");
}

TEST_F(XmlAttributesTest, ChangingAnAttributeNeedsAReadableValue) {
    With("count", "4");
    With("broken", "x");
    // Reads, applies the function and writes back: 4 becomes 5. If the read fails, nothing is
    // written and no attribute is created.
    EXPECT_TRUE(XmlUtils::TryChangeAttr<int>(node, "count", [](int v) { return v + 1; }));
    EXPECT_STREQ(node.attribute("count").value(), "5");
    EXPECT_FALSE(XmlUtils::TryChangeAttr<int>(node, "broken", [](int v) { return v + 1; }));
    EXPECT_STREQ(node.attribute("broken").value(), "x");
    EXPECT_FALSE(XmlUtils::TryChangeAttr<std::string>(node, "absent", [](std::string v) { return v; }));
    EXPECT_FALSE(XmlUtils::HasAttrValue(node, "absent"));
}

TEST_F(XmlAttributesTest, ANullElementOrTextIsAnError) {
    const XmlUtils::XmlElement none;
    int out = 0;
    EXPECT_THROW(XmlUtils::TryGetAttrValue(none, "a", out), XmlUtils::XmlError);
    EXPECT_THROW(XmlUtils::GetAttrValue(none, "a", 0), XmlUtils::XmlError);
    EXPECT_THROW(XmlUtils::AddAttrValue(none, "a", 1), XmlUtils::XmlError);
    // The cast gives the null pointer the type of a text.
    EXPECT_THROW(XmlUtils::AddAttrValue(node, "a", static_cast<const char*>(nullptr)), XmlUtils::XmlError);
}

}  // namespace

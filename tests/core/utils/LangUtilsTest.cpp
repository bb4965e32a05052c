/*
 * Checks a string checksum, dictionary helpers, duplicate detection, number parsing with a zero
 * fallback, and conversions between bytes, Base64 and text. The text tests turn invalid UTF-8 into
 * U+FFFD instead of failing, while malformed Base64 throws. The last test picks the decoder from
 * the byte order mark and expects UTF-8 out.
 */
#include "core/utils/LangUtils.h"

#include <gtest/gtest.h>

#include <map>

#include "core/utils/CompositeFormat.h"
#include "core/utils/TextEncoding.h"

namespace {

namespace LangUtils = Quenzal::Utils::LangUtils;
namespace TextEncoding = Quenzal::Utils::TextEncoding;

// Inputs are UTF-8, where é takes two bytes but one unit and the emoji four bytes but two units. A
// checksum over the raw bytes would not match the values for them.
TEST(LangUtilsTest, ChecksumRunsOverUtf16UnitsInReverseOrder) {
    EXPECT_EQ(LangUtils::CRC32String(""), 0u);
    EXPECT_EQ(LangUtils::CRC32String("abc"), 0x1EB6E2BEu);
    EXPECT_EQ(LangUtils::CRC32String("\xC3\xA9"), 0x980F4823u);                    // é, one unit
    EXPECT_EQ(LangUtils::CRC32String("\xF0\x9F\x98\x80"), 0xF64612B0u);            // a surrogate pair
    EXPECT_EQ(LangUtils::CRC32String("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"), 0x3C50A16Fu);
}

TEST(LangUtilsTest, DictionaryHelpers) {
    std::map<std::string, int> dict{{"a", 1}};
    EXPECT_EQ(LangUtils::GetFromDict(dict, "a", 9), 1);
    EXPECT_EQ(LangUtils::GetFromDict(dict, "b", 9), 9);

    // UpdateOrAdd adds to a stored value, 1 + 3 = 4, and does not replace it. IncDictValue stores
    // the amount itself under a missing key; b ending at 3 also shows that the lookup above did
    // not insert its default of 9.
    LangUtils::UpdateOrAdd(dict, "a", 3);
    LangUtils::IncDictValue(dict, std::string("b"), 3);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 4}, {"b", 3}}));

    int calls = 0;
    const std::function<int()> factory = [&] { return ++calls * 10; };
    EXPECT_EQ(LangUtils::GetOrCreateFromDict(dict, std::string("c"), factory), 10);
    EXPECT_EQ(LangUtils::GetOrCreateFromDict(dict, std::string("c"), factory), 10);
    EXPECT_EQ(calls, 1);
    // A missing key with an empty factory throws, as there is nothing to create the value with.
    EXPECT_THROW(LangUtils::GetOrCreateFromDict(dict, std::string("d"), std::function<int()>()), std::invalid_argument);
}

TEST(LangUtilsTest, HasDuplicates) {
    EXPECT_FALSE(LangUtils::HasDuplicates(std::vector<int>{}));
    EXPECT_FALSE(LangUtils::HasDuplicates(std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(LangUtils::HasDuplicates(std::vector<int>{1, 2, 1}));
}

// The variables start at 7 and are then set by a good parse, so the zeros show that a failure
// overwrites the old value.
TEST(LangUtilsTest, SafeParseGivesZeroOnFailure) {
    std::int32_t i = 7;
    EXPECT_TRUE(LangUtils::SafeParseInt("1,000", i));
    EXPECT_EQ(i, 1000);
    EXPECT_FALSE(LangUtils::SafeParseInt("5.5", i));
    EXPECT_EQ(i, 0);
    float f = 7;
    EXPECT_TRUE(LangUtils::SafeParseFloat("(2.5)", f));
    EXPECT_EQ(f, -2.5f);
    EXPECT_FALSE(LangUtils::SafeParseFloat("x", f));
    EXPECT_EQ(f, 0.0f);
}

TEST(LangUtilsTest, Base64TextsAndTheirFormatError) {
    EXPECT_EQ(LangUtils::StringFromBase64(LangUtils::StringToBase64("<root a=\"\xC3\xA9\"/>")), "<root a=\"\xC3\xA9\"/>");
    EXPECT_THROW(LangUtils::StringFromBase64("<root/>"), Quenzal::Utils::FormatError);
}

// Each bad byte gets its own U+FFFD: the overlong pair gives two and the three-byte surrogate
// gives three.
TEST(TextEncodingTest, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(TextEncoding::SanitizeUtf8("ok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(TextEncoding::SanitizeUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(TextEncoding::SanitizeUtf8("\xC3"), "\xEF\xBF\xBD");                    // cut short
    EXPECT_EQ(TextEncoding::SanitizeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");    // overlong
    EXPECT_EQ(TextEncoding::SanitizeUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
    EXPECT_EQ(LangUtils::StringFromBytes(std::vector<std::uint8_t>{0x41, 0x80}), "A\xEF\xBF\xBD");
}

// Long runs of ASCII are scanned in words: a bad byte is found at any offset
// within or after them, and a valid text (U+FFFD itself included) is kept.
TEST(TextEncodingTest, ABadByteIsFoundAtEveryOffsetOfALongText) {
    const std::string valid = std::string(37, 'x') + "\xC3\xA9\xEF\xBF\xBD" + std::string(20, 'y');
    EXPECT_EQ(TextEncoding::SanitizeUtf8(valid), valid);
    for (std::size_t at = 0; at <= valid.size(); ++at) {
        // The two characters fill bytes 37 to 41, so 37 and 42 still test the edges. A byte put
        // inside a character would break it and add further replacements.
        if (at > 37 && at < 42) continue;  // inside the two multi-byte characters
        std::string broken = valid;
        broken.insert(at, "\xFF");
        std::string expected = valid;
        expected.insert(at, "\xEF\xBF\xBD");
        EXPECT_EQ(TextEncoding::SanitizeUtf8(broken), expected) << at;
    }
}

// The sv suffix keeps the zero bytes, which would end a plain C string. FF FE 00 00 begins like
// the UTF-16 mark FF FE, so the longer UTF-32 mark has to be tried first.
TEST(TextEncodingTest, FilesAreDecodedByTheirByteOrderMark) {
    using namespace std::string_view_literals;
    EXPECT_EQ(TextEncoding::DecodeWithByteOrderMark("\xEF\xBB\xBF<a/>"sv), "<a/>");
    EXPECT_EQ(TextEncoding::DecodeWithByteOrderMark("\xFF\xFE<\0a\0/\0>\0"sv), "<a/>");
    EXPECT_EQ(TextEncoding::DecodeWithByteOrderMark("\xFE\xFF\0<\0\xE9"sv), "<\xC3\xA9");
    EXPECT_EQ(TextEncoding::DecodeWithByteOrderMark("\xFF\xFE\0\0<\0\0\0"sv), "<");
    EXPECT_EQ(TextEncoding::DecodeWithByteOrderMark("\xFF\xFE\x3D\xD8\x00\xDE"sv), "\xF0\x9F\x98\x80");
    EXPECT_EQ(TextEncoding::DecodeWithByteOrderMark("<a/>"sv), "<a/>");
}

}  // namespace

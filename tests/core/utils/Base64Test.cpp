/*
 * Checks Base64 encoding against known texts, decoding against valid and malformed ones, and then
 * both together over each byte value.
 */
#include "core/utils/Base64.h"

#include <gtest/gtest.h>

namespace {

namespace Base64 = Quenzal::Utils::Base64;

// Keeps failure apart from an empty result: "" decodes to an empty string, malformed text to
// nullopt.
std::optional<std::string> DecodeText(std::string_view text) {
    auto bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

TEST(Base64Test, EncodesWithPaddingAndNoLineBreaks) {
    EXPECT_EQ(Base64::Encode(""), "");
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64::Encode("foo"), "Zm9v");
    // 100 bytes encode to 136 characters, well past the 76 at which MIME encoders break lines.
    EXPECT_EQ(Base64::Encode(std::string(100, 'x')).find('\n'), std::string::npos);
}

// Padding must complete the last group of four and end the text, so "Zg" and "Zg==Zg==" both fail.
TEST(Base64Test, DecodesStrictlyAndSkipsBlanks) {
    const struct {
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {"Zm9v", "foo"},         {" Zm\r\n9v\t", "foo"},   {"Zg==", "f"},           {"Zm8=", "fo"},
        {"", ""},                {"Zg=", std::nullopt},    {"Zg", std::nullopt},    {"Z===", std::nullopt},
        {"Zm=v", std::nullopt},  {"Zg==Zg==", std::nullopt}, {"Zm9v!", std::nullopt}, {"<root/>", std::nullopt},
        {"Zm9-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeText(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Base64Test, EveryByteSurvivesTheRoundTrip) {
    std::vector<std::uint8_t> all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

}  // namespace

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Engine {

// A piece of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Colour tags in a label's text: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or
// "<color=red>" (a few colour names) up to "</color>"; tags nest. Anything
// else in angle brackets, and a tag that does not read, is plain text.
namespace RichText {

// The text split into runs of one colour, `base` outside the tags.
std::vector<TextRun> Parse(std::string_view text, Color base);
// The characters shown (UTF-8 code points), tags left out.
int CharacterCount(std::string_view text);
int CodePoints(std::string_view plainText);
// The runs cut after `count` shown characters.
std::vector<TextRun> Truncate(std::vector<TextRun> runs, int count);
std::optional<Color> ParseColor(std::string_view value);

}  // namespace RichText
}  // namespace Engine

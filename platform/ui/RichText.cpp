/*
 * Turns colour-tagged text into runs and counts or cuts those runs by shown character. Parse scans
 * once, keeping a stack of the open colours whose top applies to the text being read.
 * CharacterCount parses too, so it skips exactly the tags that Parse accepts, and Truncate works
 * on the finished runs.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <utility>

namespace Engine::RichText {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// UTF-8 marks every byte after a character's first with the top bits 10, so counting the other
// bytes counts code points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays there when only six digits are given; "FF0000" yields 1, 0, 0,
    // 1.
    std::array<float, 4> channel{1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", {1, 1, 1, 1}},  {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},  {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    };
    for (auto& [name, color] : kNamed)
        if (name == value) return color;
    return std::nullopt;
}

std::vector<TextRun> Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    // Text in the same colour as the last run joins it, so neighbouring runs always differ in
    // colour and none is empty.
    auto add = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (runs.empty() || !(runs.back().color == colors.back()))
            runs.push_back({std::string(piece), colors.back()});
        else
            runs.back().text += piece;
    };
    std::size_t plain = 0;  // start of text not yet added
    for (std::size_t i = 0; i < text.size();) {
        // The base colour is never popped, so colors.back() stays valid; a closing tag with
        // nothing open remains plain text.
        if (text.compare(i, kClose.size(), kClose) == 0 && colors.size() > 1) {
            add(text.substr(plain, i - plain));
            colors.pop_back();
            i = plain = i + kClose.size();
            continue;
        }
        if (text.compare(i, kOpen.size(), kOpen) == 0) {
            auto end = text.find('>', i);
            auto color = end == std::string_view::npos
                             ? std::nullopt
                             : ParseColor(text.substr(i + kOpen.size(), end - i - kOpen.size()));
            // A tag that does not read leaves `plain` where it was, and the scan goes on one byte
            // later, so its characters are kept as text.
            if (color) {
                add(text.substr(plain, i - plain));
                colors.push_back(*color);
                i = plain = end + 1;
                continue;
            }
        }
        ++i;
    }
    // The tail takes the colour still on top, so an unclosed tag colours everything to the end.
    add(text.substr(plain));
    return runs;
}

int CodePoints(std::string_view plainText) {
    int count = 0;
    for (char c : plainText) count += !IsContinuationByte(c);
    return count;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (const auto& run : Parse(text, Color::White())) count += CodePoints(run.text);
    return count;
}

// Cuts fall only between code points: runs "Hi" and "you" with a count of 3 become "Hi" and "y". A
// count of zero or less keeps nothing.
std::vector<TextRun> Truncate(std::vector<TextRun> runs, int count) {
    std::vector<TextRun> kept;
    for (auto& run : runs) {
        if (count <= 0) break;
        std::size_t cut = 0;
        while (cut < run.text.size() && count > 0) {
            ++cut;
            while (cut < run.text.size() && IsContinuationByte(run.text[cut])) ++cut;
            --count;
        }
        run.text.resize(cut);
        kept.push_back(std::move(run));
    }
    return kept;
}

}  // namespace Engine::RichText

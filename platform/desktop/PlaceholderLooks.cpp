/*
 * Turns the JSON table of looks into shape and plate records and matches sprite names against
 * them. Parse checks the table's outer form, then the lists are read in order and appended, since
 * order decides which word wins. The small readers return an empty optional for a bad field; their
 * caller logs the whole look and skips it, so one bad look does not cost the others. Words and the
 * tinted prefix are lower-cased on reading and DrawsItsName lower-cases the name, so Holds can
 * compare plain bytes.
 */
#include "platform/desktop/PlaceholderLooks.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Debug.h"
#include "platform/desktop/PlaceholderArt.h"

namespace Engine::Desktop {

namespace {

using Json = nlohmann::json;

std::optional<Rgb> Colour(const Json& look, const char* key = "colour") {
    const auto found = look.find(key);
    // The end test must come first, as the others dereference the iterator. [1, 0.5, 0] reads,
    // while [1, 0] gives none.
    if (found == look.end() || !found->is_array() || found->size() != 3) return std::nullopt;
    for (const Json& channel : *found)
        if (!channel.is_number()) return std::nullopt;
    return Rgb{(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

// Names are matched in lower case.
std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which
    // non-ASCII bytes are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<std::string> Word(const Json& look) {
    const auto found = look.find("word");
    // An empty word is refused because find would report it in every name, and the look would then
    // match all sprites.
    if (found == look.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return Lower(found->get<std::string>());
}

void LogLeftOut(const Json& look, std::string_view why) {
    Debug::LogError("Placeholder looks: the look " + look.dump() + " " + std::string(why) + "; it is left out");
}

constexpr std::pair<const char*, ShapePart::Kind> kPartKinds[] = {
    {"circle", ShapePart::Kind::Circle}, {"box", ShapePart::Kind::Box},         {"bar", ShapePart::Kind::Bar},
    {"ring", ShapePart::Kind::Ring},     {"polygon", ShapePart::Kind::Polygon},
};

// {kind: [numbers]} with "cut" maybe.
std::optional<ShapePart> Part(const Json& part) {
    if (!part.is_object()) return std::nullopt;
    const Json cut = part.value("cut", Json(false));
    // The size check leaves room for one kind only: {"circle": [...], "cut": true} has the two
    // keys expected, but {"box": [...], "bar": [...]} has two where one is expected and is
    // refused.
    if (!cut.is_boolean() || part.size() != (part.contains("cut") ? 2u : 1u)) return std::nullopt;
    for (const auto& [name, kind] : kPartKinds) {
        const auto numbers = part.find(name);
        if (numbers == part.end()) continue;
        if (!numbers->is_array()) return std::nullopt;
        ShapePart read{kind, {}, cut.get<bool>()};
        for (const Json& number : *numbers) {
            if (!number.is_number()) return std::nullopt;
            read.numbers.push_back(number.get<float>());
        }
        // Only the count is checked here; ShapePart::Distance later indexes the numbers without
        // looking at it.
        return read.IsWhole() ? std::optional(read) : std::nullopt;
    }
    return std::nullopt;
}

// None when a part does not read or none adds.
std::optional<std::vector<ShapePart>> Parts(const Json& parts) {
    if (!parts.is_array()) return std::nullopt;
    std::vector<ShapePart> read;
    for (const Json& part : parts) {
        auto one = Part(part);
        if (!one) return std::nullopt;
        read.push_back(std::move(*one));
    }
    // none_of is also true for an empty list, so "parts": [] is refused like a list that only
    // cuts.
    if (std::none_of(read.begin(), read.end(), [](const ShapePart& p) { return !p.cut; })) return std::nullopt;
    return read;
}

void ReadShape(const Json& look, PlaceholderLooks& looks) {
    const auto word = Word(look);
    const auto colour = Colour(look);
    const bool hasRim = look.contains("rim");
    // A missing and an unreadable rim both come back empty; hasRim tells them apart, so the first
    // is accepted and the second drops the look.
    const auto rim = hasRim ? Colour(look, "rim") : std::nullopt;
    const auto shape = look.find("shape");
    const auto parts = look.find("parts");
    // True when exactly one of the two keys is there; both or neither makes the sides equal.
    const bool oneShape = (shape == look.end()) != (parts == look.end());
    if (!word || !colour || (hasRim && !rim) || !oneShape) return LogLeftOut(look, "does not read");
    if (parts != look.end()) {
        auto read = Parts(*parts);
        if (!read) return LogLeftOut(look, "has parts that do not read");
        return looks.shapes.push_back({*word, {}, *colour, std::move(*read), rim});
    }
    if (!shape->is_string()) return LogLeftOut(look, "does not read");
    // Unlike the word, the shape's name is matched as written, without lower-casing.
    if (!PlaceholderArt::HasShape(shape->get<std::string>())) return LogLeftOut(look, "names no shape the desktop draws");
    looks.shapes.push_back({*word, shape->get<std::string>(), *colour, {}, rim});
}

void ReadShapes(const Json& shapes, PlaceholderLooks& looks) {
    for (const Json& look : shapes) {
        if (look.is_object()) ReadShape(look, looks);
        else LogLeftOut(look, "does not read");
    }
}

void ReadPlates(const Json& plates, PlaceholderLooks& looks) {
    for (const Json& look : plates) {
        const auto word = look.is_object() ? Word(look) : std::nullopt;
        const auto colour = look.is_object() ? Colour(look) : std::nullopt;
        if (!word || !colour) LogLeftOut(look, "does not read");
        else looks.plates.push_back({*word, *colour});
    }
}

}  // namespace

bool PlaceholderLooks::Holds(std::string_view name, std::string_view word) {
    // With "tree$", "oak_tree" matches and "tree_oak" does not; plain "tree" matches both.
    if (word.ends_with('$')) return name.ends_with(word.substr(0, word.size() - 1));
    return name.find(word) != std::string_view::npos;
}

bool PlaceholderLooks::DrawsItsName(std::string_view name) const {
    const std::string lower = Lower(std::string(name));
    // The empty test is needed because every string starts with an empty prefix.
    const bool tinted = !tintedPrefix.empty() && lower.starts_with(tintedPrefix);
    const auto holds = [&](const auto& look) { return Holds(lower, look.word); };
    // The word itself must carry the prefix: with the prefix "tint/", the name "tint/tree" is
    // matched by the word "tint/tree" but not by "tree".
    const auto tintedShape = [&](const ShapeLook& look) { return look.word.starts_with(tintedPrefix) && holds(look); };
    if (tinted) return std::none_of(shapes.begin(), shapes.end(), tintedShape);
    return std::none_of(shapes.begin(), shapes.end(), holds) && std::none_of(plates.begin(), plates.end(), holds);
}

PlaceholderLooks PlaceholderLooks::Parse(std::string_view json) {
    // With exceptions turned off, bad JSON gives a discarded value, which is_object below turns
    // down.
    const Json table = Json::parse(json, nullptr, false);
    // is_object has to come first, since value throws on anything else. A missing key yields null
    // and fails its type test, so the lookups by key further down find all three.
    const bool reads = table.is_object() && table.value("shapes", Json()).is_array() &&
                       table.value("plates", Json()).is_array() && table.value("tinted", Json()).is_string();
    if (!reads) {
        Debug::LogError("Placeholder looks: the table is missing or does not read; every sprite shows its name");
        return {};
    }
    PlaceholderLooks looks;
    ReadShapes(table["shapes"], looks);
    ReadPlates(table["plates"], looks);
    looks.tintedPrefix = Lower(table["tinted"].get<std::string>());
    return looks;
}

}  // namespace Engine::Desktop

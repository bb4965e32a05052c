#include "platform/desktop/PlaceholderLooks.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Debug.h"
#include "platform/desktop/PlaceholderArt.h"

namespace Engine::Desktop {

namespace {

using Json = nlohmann::json;

std::optional<Rgb> Colour(const Json& look) {
    const auto found = look.find("colour");
    if (found == look.end() || !found->is_array() || found->size() != 3) return std::nullopt;
    for (const Json& channel : *found)
        if (!channel.is_number()) return std::nullopt;
    return Rgb{(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

// Names are matched in lower case.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<std::string> Word(const Json& look) {
    const auto found = look.find("word");
    if (found == look.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return Lower(found->get<std::string>());
}

void LogLeftOut(const Json& look, std::string_view why) {
    Debug::LogError("Placeholder looks: the look " + look.dump() + " " + std::string(why) + "; it is left out");
}

void ReadShapes(const Json& shapes, PlaceholderLooks& looks) {
    for (const Json& look : shapes) {
        const auto word = look.is_object() ? Word(look) : std::nullopt;
        const auto colour = look.is_object() ? Colour(look) : std::nullopt;
        const auto shape = look.is_object() ? look.find("shape") : look.end();
        if (!word || !colour || shape == look.end() || !shape->is_string()) LogLeftOut(look, "does not read");
        else if (!PlaceholderArt::HasShape(shape->get<std::string>())) LogLeftOut(look, "names no shape the desktop draws");
        else looks.shapes.push_back({*word, shape->get<std::string>(), *colour});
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

PlaceholderLooks PlaceholderLooks::Parse(std::string_view json) {
    const Json table = Json::parse(json, nullptr, false);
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

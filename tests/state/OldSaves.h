#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

// Hand-written saves of older builds, and the whole-element comparison the
// migration tests make after loading them.
namespace StateTesting {

// A save written by the build of that version, with these elements.
inline std::string OldSave(int version, const std::string& body) {
    return "<root client=\"2000001\" version=\"1\" state_version=\"" + std::to_string(version) + "\">" + body +
           "</root>";
}

// Level records: every id with its state name, on map_01 with 3 stars.
inline std::string Levels(const std::vector<std::pair<const char*, const char*>>& levels, int stars = 3) {
    std::string text = "<progress>";
    for (const auto& [id, state] : levels)
        text += std::string("<levels_progress id=\"") + id + "\" state=\"" + state + "\" play_attempts=\"1\"/>";
    return text + "<player_progress current_map_id=\"map_01\"><crystals id=\"map_01\" value=\"" +
           std::to_string(stars) + "\"/></player_progress></progress>";
}

// The element as one line of text, for whole comparisons.
inline std::string Text(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}
inline std::string Text(const std::string& xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    return Text(document.document_element());
}

}  // namespace StateTesting

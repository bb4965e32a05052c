#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/Files.h"
#include "state/GameState.h"

// Save files of the test's data folder, written and read as plain text.
namespace StateTesting {

inline std::string SaveText(const std::string& body, const std::string& client = "2000001") {
    return "<root client=\"" + client + "\" version=\"1\" state_version=\"3140000\">" + body + "</root>";
}

// The game state's saves still on their way are written first.
inline void FlushSaves() {
    if (auto* state = Quenzal::State::GameState::Instance()) state->FlushSaves();
}

// Both saves gone, as before a new profile's first start.
inline void DeleteSaves() {
    FlushSaves();
    Quenzal::State::GameState::DeleteSaveFiles(Quenzal::State::SaveDocument::Global);
    Quenzal::State::GameState::DeleteSaveFiles(Quenzal::State::SaveDocument::Local);
}

inline void WriteFile(const std::string& name, const std::string& text) {
    FlushSaves();
    Engine::Files::WriteAllText(name, text);
}

inline std::string ReadFile(const std::string& name) {
    FlushSaves();
    return Engine::Files::ReadAllText(name);
}

// The parsed file; an empty document when it cannot be read.
inline pugi::xml_document ReadXml(const std::string& name) {
    pugi::xml_document document;
    FlushSaves();
    if (Engine::Files::Exists(name)) document.load_string(ReadFile(name).c_str());
    return document;
}

// The names of the root's child elements, in order.
inline std::vector<std::string> ChildNames(const pugi::xml_node& root) {
    std::vector<std::string> names;
    for (pugi::xml_node child : root.children()) names.emplace_back(child.name());
    return names;
}

}  // namespace StateTesting

/*
 * Keeps the layers by id beside an index from name to id, and lets free functions reach the table
 * of the current runtime. Define rebuilds both maps together, so an id obtained before it may
 * stand for another layer afterwards. IdOf falls back to the default id for an unknown name, while
 * lookups by id answer quietly with 0 or an empty string.
 */
#include "platform/render/SortingLayers.h"

#include "platform/Debug.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/render/DrawnChanges.h"
#include "platform/render/SortingLayerTable.h"

namespace Engine {

SortingLayerTable::SortingLayerTable() { Define({}, {}); }

void SortingLayerTable::Define(const std::vector<std::string>& below, const std::vector<std::string>& above) {
    layers_ = {{SortingLayers::kDefaultId, {"Default", 0}}};
    ids_ = {{"Default", SortingLayers::kDefaultId}};
    // A name that is still missing after the redefinition gets logged once more.
    reported_.clear();
    int id = 1;
    // A repeated name, "Default" included, uses up no id but still takes its place in the values:
    // A, A, B above give A id 1 and value 1, B id 2 and value 3.
    const auto add = [&](const std::string& name, int value) {
        if (ids_.contains(name)) return Debug::LogError("SortingLayers: the layer \"" + name + "\" is named twice");
        layers_[id] = {name, value};
        ids_[name] = id++;
    };
    // The size is cast before subtracting to keep the result signed: two names get -2 and -1.
    for (std::size_t i = 0; i < below.size(); ++i) add(below[i], static_cast<int>(i) - static_cast<int>(below.size()));
    for (std::size_t i = 0; i < above.size(); ++i) add(above[i], static_cast<int>(i) + 1);
    DrawnChanges::Mark();
}

int SortingLayerTable::IdOf(const std::string& name) {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    if (reported_.insert(name).second) Debug::LogError("SortingLayers: no layer \"" + name + "\"; \"Default\" is used");
    return SortingLayers::kDefaultId;
}

int SortingLayerTable::ValueOf(int id) const {
    auto it = layers_.find(id);
    return it == layers_.end() ? 0 : it->second.value;
}

std::string SortingLayerTable::NameOf(int id) const {
    auto it = layers_.find(id);
    return it == layers_.end() ? std::string() : it->second.name;
}

namespace SortingLayers {
namespace {
SortingLayerTable& Table() { return Runtime::Current().impl().presentation.sortingLayers; }
}  // namespace

void Define(const std::vector<std::string>& below, const std::vector<std::string>& above) { Table().Define(below, above); }
int IdOf(const std::string& name) { return Table().IdOf(name); }
int ValueOf(int id) { return Table().ValueOf(id); }
int ValueOf(const std::string& name) { return Table().ValueOf(Table().IdOf(name)); }
std::string NameOf(int id) { return Table().NameOf(id); }
bool Exists(const std::string& name) { return Table().Exists(name); }

}  // namespace SortingLayers
}  // namespace Engine

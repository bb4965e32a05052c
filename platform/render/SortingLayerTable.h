#pragma once
// The sorting layers of one Runtime, for the engine's own files only.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class SortingLayerTable {
public:
    SortingLayerTable();
    void Define(const std::vector<std::string>& below, const std::vector<std::string>& above);
    int IdOf(const std::string& name);
    int ValueOf(int id) const;
    std::string NameOf(int id) const;
    bool Exists(const std::string& name) const { return ids_.contains(name); }

private:
    struct Layer {
        std::string name;
        int value;
    };
    std::map<int, Layer> layers_;
    std::map<std::string, int, std::less<>> ids_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace Engine

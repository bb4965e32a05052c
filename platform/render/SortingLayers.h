#pragma once
#include <string>
#include <vector>

// The sorting layers renderers draw in: each has an id, a name and a value;
// layers of a higher value draw above those of a lower one, whatever the
// orders inside them. The layer "Default" (id 0, value 0) always exists.
namespace Engine::SortingLayers {

inline constexpr int kDefaultId = 0;

// Replaces the layers above "Default" with these, bottom first: the n-th
// layer below "Default" gets value -n, the n-th above gets value n. Ids are
// handed out in the order given, from 1.
void Define(const std::vector<std::string>& below, const std::vector<std::string>& above);
// The id of a layer; an unknown name is logged once and gives "Default".
int IdOf(const std::string& name);
// The value of a layer; an unknown id counts as "Default" (0).
int ValueOf(int id);
int ValueOf(const std::string& name);
std::string NameOf(int id);  // "" for an unknown id
bool Exists(const std::string& name);

}  // namespace Engine::SortingLayers

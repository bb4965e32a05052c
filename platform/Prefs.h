#pragma once
#include <functional>
#include <string>

namespace Engine {

// Key-value preference store of the running engine, kept in "prefs.json" in
// its persistent data folder. Values are held in memory; Save writes them,
// and only when one changed since the last write (the game saves on quit and
// wherever a preference must reach the disk at once). An absent key, or one
// holding another type, reads as the default, the latter logged as an error
// naming the key and the value. A restart (a new Runtime on the
// same folder) reads the file afresh; a file that cannot be read, or is larger
// than 1 MB, is logged and the defaults are kept.
namespace Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
// As GetInt, and a stored value outside [min, max] is logged the same way and
// reads as the default.
int GetInt(const std::string& key, int defaultValue, int min, int max);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float defaultValue = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
bool Save();

// Hands every later write of the file (its name and its whole text) to
// `write`, a writer off the main thread, in place of writing it here; Save
// then is true once handed over. An empty function writes here again.
void SetWriter(std::function<void(const std::string& fileName, std::string text)> write);

}  // namespace Prefs
}  // namespace Engine

#pragma once
#include <string>

namespace Engine {

// Key-value preference store kept in "prefs.json" in the persistent data
// folder. Values are held in memory; Save writes them (the game saves on
// quit and wherever a Part asks for a flush). An absent key, or one holding
// another type, reads as the default.
namespace Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float defaultValue = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
bool Save();
// Drops the in-memory values and reads the file again (as a restart would).
void Reload();

}  // namespace Prefs
}  // namespace Engine

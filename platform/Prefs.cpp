/*
 * Forwards each preference call to the store owned by the current runtime. The store is looked up
 * on every call, so after a restart the calls reach the new runtime's store. Unlike the input
 * functions, these do not test whether an engine exists, so a runtime must be running first.
 */
#include "platform/Prefs.h"

#include "platform/internal/PrefsStore.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Prefs {
namespace {

PrefsStore& Store() { return Runtime::Current().impl().prefs; }

}  // namespace

// The type of the default selects the store's int reading here, as a float or string default does
// in the getters below.
int GetInt(const std::string& key, int defaultValue) { return Store().Get(key, defaultValue); }
int GetInt(const std::string& key, int defaultValue, int min, int max) {
    return Store().GetInRange(key, defaultValue, min, max);
}
void SetInt(const std::string& key, int value) { Store().Set(key, value); }
float GetFloat(const std::string& key, float defaultValue) { return Store().Get(key, defaultValue); }
void SetFloat(const std::string& key, float value) { Store().Set(key, value); }
std::string GetString(const std::string& key, const std::string& defaultValue) { return Store().Get(key, defaultValue); }
void SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

bool HasKey(const std::string& key) { return Store().Has(key); }
void DeleteKey(const std::string& key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }
bool Save() { return Store().Save(); }
void SetWriter(std::function<void(const std::string& fileName, std::string text)> write) {
    Store().SetWriter(std::move(write));
}

}  // namespace Engine::Prefs

#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/SystemLanguage.h"

namespace Quenzal::State {

// The texts of one language by key. A table resource
// "Localization/Localization<Language>" holds the element "Texts"; below it
// elements nest to any depth, and an element's key is the chain of element
// names from the child of "Texts" down to it, joined by "/". An element
// whose attribute "text" is not empty gives its key that text:
//
//   <Texts><level><leave_window><message text="Leave?"/></leave_window></level></Texts>
//
// defines exactly one key, "level/leave_window/message". Keys are exact.
class LocaleTable {
public:
    // Refills the table from the language's resource. A later duplicate key
    // wins (and is logged). A missing, empty or malformed resource raises
    // std::runtime_error and leaves the table as it was; a document without
    // "Texts" leaves it empty.
    void Load(Engine::SystemLanguage language);

    // The text of the key, or null.
    const std::string* Find(const std::string& key) const;
    bool Empty() const { return texts_.empty(); }
    std::size_t Size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace Quenzal::State

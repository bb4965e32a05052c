#pragma once
#include <string>

#include "common/PriceInfo.h"

namespace Velmoran::State {

// The three figures the save-conflict window shows for each side.
struct StateMainValues {
    int Stars = 0;               // stars on the save's current map
    Common::PriceInfo Balance;   // both currencies; the hard one shows as gold
    int LevelIndex = 0;          // 1-based number of the save's active level

    // "Stars:{0} Gold:{1} LevelIndex:{2}".
    std::string ToString() const;

    // From the live progress, balance and map controllers.
    static StateMainValues FromCurrentState();
    // From a save document's text, read with this client's level order.
    // Not a document, or no "root": all zero. A record that cannot be read
    // throws.
    static StateMainValues FromXmlString(const std::string& text);
    // FromXmlString; a failure is logged and gives false.
    static bool TryParse(const std::string& text, StateMainValues& values);
};

}  // namespace Velmoran::State

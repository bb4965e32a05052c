#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// The piggy bank (element "piggy_bank" of "common").
struct PiggyBankInfo {

    PiggyBankInfo& Load(pugi::xml_node element);
    static PiggyBankInfo FromNode(pugi::xml_node element) { return PiggyBankInfo{}.Load(element); }
};

}  // namespace Velmoran::State

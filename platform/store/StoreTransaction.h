#pragma once
#include <string>

namespace Engine {

// One paid purchase as the store reports it: its store-wide unique id, the
// product and the receipt that proves it (JSON; the game checks it through
// its receipt validator and never logs it).
struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    std::string receipt;
};

}  // namespace Engine

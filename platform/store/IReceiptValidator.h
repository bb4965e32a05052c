#pragma once
#include "platform/store/StoreTransaction.h"

namespace Engine {

// Checks that a transaction's receipt was issued by the store for exactly
// that transaction and product. A store with a server check plugs it in here.
class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    virtual bool Validate(const StoreTransaction& transaction) const = 0;
};

}  // namespace Engine

#pragma once
#include "events/HandlerBase.h"

namespace Quenzal::Events {

// The subscriber list of payload type T.
template <class T>
class Handler final : public HandlerBase {
public:
    // Calls every listed action that is not pending removal, in subscription
    // order, each with its own copy of `arg`. A nested dispatch of the same
    // type walks the whole list again; the outer walk then goes on where it
    // was. An exception from an action ends the dispatch and reaches the
    // caller; pending removals then wait for the next clean-up.
    void Fire(const T& arg) { Dispatch(&arg); }
};

}  // namespace Quenzal::Events

#pragma once
#include "state/links/Outlet.h"

namespace Velmoran::State {

// Binds one implementation to Outlet<I> for the binding's life, and takes it
// away again at the end unless the outlet holds another one by then.
template <class I>
class OutletBinding {
public:
    explicit OutletBinding(I& implementation) : implementation_(&implementation) { Outlet<I>::Set(implementation_); }
    ~OutletBinding() {
        if (Outlet<I>::Get() == implementation_) Outlet<I>::Set(nullptr);
    }
    OutletBinding(const OutletBinding&) = delete;
    OutletBinding& operator=(const OutletBinding&) = delete;

private:
    I* implementation_;
};

}  // namespace Velmoran::State

#pragma once

namespace Quenzal::Utils {

// Lets the containers of every component type share one map in the pool.
class PoolContainerBase {
public:
    virtual ~PoolContainerBase() = default;
};

}  // namespace Quenzal::Utils

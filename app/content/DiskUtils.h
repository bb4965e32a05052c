#pragma once
#include <cstdint>

namespace Quenzal::Utils {

// Free and total internal storage, as the phone builds' disk support class
// reports it. Without that class (every desktop build) the amounts are
// unknown and read as all bits set, so an unknown amount is always enough.
class DiskUtils {
public:
    static constexpr std::uint64_t Unknown = ~std::uint64_t{0};

    static std::uint64_t CheckAvailableSpace();
    static std::uint64_t CheckTotalSpace();
    static std::uint64_t CheckBusySpace();  // total minus available
};

}  // namespace Quenzal::Utils

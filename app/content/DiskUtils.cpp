/*
 * Reports both storage amounts as Unknown, which makes the busy amount, their difference, 0.
 */
#include "app/content/DiskUtils.h"

namespace Quenzal::Utils {

std::uint64_t DiskUtils::CheckAvailableSpace() { return Unknown; }
std::uint64_t DiskUtils::CheckTotalSpace() { return Unknown; }
std::uint64_t DiskUtils::CheckBusySpace() { return CheckTotalSpace() - CheckAvailableSpace(); }

}  // namespace Quenzal::Utils

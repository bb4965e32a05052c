/*
 * Carries the needed and available bytes of a disk check, either as a plain result or inside an
 * exception for a failed download.
 */
#pragma once
#include <cstdint>
#include <stdexcept>

namespace Quenzal::Utils {

struct CheckDiskSpaceResult {
    std::uint64_t NeededBytes = 0;
    std::uint64_t AvailableBytes = 0;

    // Strictly: equal amounts are not enough.
    bool IsEnough() const { return NeededBytes < AvailableBytes; }
    // Whole megabytes needed, at least 1.
    std::uint64_t NeededMegabytes() const {
        // The division rounds down: 1572864 bytes give 1, and 1000 bytes give 0, which is raised
        // to 1.
        const std::uint64_t mb = NeededBytes / 1048576;
        return mb < 1 ? 1 : mb;
    }
};

class CheckDiskSpaceException : public std::runtime_error {
public:
    explicit CheckDiskSpaceException(CheckDiskSpaceResult result)
        : std::runtime_error("Not enough disk space"), Result(result) {}
    const CheckDiskSpaceResult Result;
};

}  // namespace Quenzal::Utils

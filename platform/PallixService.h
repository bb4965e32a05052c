#pragma once
#include <cstdint>

namespace Pallix {

// Stand-in for the publisher's game-services SDK, as far as the game asks it
// for anything yet: its server time. The real service learns the time from
// its server some while after it starts; this one learns it when told so
// (SetServerTimeKnown) and then answers the engine's UTC clock, so tests
// script the server time through the virtual clock. Main thread only.
class PallixService {
public:
    static PallixService& getInstance();

    PallixService(const PallixService&) = delete;
    PallixService& operator=(const PallixService&) = delete;

    // Whole seconds since 1970-01-01 00:00 UTC, rounded down; 0 while the
    // service does not know the time.
    std::int64_t ServerTime() const;

    bool IsServerTimeKnown() const { return serverTimeKnown_; }
    void SetServerTimeKnown(bool known) { serverTimeKnown_ = known; }

    // Back to a service that does not know the time (between tests).
    void Reset() { serverTimeKnown_ = false; }

private:
    PallixService() = default;

    bool serverTimeKnown_ = false;
};

}  // namespace Pallix

#pragma once
#include <string>

namespace Pallix {

// Stand-in for the publisher SDK's own log: its lines go to the engine's
// log, tagged as the SDK's. Main thread only.
class PallixLog {
public:
    static PallixLog& getInstance();

    PallixLog(const PallixLog&) = delete;
    PallixLog& operator=(const PallixLog&) = delete;

    void addLog(const std::string& text);

private:
    PallixLog() = default;
};

}  // namespace Pallix

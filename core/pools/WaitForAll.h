#pragma once
#include <initializer_list>
#include <memory>
#include <ranges>
#include <vector>

#include "platform/Routine.h"

namespace Tovask::CommonCore {

// A wait for routines that lasts while any of its waits still waits:
//   co_await std::make_shared<WaitForAll>(std::initializer_list{fadeWait, soundWait});
// The waits are copied at construction; one added to the caller's list later
// is not seen. Empty entries count as finished, so an empty set ends the wait
// at the first test.
class WaitForAll : public Engine::CustomWait {
public:
    using Wait = std::shared_ptr<Engine::CustomWait>;

    WaitForAll(std::initializer_list<Wait> instructions) : _instructions(instructions) {}
    template <std::ranges::input_range Waits>
    explicit WaitForAll(const Waits& instructions)
        : _instructions(std::ranges::begin(instructions), std::ranges::end(instructions)) {}

    bool KeepWaiting() override;

private:
    std::vector<Wait> _instructions;
};

}  // namespace Tovask::CommonCore

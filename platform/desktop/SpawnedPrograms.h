#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine::Desktop {

// Starts helper programs (a browser opener, a notifier) without a shell:
// the program is looked up on PATH and every argument is passed as one argv
// element, whatever it holds. Finished ones are reaped at the next start and
// when this goes away.
class SpawnedPrograms {
public:
    SpawnedPrograms() = default;
    ~SpawnedPrograms();
    SpawnedPrograms(const SpawnedPrograms&) = delete;
    SpawnedPrograms& operator=(const SpawnedPrograms&) = delete;

    // False when the program could not be started.
    bool Start(const std::vector<std::string>& argv);
    // Whether the program is an executable file on PATH.
    static bool IsOnPath(const std::string& program);

private:
    void Reap();

    std::vector<pid_t> running_;
};

}  // namespace Engine::Desktop

/*
 * Launches programs through posix_spawnp and keeps their process ids until they can be collected.
 * Start and the destructor both call Reap, which does not wait, so a program may outlive this
 * object.
 */
#include "platform/desktop/SpawnedPrograms.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace Engine::Desktop {

SpawnedPrograms::~SpawnedPrograms() { Reap(); }

bool SpawnedPrograms::Start(const std::vector<std::string>& argv) {
    Reap();
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the spawn call; the list must end in a
    // null.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    running_.push_back(pid);
    return true;
}

bool SpawnedPrograms::IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.find('/') != std::string::npos) return false;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

void SpawnedPrograms::Reap() {
    // waitpid gives 0 while the program still runs; a collected id or an error drops the entry.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace Engine::Desktop

// Arbitrary bytes as the whole save document through the game state's load:
// every controller reads its element by the save rules, the start-up passes
// save the repaired state, and a frame runs on it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/Files.h"
#include "platform/Runtime.h"
#include "state/GameState.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"

namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// One per process, so that runs side by side never share their saves;
// made before the engine, so removed after it at exit.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("velmoran-fuzz-save-" + std::to_string(::getpid()));
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& DataFolder() {
    static const Folder folder;
    return folder.path;
}

Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    options.dataFolder = DataFolder();
    options.contentRoot = std::filesystem::path(VELMORAN_SOURCE_DIR) / "content";
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::Runtime runtime(Options());
    // Each input alone: no backup or local save of an earlier one.
    std::filesystem::remove_all(DataFolder());
    Engine::Files::WriteAllText("save.xml", std::string(reinterpret_cast<const char*>(data), size));
    Container::TryCreate();
    Quenzal::State::GameState::Instance()->Update();
    // Ended here, so that none outlives the engine at exit.
    Container::Destroy();
    return 0;
}

/*
 * Runs the game binary through the shell in a throwaway data folder, edits the XML it reads and
 * saves, and talks to its window over X11. Run blocks until the game ends, so a test that needs
 * the window calls it on another thread and finds the window meanwhile. The window functions each
 * open and close their own display connection and take only the window's id, so they need no
 * GameProcess. SaveWithReplaced makes a save by a headless run first, while EditSaves works on
 * what is already there.
 */
#include "tests/game/GameProcess.h"

#include <pugixml.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

// Last: the X headers define names (None, Status) that clash with others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {

GameProcess::GameProcess() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-game-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so `pattern` holds the created
    // folder's path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    dataFolder_ = pattern;
}

GameProcess::~GameProcess() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(dataFolder_, ignored);
}

void GameProcess::GiveConsent() const {
    std::filesystem::create_directories(dataFolder_ / "velmoran");
    // The stream is a temporary, so the file is closed before a following Run starts the game.
    std::ofstream(dataFolder_ / "velmoran" / "prefs.json") << R"({"com.brelcore.gdpr.state": 1})";
}

GameRun GameProcess::Run(const std::string& arguments) const {
    const auto log = dataFolder_ / "game-output.txt";
    // A game that never quits is ended after three minutes, so a test fails instead of hanging.
    const std::string content = content_.empty() ? "" : "VELMORAN_CONTENT_DIR='" + content_.string() + "' ";
    // The quotes keep paths with spaces whole, while `arguments` stays bare so that the shell
    // splits it into words.
    const std::string command = content + "XDG_DATA_HOME='" + dataFolder_.string() + "' timeout -k 5 180 '" VELMORAN_GAME_BINARY "' " + arguments +
                                " >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ostringstream output;
    output << std::ifstream(log).rdbuf();
    // system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768 and
    // is unpacked to 3 here.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.str()};
}

bool GameProcess::EditDefinitions(const std::function<void(pugi::xml_node root)>& edit) {
    const auto shipped = std::filesystem::path(VELMORAN_GAME_BINARY).parent_path() / "content";
    const auto copy = dataFolder_ / "content";
    std::error_code error;
    // Without an overwrite option a file already there is an error, so a second call after a
    // successful one returns false and keeps the first edit.
    std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive, error);
    const auto defs = copy / "Configs" / "Defs.xml";
    pugi::xml_document document;
    if (error || !document.load_file(defs.c_str())) return false;
    edit(document.child("root"));
    if (!document.save_file(defs.c_str())) return false;
    content_ = copy;
    return true;
}

unsigned long WaitForGameWindow() {
    FILE* search = popen("timeout 30 xdotool search --sync --onlyvisible --name '^Velmoran$' 2>/dev/null", "r");
    if (!search) return 0;
    unsigned long window = 0;
    // When the time runs out nothing is printed, the read fails and 0 is returned.
    if (std::fscanf(search, "%lu", &window) != 1) window = 0;
    pclose(search);
    return window;
}

// A window that went away (a close sent again, a size read as the game
// quits) draws a BadWindow error, which must not end the test run.
namespace {
int IgnoreXError(Display*, XErrorEvent*) { return 0; }
}  // namespace

std::pair<int, int> WindowSize(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {0, 0};
    // The handler belongs to the whole process, not to one display, so the earlier one is put back
    // afterwards.
    const auto previousHandler = XSetErrorHandler(IgnoreXError);
    XWindowAttributes attributes{};
    const bool read = XGetWindowAttributes(display, window, &attributes);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return read ? std::pair{attributes.width, attributes.height} : std::pair{0, 0};
}

void CloseWindow(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const auto previousHandler = XSetErrorHandler(IgnoreXError);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request. XSync delivers it and waits for its errors while they
    // are still ignored.
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
}

Rgb WindowPixel(unsigned long window, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    const auto previousHandler = XSetErrorHandler(IgnoreXError);
    Rgb colour;
    if (XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap)) {
        const unsigned long pixel = XGetPixel(image, 0, 0);
        // The shifts expect eight bits a channel with red highest: 0xFF8040 gives 255, 128, 64.
        colour = {static_cast<int>((pixel & image->red_mask) >> 16), static_cast<int>((pixel & image->green_mask) >> 8),
                  static_cast<int>(pixel & image->blue_mask)};
        XDestroyImage(image);
    }
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return colour;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

bool SaveWithReplaced(const GameProcess& game, const std::vector<std::pair<std::string, std::string>>& replacements) {
    if (game.Run("--headless --frames 120").exitCode != 0) return false;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    std::string text = ReadFile(save);
    for (const auto& [from, to] : replacements) {
        // Only the first match is replaced, and later pairs see earlier results: a to b, then b to
        // c, turns "a b" into "c b".
        const auto at = text.find(from);
        if (at == std::string::npos) return false;
        text.replace(at, from.size(), to);
    }
    std::ofstream(save) << text;
    return true;
}

bool SaveWithBoosters(const GameProcess& game, const std::string& boosters) {
    return SaveWithReplaced(game, {{R"(<boosters early_access="False" />)", boosters}});
}

bool EditSaves(const GameProcess& game, const std::function<void(pugi::xml_node root)>& edit) {
    for (const char* name : {"save.xml", "localSave.xml"}) {
        const auto file = game.DataFolder() / "velmoran" / name;
        pugi::xml_document document;
        // A save that is missing or does not parse is skipped, so true does not prove that `edit`
        // ran.
        if (!document.load_file(file.c_str())) continue;
        edit(document.child("root"));
        if (!document.save_file(file.c_str())) return false;
    }
    return true;
}

}  // namespace Testing

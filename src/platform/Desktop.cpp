/*
 * Serves the game's requests to the desktop through SDL, the C library and the window. A link that
 * won't open or a screenshot that can't be written is logged, and the game goes on.
 */
#include "platform/Desktop.h"

#include "platform/Sdl.h"
#include "platform/Window.h"

#include <ctime>
#include <fmt/format.h>

namespace platform {
namespace {

// Takes over text that SDL allocated and frees it on return. SDL ends these paths with a
// separator, so the parent of "/opt/game/" is "/opt/game", the same folder without it.
std::filesystem::path TakeFolder(char* text, const std::string& what) {
    const Handle<char, SDL_free> owned(Require(text, "cannot find " + what));
    return std::filesystem::path(owned.get()).parent_path();
}

} // namespace

std::filesystem::path UserDataFolder(const std::string& game) {
    return TakeFolder(SDL_GetPrefPath("", game.c_str()), "the data folder");
}

std::filesystem::path ProgramFolder() {
    return TakeFolder(SDL_GetBasePath(), "the program's folder");
}

void ShowFailure(const std::string& line) {
    // With the display open, SDL draws the box itself rather than call on another program.
    const bool display = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ombrekin", line.c_str(), nullptr);
    // SDL counts the starts of a subsystem, so only one that succeeded is undone.
    if (display)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::DateTime Desktop::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Shifts the count of seconds to local time: two hours east of UTC the offset is 7200, and
    // 12:00 UTC reads as 14:00.
    localtime_r(&now, &local);
    return engine::DateTime(std::chrono::seconds(now + local.tm_gmtoff));
}

void Desktop::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void Desktop::CaptureScreen(const std::string& path) {
    try {
        window_.SavePng(path);
    } catch (const std::runtime_error& error) {
        Log(error.what());
    }
}

void Desktop::ReleaseUnusedAssets() {
    window_.ReleaseUnusedPictures();
}

void Desktop::Log(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

} // namespace platform

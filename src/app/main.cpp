#include "app/Application.h"
#include "app/ConfigFile.h"
#include "platform/Desktop.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The line a start-up failure leaves on the terminal and in a message box.
int Fail(const std::exception& error, bool inBox) {
    const std::string line = std::string("ombrekin: ") + error.what();
    std::fprintf(stderr, "%s\n", line.c_str());
    if (inBox)
        platform::ShowFailure(line);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and sounds come and go in blocks of megabytes. Taking each from the system and giving it straight back
    // keeps them from piling up in the heaps of the threads that made them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    std::string configFile;
    std::string dataFolder;
    std::string turnLog;
    CLI::App options("Ombrekin, a turn-based fantasy role-playing game", "ombrekin");
    options.add_option("--config", configFile, "Settings in TOML; see ombrekin.example.toml")->type_name("FILE");
    options.add_option("--data-dir", dataFolder, "Where the saves are kept")->type_name("DIR");
    options.add_option("--turn-log", turnLog, "Writes how long each turn of the main loop takes")->type_name("FILE");
    options.set_version_flag("--version", "Ombrekin " OMBREKIN_VERSION);
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return options.exit(answered);
    } catch (const CLI::ParseError& wrong) {
        // Whoever typed the options reads the terminal.
        return Fail(wrong, false);
    }

    try {
        const ombrekin::Config config = configFile.empty() ? ombrekin::Config{} : ombrekin::ReadConfig(configFile);
        ombrekin::RunGame(config,
                          dataFolder.empty() ? platform::UserDataFolder("Ombrekin") : std::filesystem::path(dataFolder),
                          turnLog);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return Fail(error, true);
    }
}

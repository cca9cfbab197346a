/*
 * Loads the game's assets once and hands them to the four sheet writers in turn. An exception from
 * loading or writing ends the run with its message on stderr and a failure code.
 */
#include "Sheets.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    try {
        std::filesystem::path folder;
        std::filesystem::path assetFolder = OMBREKIN_ASSETS;

        CLI::App app("Writes contact sheets of all the game's pictures, as PNG files.");
        app.add_option("DIR", folder, "Where to write the sheets")->required();
        app.add_option("--assets", assetFolder, "The assets to draw")->check(CLI::ExistingDirectory);
        // Returns from main on its own after a bad argument or a request for help, before anything
        // is loaded.
        CLI11_PARSE(app, argc, argv);

        const engine::Assets assets = engine::Assets::Load(assetFolder);
        // The writers need an existing folder.
        std::filesystem::create_directories(folder);
        sheets::WriteLookSheets(assets, folder);
        sheets::WriteEffectSheets(assets, folder);
        sheets::WriteSpriteSheets(assets, folder);
        sheets::WriteTileSheets(assets, folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

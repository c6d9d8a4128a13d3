/*
 * Reads the command line and then does one of two jobs: it saves a contact sheet as a PNG file, or
 * it hands the assets to `update_assets` and lists the files that were stale. An exception from
 * either is printed and gives exit code 1, as does a stale asset under --check.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "paint/assets.h"
#include "paint/contact_sheet.h"

int main(int argc, char** argv) try {
    std::string art = "art";
    std::string assets = "assets";
    bool check = false;
    std::string sheet;
    int width = 1200;
    std::vector<std::string> filters;

    CLI::App app("Turns the letter grids of the art folder into the game's assets.");
    app.add_option("--art", art, "The folder of the palette and the recipes");
    app.add_option("--assets", assets, "The folder of the manifest and what it lists");
    app.add_flag("--check", check, "Write nothing, and fail if an asset is out of date");
    auto* sheet_option = app.add_option("--sheet", sheet, "Write this contact sheet instead");
    app.add_option("--width", width, "Of the contact sheet")->check(CLI::Range(64, 4096));
    // Filters only choose what a contact sheet shows, so they are refused without --sheet.
    app.add_option("filters", filters, "Show all frames of pictures with this in name or file")
        ->needs(sheet_option);
    // The macro returns from `main` after a bad command line and after --help, so the studio is
    // not even constructed then.
    CLI11_PARSE(app, argc, argv);

    paint::Studio studio(art);
    if (!sheet.empty()) {
        platform::save_png(paint::contact_sheet(studio, filters, width), sheet);
        return 0;
    }
    const auto stale =
        paint::update_assets(studio, assets, check ? paint::Mode::check : paint::Mode::write);
    for (const auto& file : stale) {
        std::cout << (check ? "out of date: " : "painted ") << file.string() << '\n';
    }
    // Stale files are a failure only under --check; otherwise they have just been painted.
    return check && !stale.empty() ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

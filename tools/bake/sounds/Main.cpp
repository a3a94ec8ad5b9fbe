/*
 * Bakes two recipe files into Ogg files and records their paths in a list. Each run first deletes
 * what the old list names, then hands the instruments to a Studio, renders the sounds and music
 * through it and writes the new list last. A bake that throws therefore leaves no list.
 */
#include "Studio.h"
#include "bake/WholeFile.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace zephyrant::bake {
namespace {

namespace fs = std::filesystem;

constexpr int MusicQuality = 1;
constexpr int SoundQuality = 3;

/// Deletes what the last bake of the same file made, so that a renamed sound leaves nothing behind.
void RemoveListed(const fs::path& listPath) {
    // On the first bake there is no list; the stream then yields no lines, and removing a missing
    // file is no error.
    std::ifstream list(listPath);
    for (std::string path; std::getline(list, path);)
        fs::remove(path);
    fs::remove(listPath);
}

void Bake(const std::string& instruments, const std::string& recipes, const fs::path& folder, const fs::path& list) {
    RemoveListed(list);
    // Made absolute because a bare file name has an empty parent path, which cannot be created.
    fs::create_directories(fs::absolute(list).parent_path());
    const Sox sox(list.string());
    Studio studio(sox);
    for (const Recipe& instrument : ReadRecipes(instruments))
        studio.AddInstrument(instrument);

    std::string baked;
    for (const Recipe& recipe : ReadRecipes(recipes)) {
        // Recipes are handled in file order, so an instrument defined here reaches the studio
        // before the sounds below it, but after those above.
        if (recipe.Kind == RecipeKind::Instrument) {
            studio.AddInstrument(recipe);
            continue;
        }
        const fs::path path = folder / (recipe.Name + ".ogg");
        try {
            fs::create_directories(path.parent_path());
            sox.EncodeOgg(studio.Render(recipe), path, recipe.Kind == RecipeKind::Music ? MusicQuality : SoundQuality);
        } catch (const std::exception& error) {
            throw std::runtime_error(recipe.Origin + ": " + recipe.Name + ": " + error.what());
        }
        baked += path.string() + '\n';
    }
    WriteWhole(list, baked);
}

} // namespace
} // namespace zephyrant::bake

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: bake_sounds INSTRUMENTS RECIPES OUTPUT_FOLDER LIST_FILE\n");
        return 2;
    }
    try {
        zephyrant::bake::Bake(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_sounds: {}\n", error.what());
        return 1;
    }
}

// spritegen <config folder> <resources folder>: draws every interface sprite of the game into
// <resources folder>/UISprite/.... The soldier portraits follow Table_Soldier (ids and
// qualities) and the rank badges the level count of the rank perk (Table_Perk row 4). The
// drawing is deterministic, so a rerun writes the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "SpriteBook.h"
#include "configc/TableCompiler.h"

namespace {

// The configuration's validation guarantees the five perk rows.
constexpr size_t kRankPerkRow = 4;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: spritegen <config folder> <resources folder>\n");
        return 2;
    }
    const configc::CompileResult config = configc::CompileTables(argv[1]);
    if (!config.data) {
        for (const std::string& error : config.errors) {
            std::fprintf(stderr, "spritegen: %s\n", error.c_str());
        }
        return 1;
    }
    std::vector<spritegen::SoldierEntry> soldiers;
    for (const auto& row : config.data->Table_Soldier) soldiers.push_back({row->id, row->quality});
    const int rankLevels = static_cast<int>(config.data->Table_Perk[kRankPerkRow]->perkNum.size());

    spritegen::SpriteBook book;
    try {
        spritegen::AddItemSprites(book);
        spritegen::AddBuffSprites(book, rankLevels);
        spritegen::AddSoldierSprites(book, soldiers);
        spritegen::AddInterfaceSprites(book);
        spritegen::AddResultsSprites(book);
        spritegen::AddBloodSprites(book);
        spritegen::AddHudSprites(book);
        spritegen::AddVictorySprites(book);
        spritegen::AddStickSprites(book);
        spritegen::AddRosterSprites(book);
        spritegen::AddRogueSprites(book);
        spritegen::AddPerkSprites(book);
        spritegen::AddSettingSprites(book);
        spritegen::AddShareSprites(book);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
    const std::filesystem::path root = argv[2];
    for (const spritegen::SpriteRecipe& recipe : book) {
        std::string error;
        if (!spritegen::WriteSprite(root, recipe, error)) {
            std::fprintf(stderr, "spritegen: %s\n", error.c_str());
            return 1;
        }
        std::printf("%4d x %-4d %s%s\n", recipe.width, recipe.height, recipe.path.c_str(),
                    recipe.border ? "  (9-slice)" : "");
    }
    return 0;
}

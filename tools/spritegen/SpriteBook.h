// SpriteBook: every sprite the game loads, one recipe each: the resource path (without
// ".png"), the pixel size, the 9-slice border of sprites that stretch, and the drawing.
// The groups are filled by ItemSprites.cpp, BuffSprites.cpp, SoldierSprites.cpp,
// InterfaceSprites.cpp, HudSprites.cpp, BloodSprites.cpp and ResultsSprites.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace spritegen {

// In pixels, in the order the sprite loader's sidecar lists them.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

struct SpriteRecipe {
    std::string path;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1.0f;
    std::optional<Border> border;
    std::function<void(Canvas&)> draw;
};

using SpriteBook = std::vector<SpriteRecipe>;

// A square icon of `pixels`, drawn in the 128-unit design box.
SpriteRecipe Icon(std::string path, int pixels, std::function<void(Canvas&)> draw);
// A stretchable sprite drawn one unit per pixel.
SpriteRecipe Sliced(std::string path, int width, int height, Border border,
                    std::function<void(Canvas&)> draw);

struct SoldierEntry {
    int32_t id = 0;
    // 1-based, 1..6.
    int32_t quality = 1;
};

// Currencies, chests, the random card and the chest slot frames.
void AddItemSprites(SpriteBook& book);
// The buff icons and one rank badge per rank level.
void AddBuffSprites(SpriteBook& book, int rankLevels);
// One portrait per soldier, and the extra blue soldier; throws std::invalid_argument for a
// soldier id that has no design or a quality outside 1..6.
void AddSoldierSprites(SpriteBook& book, const std::vector<SoldierEntry>& soldiers);
// Buttons, panels, level-strip dots and the generic interface set.
void AddInterfaceSprites(SpriteBook& book);
// The ribbons, marks and emblem of the milestone and defeat results.
void AddResultsSprites(SpriteBook& book);
// The battle overlay's health-bar track and fill.
void AddBloodSprites(SpriteBook& book);
// The battle HUD's settings button, enemy bar parts, tutorial hand and hardest-level banner.
void AddHudSprites(SpriteBook& book);
// The victory banner, the multiplier bar and pointer, and the sure-x25 progress marks.
void AddVictorySprites(SpriteBook& book);
// The navigation bar's tab icons (on and off) and the floating reward's bubble.
void AddStickSprites(SpriteBook& book);
// The soldier pages' stat and chip marks, roster title plate and lucky-button glow.
void AddRosterSprites(SpriteBook& book);
// The in-battle shop and pick window's title plate, glow, price tag, taken stamp and card back.
void AddRogueSprites(SpriteBook& book);
// The perk page's perk card, level-up burst and rank halo.
void AddPerkSprites(SpriteBook& book);
// The settings pop-up's badges and button marks, and the bonus keypad's key, slot and marks.
void AddSettingSprites(SpriteBook& book);
// The record window's phone, play mark and share marks, and the follow reward's follow mark.
void AddShareSprites(SpriteBook& book);

// Draws the recipe and writes <root>/<path>.png, and <root>/<path>.sprite.json for a border;
// false with `error` set when a file cannot be written.
bool WriteSprite(const std::filesystem::path& root, const SpriteRecipe& recipe, std::string& error);

}  // namespace spritegen

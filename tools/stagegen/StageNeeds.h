// StageNeeds: which stage templates the configuration tables can ask for: the map sizes offered
// at the fighting difficulties, and how many enemy area markers each hand-made map needs (the
// largest group count of the difficulties that reach it).
#pragma once

#include <map>
#include <vector>

class ConfigData;

namespace stagegen {

// The tutorial level always plays difficulty 7.
constexpr int kTutorialDifficulty = 7;
// Difficulties from here on play their own hand-made maps of sizes 1 to 3.
constexpr int kFirstHardDifficulty = 8;
constexpr int kHardMapSizes = 3;

struct StageNeeds {
    // Sizes offered at the fighting difficulties 1 to 6 that the level plans name, ascending.
    std::vector<int> fightingSizes;
    // Map size -> the most groups a level of that size can have at difficulties 1 to 6.
    std::map<int, int> customGroups;
    int tutorialGroups = 0;
    // Difficulty 8 or above named by a level plan -> the most groups of its levels.
    std::map<int, int> hardGroups;
};

// Reads the needs from validated tables; difficulties without a Table_Star row are skipped.
StageNeeds NeedsOf(const ConfigData& config);

}  // namespace stagegen

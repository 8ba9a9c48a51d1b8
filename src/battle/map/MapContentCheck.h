// MapContentCheck: every template path a battle can ask for, from the configuration tables: the
// battle template, each map the map choice can load for every difficulty the level plans name
// (at the map sizes the level set-up can give it), the obstacles of the three map looks, the
// areas, shops and helicopter, and the unit templates of every kind the tables list (own kinds
// also in their "_Original" form). The game runs it once before its first battle, so missing
// content shows in the log before a player reaches it.
#pragma once

#include <string>
#include <vector>

class ConfigData;

class MapContentCheck {
public:
    // The paths, sorted, each once.
    static std::vector<std::string> RequiredPaths(const ConfigData& config);
    // The paths that name no template.
    static std::vector<std::string> MissingPaths(const ConfigData& config);
    // Logs each missing path as an error; returns how many there are.
    static int LogMissing(const ConfigData& config);
};

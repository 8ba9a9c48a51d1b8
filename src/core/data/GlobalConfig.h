// GlobalConfig: the fixed values that are not in the configuration data file: the version text,
// the window template paths by WindowName, the quality colours and the buff icon paths.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/data/ResLoadType.h"
#include "core/services/Singleton.h"
#include "engine/math/Color.h"
#include "ui/framework/WindowName.h"

class GlobalConfig : public Singleton<GlobalConfig> {
public:
    // Set by Init during start-up.
    bool isInit = false;
    void Init() { isInit = true; }

    static constexpr bool OpenGuide = true;
    static constexpr std::string_view Version = "1.0.48";
    static constexpr float SkyHeight = 8.0f;
    static inline ResLoadType resLoadWay = ResLoadType::Resources;
    // The template of every window (NullWindow has none).
    static const std::unordered_map<WindowName, std::string> windowPath;
    // By 0-based soldier quality.
    static constexpr std::array<engine::Color, 6> QualityColor = {
        engine::Color(0.73f, 0.73f, 0.73f), engine::Color(0.44f, 0.70f, 0.12f),
        engine::Color(0.12f, 0.69f, 0.93f), engine::Color(0.99f, 0.0f, 1.0f),
        engine::Color(1.0f, 0.61f, 0.0f),   engine::Color(0.97f, 0.21f, 0.21f)};
    static constexpr std::array<std::string_view, 6> QualityColorRGB = {
        "#BABABAFF", "#70B31FFF", "#1FB0EDFF", "#FC00FFFF", "#FF9C00FF", "#F73636FF"};

    // The number of levels of chapter 1 (every other chapter has 25).
    static int32_t GetFirstChapLvlNum() { return 2; }
    // The base of the ad gold reward.
    static int32_t GetAdBasicGold() { return 1500; }
    static float GetBasicMove() { return 4.5f; }
    // The sprite path of a Table_Buff buffType; empty for a type without an icon.
    static std::string GetBuffIconPath(int32_t buffType);
};

// BuffEffectInfo: one pop-up waiting on the battle overlay: its kind and the text it shows.
#pragma once

#include <string>

#include "battle/units/PropsType.h"

struct BuffEffectInfo {
    PropsType propsType = PropsType::Coin;
    std::string desc;
};

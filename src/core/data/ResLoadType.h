// ResLoadType: where resources are loaded from (GlobalConfig::resLoadWay).
#pragma once

#include <cstdint>

enum class ResLoadType : int32_t {
    Resources = 0,
    AssetBundle = 1,
};

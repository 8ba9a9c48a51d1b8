// OutfitIcon: the outfit card of the perk page's outfit part; it has no content of its own.
#pragma once

#include <cstdint>

#include "ui/framework/BaseIcon.h"

class OutfitIcon : public BaseIcon {
    QV_TYPE(OutfitIcon)

public:
    static constexpr std::string_view kTemplatePath = "UI/PerkWindow/OutfitIcon";

    OutfitIcon(int32_t initId, engine::Transform* initParent);

    void InitUI() {}
    void RefreshUIPartA() {}
    void RefreshUIPartB() {}

private:
    int32_t outfitId = 0;
};

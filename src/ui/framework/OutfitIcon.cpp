/*
 * Builds an outfit card by keeping its id and filling BaseIcon's type, template path and parent.
 */
#include "ui/framework/OutfitIcon.h"

#include <string>

QV_REGISTER_TYPE(OutfitIcon, BaseIcon);

OutfitIcon::OutfitIcon(int32_t initId, engine::Transform* initParent) : outfitId(initId) {
    iconType = IconType::OutfitIcon;
    resPath = std::string(kTemplatePath);
    parent = initParent;
}

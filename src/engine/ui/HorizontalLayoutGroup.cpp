/*
 * Registers the horizontal group; its layout is inherited from the base class.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

QV_REGISTER_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup);

}  // namespace engine

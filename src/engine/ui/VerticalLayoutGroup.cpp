/*
 * Registers the type with its base, which supplies all the layout code.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

QV_REGISTER_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup);

}  // namespace engine

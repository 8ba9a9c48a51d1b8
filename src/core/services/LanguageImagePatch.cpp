/*
 * Registers LanguageImagePatch as a component type and adds no behaviour.
 */
#include "core/services/LanguageImagePatch.h"

QV_REGISTER_TYPE(LanguageImagePatch, engine::Component);

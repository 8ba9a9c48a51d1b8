// LanguageImagePatch: the marker templates put on images whose sprite would differ by language.
// The game has one language, so it changes nothing.
#pragma once

#include "engine/core/Component.h"

class LanguageImagePatch final : public engine::Component {
    QV_TYPE(LanguageImagePatch)
};

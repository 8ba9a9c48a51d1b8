// LanguageTextPatch: on a text whose template content is a text id (for example "1047"), shows
// the localised text of that id each time the component is enabled. Texts that are not a whole
// number are left as they are, and so is a text it has already replaced.
#pragma once

#include <string>

#include "engine/core/Component.h"

class LanguageTextPatch final : public engine::Component {
    QV_TYPE(LanguageTextPatch)

public:
    void OnEnable() override;

private:
    // The localised text last set.
    std::string _str;
};

// The texts of the floating tips on screen now, oldest first, for the screens' tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIRoot.h"

inline std::vector<std::string> ShownTips() {
    std::vector<std::string> texts;
    for (const engine::Transform* tip : UIRoot::tipsStation->children()) {
        if (tip->gameObject().isDestroying()) continue;
        texts.push_back(tip->Find("Bg/Text")->GetComponent<engine::Text>()->text());
    }
    return texts;
}

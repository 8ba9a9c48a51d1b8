// ChestView: how the chest windows show a chest: its picture, the range of chips and the gold
// its opening grants, and the layouts around the two numbers rebuilt once they are set.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class RewardChestInfo;

namespace engine {
class Image;
class Text;
}  // namespace engine

class ChestView {
public:
    // Shows `chest` in the parts a view has; a missing part is left out.
    static void Show(const RewardChestInfo& chest, engine::Image* chestImg, engine::Text* numCard,
                     engine::Text* numGold);
    // The task to register with the window: after the end of the frame, rebuilds the layouts of
    // the parents of both numbers.
    static engine::Task RebuildLayouts(engine::Ref<engine::Text> numCard,
                                       engine::Ref<engine::Text> numGold);
};

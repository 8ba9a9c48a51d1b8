// LayoutRelay: rebuilds a horizontal layout group once the frame is over, for views whose
// children change size in the frame they are shown (a button's icon and caption): the group is
// switched off at once and on again at the end of the frame, which lays it out anew.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class HorizontalLayoutGroup;
}

class LayoutRelay {
public:
    // The task to start on a runner; a group destroyed before the end of the frame is left alone.
    static engine::Task AfterFrame(engine::Ref<engine::HorizontalLayoutGroup> layout);
};

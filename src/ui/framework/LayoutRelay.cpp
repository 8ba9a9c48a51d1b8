/*
 * Switches the group off, waits out the frame and switches it on again, testing the reference both
 * times because the group may be destroyed during the wait.
 */
#include "ui/framework/LayoutRelay.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/HorizontalLayoutGroup.h"

engine::Task LayoutRelay::AfterFrame(engine::Ref<engine::HorizontalLayoutGroup> layout) {
    if (layout) layout->SetEnabled(false);
    co_await engine::EndOfFrame{};
    if (layout) layout->SetEnabled(true);
}

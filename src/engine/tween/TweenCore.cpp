/*
 * Holds the timeline arithmetic shared by single tweens and sequences. Goto checks the target and
 * clamps the position before handing it to the derived Seek, which can use Locate to find the loop
 * and progress.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Guard.h"

namespace engine {

void TweenCore::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    // Remembered separately, because a destroyed target and no target both read as null.
    hasTarget_ = target != nullptr;
}

double TweenCore::FullDuration() const {
    const double loop = LoopDuration();
    // Tested before endless loops, so a zero-length endless tween still ends.
    if (loop <= 0.0) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return loop * loops;
}

double TweenCore::PositionAt(double seconds) const {
    return std::clamp(seconds - delay, 0.0, FullDuration());
}

bool TweenCore::Goto(double position, bool callbacks) {
    if (!TargetAlive()) return false;
    Seek(std::clamp(position, 0.0, FullDuration()), callbacks);
    return true;
}

TweenCore::LoopPoint TweenCore::Locate(double position) const {
    const double loop = LoopDuration();
    LoopPoint point{0, 1.0f};
    if (loop <= 0.0) {
        // With no length, the tween stands at the end of its last loop.
        point.loop = std::max(loops, 1) - 1;
    } else if (position > 0.0) {
        // With 2 s loops, position 4 gives ceil(2) - 1 = loop 1 at progress 1, and position 5
        // gives loop 2 at 0.5.
        point.loop = std::max<int64_t>(static_cast<int64_t>(std::ceil(position / loop)) - 1, 0);
        if (loops > 0) point.loop = std::min<int64_t>(point.loop, loops - 1);
        const double inside = (position - static_cast<double>(point.loop) * loop) / loop;
        point.progress = static_cast<float>(std::clamp(inside, 0.0, 1.0));
    } else {
        point.progress = 0.0f;
    }
    if (loopType == LoopType::Yoyo && point.loop % 2 == 1) point.progress = 1.0f - point.progress;
    return point;
}

void TweenCore::Call(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    Guard(what, callback);
}

}  // namespace engine

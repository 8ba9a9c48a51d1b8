/*
 * Stores the points of a line and joins or leaves the effect registry as the component is enabled
 * and disabled. Single-point reads and writes share one bounds check, which logs a bad index, so a
 * caller's mistake costs an error message and not a crash.
 */
#include "engine/anim/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/anim/EffectRegistry.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

QV_REGISTER_TYPE(LineRenderer, Component);
QV_TEMPLATE_FIELDS(LineRenderer);

void LineRenderer::DescribeFields(FieldSet<LineRenderer>& f) {
    f("positions", &LineRenderer::positions_)("startWidth", &LineRenderer::startWidth_)(
        "endWidth", &LineRenderer::endWidth_)("startColor", &LineRenderer::startColor_)(
        "endColor", &LineRenderer::endColor_)("useWorldSpace", &LineRenderer::useWorldSpace_);
}

void LineRenderer::OnEnable() {
    EffectRegistry::Current().Add(*this);
}

void LineRenderer::OnDisable() {
    EffectRegistry::Current().Remove(*this);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end and keeps the earlier
    // ones.
    positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3::zero);
}

bool LineRenderer::InRange(int index) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer '" + gameObject().name() + "': point " + std::to_string(index) +
               " is outside the line of " + std::to_string(positionCount()) + " points");
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return InRange(index) ? positions_[static_cast<size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (InRange(index)) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 point = GetPosition(index);
    // A bad index in local space gives the object's own position, because the zero point is still
    // transformed.
    return useWorldSpace_ ? point : transform().TransformPoint(point);
}

}  // namespace engine

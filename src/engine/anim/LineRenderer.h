// Line renderers: a polyline the renderer draws as a strip, with a width and a colour that run
// from the first point to the last. Points are in world space, or in the object's local space
// when useWorldSpace is off. While enabled a line renderer is listed in the effect registry,
// where the renderer finds it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class C>
class FieldSet;

class LineRenderer final : public Component {
    QV_TYPE(LineRenderer)

public:
    // Template fields: "positions", "startWidth", "endWidth", "startColor", "endColor",
    // "useWorldSpace".
    static void DescribeFields(FieldSet<LineRenderer>& f);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // A point; an index outside the line is logged and reads as the origin.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // A point in world space, whichever space the line uses.
    Vector3 WorldPosition(int index) const;

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EffectRegistry;
    bool InRange(int index) const;

    std::vector<Vector3> positions_{Vector3::zero, Vector3::zero};
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    bool useWorldSpace_ = true;
    // The place in the effect registry's list while enabled (0: not listed).
    uint64_t effectOrder_ = 0;
};

}  // namespace engine

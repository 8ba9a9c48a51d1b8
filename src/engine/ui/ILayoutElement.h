// What a component tells layout groups and content size fitters about the size its object
// wants along an axis (0 horizontal, 1 vertical): a minimum, a preferred size and a flexible
// share of any space left over. A negative value leaves that size to other components; among
// the components of one object the highest priority wins, then the largest value.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct LayoutSizes {
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // `rectSize` is the object's current size (the width is final when the vertical axis is
    // asked, so wrapped text can answer its height).
    virtual LayoutSizes GetLayoutSizes(int axis, Vector2 rectSize) const = 0;
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine

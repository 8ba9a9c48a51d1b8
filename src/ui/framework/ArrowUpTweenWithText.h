// ArrowUpTweenWithText: a rising "+n" label. StartTween writes the number into the child
// "expText", shows the label, scales it to 1 and raises it to local height 70 over one second,
// then hides it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class ArrowUpTweenWithText final : public engine::Component {
    QV_TYPE(ArrowUpTweenWithText)

public:
    static constexpr float kRiseHeight = 70.0f;
    static constexpr float kSeconds = 1.0f;

    void StartTween(int32_t num);

    void Awake() override;

private:
    engine::Ref<engine::Text> expText;
};

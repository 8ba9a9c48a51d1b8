// ArrowTween: the pulsing upgrade arrow of a soldier card. Two endless scale sequences (one per
// axis, one second each) built when the component wakes; SetTween plays them and shows the arrow,
// or pauses them and hides it.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class ArrowTween final : public engine::Component {
    QV_TYPE(ArrowTween)

public:
    void SetTween(bool isOn);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence quenceX;
    engine::Sequence quenceY;
};

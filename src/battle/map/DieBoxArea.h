// DieBoxArea: a kill volume on a hand-made map (water, a pit). An enemy that enters it dies at
// once, drops nothing and sends no ENEMY_DIE; the kill volume itself then runs the battle's
// victory check and refreshes the HUD's enemy count, so the last enemy drowning still wins the
// level.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class DieBoxArea final : public engine::Component {
    QV_TYPE(DieBoxArea)

public:
    void OnTriggerEnter(engine::Collider& other) override;
};

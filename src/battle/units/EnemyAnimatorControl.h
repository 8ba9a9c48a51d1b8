// EnemyAnimatorControl: the model relay an enemy template may carry. Its animation events "OnHit"
// and "OnDie" play the hit flash (as the soldier relay does) and the death colour on the model's
// mesh renderers, one model effect at a time.
#pragma once

#include "battle/units/ModelEffects.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
template <class C>
class FieldSet;
}

class EnemyAnimatorControl : public engine::Component {
    QV_TYPE(EnemyAnimatorControl)

public:
    // Template field: "DieColor".
    static void DescribeFields(engine::FieldSet<EnemyAnimatorControl>& f);

    // The running model effect.
    engine::TaskHandle c;
    // Put back after a flash: empty, so the renderers show their materials again.
    engine::MaterialPropertyBlock originalProperty;
    // The mesh renderers under this object.
    ModelEffects::Renderers meshRenderers;
    // The block of the death colour.
    engine::MaterialPropertyBlock propertyBlock;
    // The colour a dead enemy's model takes.
    engine::Color DieColor{0.67f, 0.64f, 0.58f, 1};

    // Runs the hit flash in place of the running model effect.
    void OnHit();
    // Runs the death colour in place of the running model effect.
    void OnDie();
    // Stops the running model effect.
    void ClearCoroutine();

    // Collects the renderers.
    void Start() override;

private:
    // "_Color" = DieColor on every renderer; ends a frame later.
    engine::Task Die();
};

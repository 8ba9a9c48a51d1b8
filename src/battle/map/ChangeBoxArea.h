// ChangeBoxArea: a gate on a hand-made map. The first squad soldier that runs through its trigger
// takes it: the squad grows, shrinks, changes its weapon or does one of these at random, and the
// gate and the gates linked to it (a choice between gates side by side) disappear. The gate
// shows its effect on its world-space canvas: the number ("Canvas/Text"), the soldier name of a
// weapon gate ("Canvas/name") and an icon ("Canvas/Icon").
#pragma once

#include <cstdint>
#include <vector>

#include "battle/map/ChangeType.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

namespace engine {
class Collider;
class Image;
class Text;
class Transform;
}  // namespace engine

class ChangeBoxArea final : public engine::Component {
    QV_TYPE(ChangeBoxArea)

public:
    static void DescribeFields(engine::FieldSet<ChangeBoxArea>& f);

    // Soldier names are language texts of this id plus the kind.
    static constexpr int32_t kSoldierNameText = 9000;

    ChangeType changeType = ChangeType::Add;
    // The range curNum is drawn from, both ends included.
    int32_t min = 0;
    int32_t max = 0;
    // The soldier kind of a Weapon gate.
    int32_t soldierId = 0;
    // Gates that disappear when this one is taken.
    std::vector<engine::Ref<engine::Transform>> linkBox;
    // The number drawn for this gate.
    int32_t curNum = 0;
    engine::Ref<engine::Text> descNum;
    engine::Ref<engine::Text> nameDesc;
    engine::Ref<engine::Image> icon;
    // The gate has been taken.
    bool use = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The gate's effect, for a gate taken by a soldier of kind `id`.
    void RunLogic(int32_t id);
    // Marks the gate taken.
    void Use();

private:
    void ShowLabels();
    void RunRandom(int32_t id, const std::vector<IndividualAttribute*>& squad);
    // The live own units, the most recently added first.
    static std::vector<IndividualAttribute*> Squad();
    // Adds `count` units of kind `id` at the control point.
    static void AddSoldiers(int32_t id, int32_t count);
    // Removes the first `count` units of `squad`.
    static void RemoveSoldiers(const std::vector<IndividualAttribute*>& squad, int32_t count);
    // Removes all but s div `divisor` units of `squad` (all but one when that keeps none); a
    // divisor of 1 or less removes nothing.
    static void DivideSquad(const std::vector<IndividualAttribute*>& squad, int32_t divisor);
};

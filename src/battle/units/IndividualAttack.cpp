#include "battle/units/IndividualAttack.h"

QV_REGISTER_TYPE(IndividualAttack, engine::Component);

void IndividualAttack::Awake() {}
void IndividualAttack::InitAttack() {}
void IndividualAttack::InitAttackSpeedTime() {}
void IndividualAttack::ChangeAnimator() {}
void IndividualAttack::ChangeAtkAnimatorSpeed() {}
void IndividualAttack::AddAtkSpeedIdleTime() {}
void IndividualAttack::UpdateLockEnemy() {}
void IndividualAttack::AnimatorFinish(engine::Transform*) {}
void IndividualAttack::AnimatorOver(engine::Transform*) {}
bool IndividualAttack::HasEffect() const {
    return false;
}
void IndividualAttack::ClearEffect() {}
void IndividualAttack::DestroyEffectList() {}
void IndividualAttack::AddToEffectList(engine::GameObject*) {}
void IndividualAttack::Attack() {}
BulletData IndividualAttack::CreateBullet() {
    return {};
}
void IndividualAttack::FixedUpdate() {}
void IndividualAttack::OnDestroy() {}
IndividualAttribute* IndividualAttack::Target() const {
    return nullptr;
}
bool IndividualAttack::IsOwnEvent(const engine::Transform*) const {
    return false;
}

/*
 * Fires fans of three bullets: Attack fixes the three end points once, and Volley turns each into
 * a bullet through CreateCoustomBullet. A unit that is not enlarged fires one volley at once; an
 * enlarged one hands its volleys to a task.
 */
#include "battle/units/kinds/Soldier1013.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/math/Random.h"

QV_REGISTER_TYPE(Soldier1013, IndividualAttack);

void Soldier1013::Attack() {
    const IndividualAttribute* target = Target();
    if (!KindFire::Ready(*attribute, target)) return;
    KindFire::Voice(*attribute);
    const std::array<engine::Vector3, 3> ends =
        KindAim::Fan(*attribute, KindAim::ExtendedAimPoint(*attribute, target), kVolleyAngles);
    if (!KindAim::IsEnlarged(*attribute)) {
        Volley(ends);
        return;
    }
    // Later volleys go whether or not the unit still has a target.
    const int count = engine::Random::Range(kMinVolleys, kMaxVolleysExcluded);
    // The end points are captured by value because the task can run after Attack has returned and
    // its local array is gone.
    StartTask(KindFire::Repeat(count, [this, ends] { Volley(ends); }));
}

BulletData Soldier1013::CreateCoustomBullet(const engine::Vector3& end) {
    return KindFire::PiercingAtTarget(CreateBullet(), Target(), end);
}

void Soldier1013::Volley(const std::array<engine::Vector3, 3>& ends) {
    for (const engine::Vector3& end : ends) KindFire::Shoot(*attribute, CreateCoustomBullet(end));
}

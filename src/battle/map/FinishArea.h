// FinishArea: the level's finish zone at the far end of the map. It decides victory (the last
// enemy gone and the battle's end won), brings the helicopter, offers the post-victory pick the
// level table asks for, counts the squad units standing in the zone and, once enough of them
// are inside, ends the level with the result window (or, on a shop stop, moves straight on to
// the next level).
//
// The over-state of the level is BattleDataManager::CurrentOverState: 0 fighting, 1 won, 2 the
// squad may board, 3 boarded.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class FinishArea final : public engine::Component {
    QV_TYPE(FinishArea)

public:
    // The battle template's tutorial arrows, found from the zone's third ancestor.
    static constexpr const char* kArrowRootPath = "SceneRoot/Ground07(Clone)/ArrowRoot";
    static constexpr const char* kHelicopter = "Helicopter";
    static constexpr const char* kHelicopterState = "HelicopterEnter";
    static constexpr float kHelicopterYaw = 90.0f;
    // More than this many units inside board whatever the squad's size.
    static constexpr int32_t kBoardAtMost = 20;

    // Distinct live squad units inside the zone, as of the last boarding check.
    int32_t soldierCount = 0;
    engine::Ref<engine::Transform> arrowRoot;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Run once the map's enemies exist: the victory check.
    void InitArea();
    // Handler of ENEMY_DIE: the victory check.
    void EnemyDie();
    // The victory check: with no enemy left and the battle's end won, the level is won. Also run
    // by a kill volume, whose kills send no ENEMY_DIE.
    void ShowWin();
    // Handler of WIN_CLOSE (the victory banner closed): RECORD_CLOSE to the finish zone.
    void WinClose();
    // Handler of RECORD_CLOSE: after the victory banner, the pick or the move to boarding. Acts
    // once per level, and only in over-state 1.
    void RecordClose();
    // The boarding check: in over-state 2, enough units inside end the level.
    void CheckAllSoliderIn();

private:
    // Over-state 2, and the boarding check at once for units already standing inside.
    void MayBoard();
    // Opens the pick-one-of-three of `windowType`; without that window, the offer is skipped.
    void OpenPick(int32_t windowType);
    // Forgets colliders that are gone and counts the distinct live squad units of the rest.
    int32_t CountUnitsInside(const std::vector<IndividualAttribute*>& squad);
    void SetRootShown(bool shown) const;
    void PlaceHelicopter();

    // "Soldier" colliders inside the trigger, one entry per enter.
    std::vector<engine::Ref<engine::Collider>> inside;
    bool recordClosed = false;
};

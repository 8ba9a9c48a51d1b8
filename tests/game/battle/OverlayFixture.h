// Fixture of the squad health and battle overlay tests: the battle fixture with the window
// framework over the game's resources (the battle fixture's own unit templates win), a main
// camera looking at the battle, a level of chapter 2 set up, and the defeat window stood in by
// a probe that records each open.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/control/BloodAccount.h"
#include "game/battle/BattleFixture.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"

namespace battle_test {

class OverlayFixture : public BattleFixture {
protected:
    OverlayFixture();
    ~OverlayFixture() override;

    // The squad health carrier with its BloodAccount, as the battle set-up adds them.
    BloodAccount& AddSquadHealth();
    // A hit on the squad as a soldier forwards it.
    static void Hit(float value, IndividualAttribute* origin = nullptr);
    // How often the defeat window was opened, and the Double flag of the last open (none
    // without one bool).
    int DefeatOpens() const;
    std::optional<bool> DefeatIsDouble() const;

private:
    std::shared_ptr<ui_framework_test::ProbeWindow::Log> defeatLog_;
    std::unique_ptr<ui_framework_test::ScopedWindow> defeat_;
};

}  // namespace battle_test

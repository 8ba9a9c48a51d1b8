// DailyManager: the day change. Daily data (the floating-bubble rewards taken today) is reset
// when the game starts on a later local day than its last start, and by a 1-second day tick when
// the running game passes local midnight. The tick reads the clock on each step, so a reset comes
// on the first step past midnight even after the game was paused or in the background.
#pragma once

#include "core/services/Singleton.h"
#include "engine/tasks/Task.h"

class DailyManager : public Singleton<DailyManager> {
public:
    // Once per run, after the player exists: starts the day tick on the task runner, resets the
    // daily data when the last start lies before today's local midnight and stamps this start.
    // Later calls do nothing; without a current player it logs an error and starts nothing.
    static void Init();
    // The daily reset of the current player.
    static void RefreshDailyData();

private:
    // Never ends: each scaled second it resets once the clock has passed the next midnight.
    static engine::Task DailyTick();

    bool isInit = false;
};

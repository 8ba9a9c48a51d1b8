/*
 * Resets the player's daily data at start-up and at each midnight the running game passes, both
 * through RefreshDailyData.
 */
#include "core/services/DailyManager.h"

#include <cstdint>

#include "core/data/PlayerCtr.h"
#include "core/services/CoroutineManager.h"
#include "core/services/GameTools.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"

void DailyManager::Init() {
    DailyManager& self = Instance();
    if (self.isInit) return;
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!player) {
        engine::Log::Error("DailyManager.Init: no current player, the day change is not started");
        return;
    }
    CoroutineManager::Instance()->Run(DailyTick(), "DailyTick");
    // Compare before stamping: RefreshCurOnlineStamp replaces the stamp of the last start, which
    // this check needs.
    if (GameTools::CheckIsNextDay(player->GetCurOnlineStamp())) RefreshDailyData();
    player->RefreshCurOnlineStamp();
    // Set only after success, so a call that found no player can be repeated later.
    self.isInit = true;
}

void DailyManager::RefreshDailyData() {
    if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) player->InitCurDayData();
}

engine::Task DailyManager::DailyTick() {
    int64_t nextDayStamp = GameTools::GetTodayEndTime();
    for (;;) {
        const int64_t curStamp = GameTools::GetTimeStampBySecond();
        if (curStamp > nextDayStamp) {
            // Moves the limit to the end of the new day, so one midnight causes one reset, not one
            // per second.
            nextDayStamp = GameTools::GetTodayEndTime();
            RefreshDailyData();
        }
        co_await engine::WaitSeconds{1.0f};
    }
}

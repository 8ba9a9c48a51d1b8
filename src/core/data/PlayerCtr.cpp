/*
 * Turns whatever the save merge left in the controller into a usable state with a current player,
 * and forwards resource changes to that player. Init ends the Login stage, and players can be
 * added only during it. Lookups go through curId, so it must name a key of playerInfoDic for the
 * resource methods to have an effect.
 */
#include "core/data/PlayerCtr.h"

#include <vector>

#include "engine/log/Log.h"

void PlayerCtr::Init() {
    maxPlayerCount = 1;
    // A save written in play carries InGame, and the merge copies it in; without this reset
    // InitPlayerInfo and Add would refuse.
    curStage = PlayerCurStage::Login;
    // Ids are collected first because erasing inside the loop would disturb the iteration.
    std::vector<int32_t> empty;
    for (const auto& [id, player] : playerInfoDic) {
        if (!player) empty.push_back(id);
    }
    for (const int32_t id : empty) playerInfoDic.erase(id);
    if (!empty.empty()) engine::Log::Warning("PlayerCtr: empty player records were dropped");

    if (playerInfoDic.empty()) {
        InitPlayerInfo();
    } else {
        // With an unknown curId GetCurPlayerInfo would return null, so the first stored player
        // takes over.
        if (!playerInfoDic.contains(curId)) {
            engine::Log::Warning("PlayerCtr: the current player " + std::to_string(curId) +
                                 " is not saved; player " + std::to_string(playerInfoDic.KeyAt(0)) +
                                 " is current");
            curId = playerInfoDic.KeyAt(0);
        }
        for (const auto& [id, player] : playerInfoDic) player->NormalizeSavedData();
    }
    curStage = PlayerCurStage::InGame;
}

void PlayerCtr::InitPlayerInfo() {
    if (curStage != PlayerCurStage::Login) {
        engine::Log::Error("PlayerCurStage is not Login, Init failed");
        return;
    }
    const int32_t newId = static_cast<int32_t>(playerInfoDic.size()) + 1;
    auto player = std::make_shared<PlayerModel>(newId, std::string(kNewPlayerName));
    player->InitNewPlayer();
    if (Add(std::move(player))) {
        curId = newId;
    } else {
        engine::Log::Error("PlayerCtr: there is no room for another player");
    }
}

bool PlayerCtr::Add(std::shared_ptr<PlayerModel> player) {
    if (!player || curStage != PlayerCurStage::Login) return false;
    const int32_t id = player->GetBasicInfo().id;
    const bool replaces = playerInfoDic.contains(id);
    // Replacing does not grow the map, so the limit applies only to new ids: with a limit of 1 and
    // player 1 stored, id 1 is accepted and id 2 refused.
    if (!replaces && static_cast<int32_t>(playerInfoDic.size()) >= maxPlayerCount) return false;
    if (replaces) {
        playerInfoDic.at(id) = std::move(player);
    } else {
        playerInfoDic.insert(id, std::move(player));
    }
    return true;
}

std::shared_ptr<PlayerModel> PlayerCtr::GetCurPlayerInfo() const {
    const auto* player = playerInfoDic.find(curId);
    return player ? *player : nullptr;
}

void PlayerCtr::SetCurPlayerInfo(bool isNewGame) {
    if (isNewGame) InitPlayerInfo();
    curStage = PlayerCurStage::InGame;
}

bool PlayerCtr::ConsumePlayerResource(ResourcesType resourcesType, int32_t num, bool checkOnly) {
    const auto player = GetCurPlayerInfo();
    return player && player->ConsumeRes(resourcesType, num, checkOnly);
}

void PlayerCtr::AddPlayerResource(ResourcesType resourcesType, int32_t num) {
    if (const auto player = GetCurPlayerInfo()) player->AddRes(resourcesType, num);
}

std::string PlayerCtr::LoadProblem() const {
    for (const auto& [id, player] : playerInfoDic) {
        if (player) return {};
    }
    return "it holds no player";
}

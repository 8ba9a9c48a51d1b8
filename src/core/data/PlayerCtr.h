// PlayerCtr: owns the player records (the saved state) and names the current one. It is the one
// object the save file holds; start-up creates the new player "NewPlayer" when nothing was loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/data/PlayerCurStage.h"
#include "core/data/PlayerModel.h"
#include "core/data/ResourcesType.h"
#include "core/services/Singleton.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/Reflection.h"

class PlayerCtr : public Singleton<PlayerCtr> {
public:
    using PlayerMap = engine::serial::Dictionary<int32_t, std::shared_ptr<PlayerModel>>;

    static constexpr std::string_view kNewPlayerName = "NewPlayer";

    // Runs once the saved fields are merged: repairs what the save holds, or creates the new
    // player when it holds none; the stage then is InGame.
    void Init();
    // Creates the new player; only at Login (otherwise logged).
    void InitPlayerInfo();
    // Stores `player` under its id, replacing one of the same id; false when the controller is
    // full or not at Login.
    bool Add(std::shared_ptr<PlayerModel> player);
    // The current player; null before Init when nothing was loaded.
    std::shared_ptr<PlayerModel> GetCurPlayerInfo() const;
    bool PlayerInfoIsEmpty() const { return playerInfoDic.empty(); }
    PlayerCurStage GetCurStage() const { return curStage; }
    PlayerMap GetAllPlayerInfo() const { return playerInfoDic; }
    // Creates a player when asked, then InGame.
    void SetCurPlayerInfo(bool isNewGame);

    bool ConsumePlayerResource(ResourcesType resourcesType, int32_t num, bool checkOnly);
    void AddPlayerResource(ResourcesType resourcesType, int32_t num);

    // Why a controller read from a save cannot be used (empty when it can): it holds no player.
    std::string LoadProblem() const;

private:
    QV_SERIAL_FRIEND(PlayerCtr);

    PlayerMap playerInfoDic;
    int32_t curId = 0;
    int32_t maxPlayerCount = 0;
    PlayerCurStage curStage = PlayerCurStage::Login;
};
QV_SERIAL_CLASS(PlayerCtr, "PlayerCtr", playerInfoDic, curId, maxPlayerCount, curStage);

// Game: the start-up sequence. It reads the configuration, fills the text and buff dictionaries,
// loads or creates the player, starts the managers, waits for the remote configuration and then
// fills the loading bar and opens the navigation bar. Each step runs only when the one before it
// has called back.
#pragma once

#include <memory>

#include "core/services/SceneSingleton.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PlayerModel;

class Game final : public SceneSingleton<Game> {
    QV_TYPE(Game)

public:
    // Engine settings: 60 frames per second, one pointer, resources loaded by path.
    void GameConfig();
    void EnterGame();
    void LoadCompleteCallback();
    void ConfigDataReload();
    void PlayerDataSave();
    void StartGameWithSave();
    void EnterGameMainWindow();

    static constexpr float kLoadingStep = 0.03f;

private:
    // The save's finish step: the current player, then the text language, then the flag that
    // the configuration is in use.
    void SaveLoadFinished();

protected:
    void SingletonAwake() override;

    // Fills the bar by one step a frame, then hides the loading interface and opens the
    // navigation bar. The player is the one start-up began with, so both once-only marks go to
    // the same record.
    static engine::Task FillLoadingBar(engine::Ref<Game> game, std::shared_ptr<PlayerModel> player);
    // Sends an analytics event at most once in the player's lifetime.
    static void SendOnce(PlayerModel& player, const std::string& eventName);

    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> version;
};

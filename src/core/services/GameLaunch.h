// GameLaunch: the start-up object's first component. Its creation step turns its object into the
// start-up sequencer: it adds Game and MySceneManager, creates the task runner and, one frame
// later, lets Game read the configuration.
#pragma once

#include "core/services/SceneSingleton.h"
#include "engine/tasks/Task.h"

class GameLaunch final : public SceneSingleton<GameLaunch> {
    QV_TYPE(GameLaunch)

protected:
    void SingletonAwake() override;

private:
    static engine::Task GameStart();
};

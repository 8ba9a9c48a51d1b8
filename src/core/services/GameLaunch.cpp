/*
 * Builds the start-up object, then starts the game from a task.
 */
#include "core/services/GameLaunch.h"

#include "core/services/CoroutineManager.h"
#include "core/services/Game.h"
#include "core/services/MySceneManager.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(GameLaunch, engine::Component);

void GameLaunch::SingletonAwake() {
    gameObject().AddComponent<Game>();
    gameObject().AddComponent<MySceneManager>();
    CoroutineManager::Initialize();
    StartTask(GameStart(), "GameStart");
}

engine::Task GameLaunch::GameStart() {
    // Resumes on the next frame, when SingletonAwake has already added both components.
    co_await engine::NextFrame{};
    Game::Instance().EnterGame();
}

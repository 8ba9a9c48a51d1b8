// MySceneManager: the scene manager singleton on the start-up object. The game runs in one scene
// that is never replaced, so it keeps only which kind of scene the game is in: the outer screens
// or a battle.
#pragma once

#include "core/services/SceneSingleton.h"
#include "core/services/ScenesType.h"

class MySceneManager final : public SceneSingleton<MySceneManager> {
    QV_TYPE(MySceneManager)

public:
    // Marks the game as being in a battle or in the outer screens; loads nothing.
    void LoadQuilScene(bool toBattle);

    ScenesType curSceneType = ScenesType::OuterScene;
};

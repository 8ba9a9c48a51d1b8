/*
 * Maps the battle flag to a scene kind, never MixScene.
 */
#include "core/services/MySceneManager.h"

QV_REGISTER_TYPE(MySceneManager, engine::Component);

void MySceneManager::LoadQuilScene(bool toBattle) {
    curSceneType = toBattle ? ScenesType::BattleScene : ScenesType::OuterScene;
}

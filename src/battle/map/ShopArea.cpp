/*
 * Runs a shop as a small cycle: a trigger entry passes the layer and delay tests, OpenShop hands
 * ShopCloseCallBack to the window as its close action, and that callback starts the delay that
 * Update counts down. The member endTime links these steps.
 */
#include "battle/map/ShopArea.h"

#include "core/services/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "ui/framework/Action.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(ShopArea, engine::Component);

namespace {

// The shop types and the RogueWindowType or take-all type their window opens with.
constexpr int32_t kBuffShop = 0;
constexpr int32_t kSoldierShop = 1;
constexpr int32_t kWeaponTakeAll = 2;
constexpr int32_t kBuffTakeAll = 3;
constexpr int32_t kStoreCha = 0;
constexpr int32_t kStoreBuff = 1;
constexpr int32_t kStoreBuffAd = 2;
constexpr int32_t kTakeAllWeapon = 0;
constexpr int32_t kTakeAllBuffs = 1;

}  // namespace

void ShopArea::Awake() {
    endTime = 0.0f;
}

void ShopArea::Update() {
    if (endTime <= 0.0f) return;
    endTime -= engine::Time::deltaTime();
    if (endTime <= 0.0f) endTime = 0.0f;
}

void ShopArea::InitArea(int32_t type) {
    shopType = type;
}

void ShopArea::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != engine::LayerMask::NameToLayer("Soldier")) return;
    // Update never opens a window itself, so once the delay is over it takes another trigger entry
    // to open the shop.
    if (endTime > 0.0f) return;
    OpenShop();
}

void ShopArea::OpenShop() {
    WindowManager& windows = WindowManager::Instance();
    const Action close(this, &ShopArea::ShopCloseCallBack);
    switch (shopType) {
        case kBuffShop:
            windows.OpenWindow(WindowName::RogueChooseWindow, kStoreBuff, close);
            break;
        case kSoldierShop:
            windows.OpenWindow(WindowName::RogueChooseWindow, kStoreCha, close);
            break;
        case kWeaponTakeAll:
            AudioManager::Instance().PlayBattleAudioEffect(kShopSound);
            windows.OpenWindow(WindowName::VeryCleanWindow, kTakeAllWeapon, close);
            break;
        case kBuffTakeAll:
            windows.OpenWindow(WindowName::VeryCleanWindow, kTakeAllBuffs, close);
            break;
        default:
            // Type 4, which the Normal shop stop of level 20 uses, ends up here, as does any other
            // number not listed above.
            windows.OpenWindow(WindowName::RogueChooseWindow, kStoreBuffAd, close);
            break;
    }
}

void ShopArea::ShopCloseCallBack() {
    // Set on closing, not on opening, so time spent in the window does not use up the delay.
    endTime = kReopenDelay;
}

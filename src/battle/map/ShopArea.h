// ShopArea: a shop of a shop stop. A squad soldier entering it opens the shop window of its type;
// once that window has closed, the shop stays shut for a while of game time, so a squad that
// stands on it is not asked again at once.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class ShopArea final : public engine::Component {
    QV_TYPE(ShopArea)

public:
    // Seconds of game time the shop stays shut after its window closed.
    static constexpr float kReopenDelay = 2.0f;
    static constexpr const char* kShopSound = "shopEffect";

    // Which shop window opens: 0 buffs, 1 soldiers, 2 and 3 the take-all shop, others the buff
    // shop with videos.
    int32_t shopType = 0;
    // Seconds left before the shop opens again; 0 when open.
    float endTime = 0.0f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitArea(int32_t type);
    // The shop windows' close action: shuts the shop for kReopenDelay.
    void ShopCloseCallBack();

private:
    void OpenShop();
};

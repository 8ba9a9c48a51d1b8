// BloodShowItem: the floating health bar of one unit on the battle overlay. It is coloured by
// the unit's side, shows the rank badge for the squad, follows the unit on the canvas and shows
// its health each frame; an enemy's bar appears only once the enemy is hurt. A bar whose unit
// is gone removes itself.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine

class IndividualAttribute;

class BloodShowItem : public engine::Component {
    QV_TYPE(BloodShowItem)

public:
    // Logged when the bar template has no "Slider".
    static constexpr const char* kNoSliderError = "没有找到血条对应的Slider组件";
    // The rank badges; the rank perk's level follows.
    static constexpr const char* kRankSpritePath = "UISprite/PerkWindow/BuffIcon04_0";
    // The rank perk in the player's perk list.
    static constexpr size_t kRankPerk = 4;

    // The bar's slider, on child "Slider".
    engine::Ref<engine::Slider> bloodSlider;
    // The unit shown.
    engine::Ref<IndividualAttribute> parent;
    // The health number, on child "Slider/Bg/Level".
    engine::Ref<engine::Text> hpNum;
    // The bar's own rectangle.
    engine::Ref<engine::RectTransform> rectTransform;

    // Binds the bar to the unit on `unit`: colours, first number, rank badge and place.
    void InitBlood(engine::Transform& unit);
    // Health, visibility and place, once per frame.
    void Update() override;
    // The rank badge of the player's rank-perk level.
    static std::shared_ptr<engine::Sprite> GetRankSprite();

private:
    // Places the bar over the unit's health-bar anchor.
    void FollowUnit();
};

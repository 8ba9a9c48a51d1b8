/*
 * Draws one unit's health by polling the unit each frame, with no health events involved.
 * InitBlood binds the child widgets and sets what stays fixed, the colours and the rank badge;
 * Update then refreshes number, fill, visibility and place. The slider is the one widget the bar
 * cannot work without, and the other parts are skipped where the template lacks them.
 */
#include "battle/control/BloodShowItem.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/units/IndividualAttribute.h"
#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "core/services/Debugger.h"
#include "core/services/GameTools.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(BloodShowItem, engine::Component);

namespace {
// These go by side, not by hue: the first is a light blue and the second a green.
const engine::Color kRedSideColor(0.05f, 0.86f, 1.0f, 1.0f);
const engine::Color kBlueSideColor(0.19f, 0.89f, 0.0f, 1.0f);

template <class T>
T* ChildComponent(const engine::Transform& root, const char* path) {
    const engine::Transform* child = root.Find(path);
    // Null when either the child or the component is absent, so callers test the result.
    return child ? child->GetComponent<T>() : nullptr;
}

// Health as the bar's number: the smallest whole number not below it.
std::string HpText(float hp) {
    // Rounding up keeps a unit with 0.2 health at "1"; "0" is left for a unit with none.
    return std::to_string(static_cast<int64_t>(std::ceil(hp)));
}
}  // namespace

void BloodShowItem::InitBlood(engine::Transform& unit) {
    parent = unit.GetComponent<IndividualAttribute>();
    bloodSlider = ChildComponent<engine::Slider>(transform(), "Slider");
    hpNum = ChildComponent<engine::Text>(transform(), "Slider/Bg/Level");
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    // Update makes the same test, so a bar without a slider does nothing further after this
    // message.
    if (!bloodSlider) {
        Debugger::LogError(kNoSliderError);
        return;
    }
    if (!parent) return;
    const BattleArray side = parent->CurrentBattleArray;
    // Green keeps the template's colours. Red has its own colour and any other side takes the
    // second one.
    if (side != BattleArray::Green) {
        const engine::Color& color = side == BattleArray::Red ? kRedSideColor : kBlueSideColor;
        for (const char* path : {"Slider/Fill Area/Fill", "Slider/Bg"}) {
            if (auto* image = ChildComponent<engine::Image>(transform(), path)) {
                image->SetColor(color);
            }
        }
    }
    if (hpNum) hpNum->SetText(HpText(parent->CurrentHp()));
    if (side == BattleArray::Blue) {
        if (auto* rank = ChildComponent<engine::Image>(transform(), "Slider/Rank")) {
            // Set once here; Update does not refresh the badge when the perk level changes.
            rank->SetSprite(GetRankSprite());
        }
    }
    FollowUnit();
}

void BloodShowItem::Update() {
    if (!bloodSlider) return;
    // A unit that went without withdrawing its bar (a tear-down, a weapon change) takes the
    // bar with it.
    if (!parent) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    const float hp = parent->CurrentHp();
    const float maxHp = parent->MaxHp();
    // A squad of none in Double mode has a maximum of 0: its bar reads empty.
    const float value = maxHp > 0 ? hp / maxHp : 0.0f;
    bloodSlider->SetValueWithoutNotify(value);
    const bool isRed = parent->CurrentBattleArray == BattleArray::Red;
    if (hpNum) {
        hpNum->SetText(HpText(hp));
        hpNum->gameObject().SetActive(!isRed);
    }
    // A red unit with 50 of 50 gives exactly 1 and stays hidden; at 49 of 50 it gives 0.98 and
    // shows. Other sides show at full health as well, and at 0 health every bar is hidden. Only
    // the slider's child object is switched, so this component keeps updating and can show it
    // again.
    bloodSlider->gameObject().SetActive((!isRed || value != 1) && hp != 0);
    FollowUnit();
}

std::shared_ptr<engine::Sprite> BloodShowItem::GetRankSprite() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    const std::vector<int32_t> perks = player ? player->GetPerkList() : std::vector<int32_t>{};
    // The list needs at least five entries to hold index 4; a shorter list, or no player, counts
    // as level 0. Level 3 loads the sprite ending in "BuffIcon04_03".
    const int32_t level = perks.size() > kRankPerk ? perks[kRankPerk] : 0;
    return engine::Resources::Load<engine::Sprite>(kRankSpritePath + std::to_string(level));
}

void BloodShowItem::FollowUnit() {
    // rectTransform is null when the bar's transform is not a RectTransform, and the bar then
    // stays where it is.
    if (rectTransform && parent) {
        rectTransform->SetAnchoredPosition(
            GameTools::WorldPosToCanvasPos(parent->transform(), true));
    }
}

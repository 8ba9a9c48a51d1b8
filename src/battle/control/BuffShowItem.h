// BuffShowItem: one rising pop-up of the battle overlay over the squad: a buff gained (with its
// icon) or a change of the squad's health (a red or green number). It rises for a moment and
// removes itself; destroyed early, it stops its tween and its task.
#pragma once

#include <string>

#include "battle/units/PropsType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BuffShowItem : public engine::Component {
    QV_TYPE(BuffShowItem)

public:
    // Canvas units the pop-up rises, over kRiseSeconds.
    static constexpr float kRiseHeight = 150.0f;
    static constexpr float kRiseSeconds = 0.8f;
    // Scaled seconds from showing to removal.
    static constexpr float kLifeSeconds = 1.5f;

    // The running rise.
    engine::Tween curTweener;
    // The image on child "content/Icon".
    engine::Ref<engine::Image> icon;
    // The text on child "content/Text".
    engine::Ref<engine::Text> text;

    // Finds the icon and the text.
    void Awake() override;
    // Kills the rise.
    void OnDestroy() override;

    // Shows one pop-up of `buffType` with the text `desc` over the squad's control point.
    void InitBuff(PropsType buffType, const std::string& desc);
    // The icon of a buff type, or empty where the template's icon stays.
    static std::string IconPath(PropsType buffType);

private:
    engine::Task RemoveLater();
};

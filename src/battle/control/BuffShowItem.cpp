/*
 * Shows a short-lived message that starts over the control point, moves up and then destroys its
 * own object. Awake has to find the icon and text before InitBuff fills them in. InitBuff sets
 * place and content first, then starts two independent things: the tween that moves the pop-up and
 * the task that ends it.
 */
#include "battle/control/BuffShowItem.h"

#include <map>

#include "battle/flow/BattleObjectManager.h"
#include "core/services/GameTools.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(BuffShowItem, engine::Component);

namespace {
const engine::Color kLossColor(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kGainColor(0.0f, 1.0f, 0.0f, 1.0f);

template <class T>
T* ChildComponent(const engine::Transform& root, const char* path) {
    const engine::Transform* child = root.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void BuffShowItem::Awake() {
    icon = ChildComponent<engine::Image>(transform(), "content/Icon");
    text = ChildComponent<engine::Text>(transform(), "content/Text");
}

void BuffShowItem::OnDestroy() {
    // The tween moves this object's transform, so it must not run on after the object is gone.
    curTweener.Kill(false);
}

std::string BuffShowItem::IconPath(PropsType buffType) {
    // Built on the first call and shared by all pop-ups. Character and AttackSpeed use the same
    // icon.
    static const std::map<PropsType, std::string> kIcons = {
        {PropsType::Diamond, "UISprite/PerkWindow/BuffIcon11"},
        {PropsType::Character, "UISprite/PerkWindow/BuffIcon01"},
        {PropsType::MoveSpeed, "UISprite/PerkWindow/BuffIcon03"},
        {PropsType::AttackSpeed, "UISprite/PerkWindow/BuffIcon01"},
        {PropsType::Damage, "UISprite/PerkWindow/BuffIcon02"},
        {PropsType::MaxHP, "UISprite/PerkWindow/BuffIcon00"},
        {PropsType::Shield, "UISprite/PerkWindow/BuffIcon09"},
    };
    const auto found = kIcons.find(buffType);
    // A type outside the table, such as RecoverHP, gives an empty path, which InitBuff takes as
    // leaving the sprite alone.
    return found == kIcons.end() ? std::string() : found->second;
}

void BuffShowItem::InitBuff(PropsType buffType, const std::string& desc) {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    engine::Transform* point = objects ? objects->ControlPoint() : nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // Without a control point the pop-up keeps its present place and still rises from there.
    if (rect && point) rect->SetAnchoredPosition(GameTools::WorldPosToCanvasPos(*point, false));
    if (text) text->SetText(desc);
    if (buffType == PropsType::RecoverHP) {
        if (icon) icon->gameObject().SetActive(false);
        // The colour follows the text alone: "-5" is red, while "+5", "5" and "0" are green. Other
        // buff types keep the text's own colour.
        if (text) text->SetColor(desc.starts_with("-") ? kLossColor : kGainColor);
    } else if (icon) {
        icon->gameObject().SetActive(true);
        if (const std::string path = IconPath(buffType); !path.empty()) {
            icon->SetSprite(engine::Resources::Load<engine::Sprite>(path));
        }
    }
    // Relative to the place set above, so this must come after it: a local y of 40 ends at 190.
    curTweener = engine::Tween::LocalMoveY(transform(), kRiseHeight, kRiseSeconds).SetRelative();
    StartTask(RemoveLater());
}

engine::Task BuffShowItem::RemoveLater() {
    // The rise takes 0.8 of these 1.5 seconds, which leaves about 0.7 to read the text at rest.
    co_await engine::WaitSeconds{kLifeSeconds};
    engine::Object::Destroy(&gameObject());
}

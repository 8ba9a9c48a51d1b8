// ItemIcon: the item card of the reward lists: a soldier chip shows a compact card of its
// soldier (scaled to 0.6), gold and diamonds their icon, the extra soldier its picture (scaled
// to 0.5), each with "x" and the count. A chip of a soldier outside the roster shows the count
// only.
#pragma once

#include <memory>
#include <string>

#include "core/data/ItemModel.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseIcon.h"
#include "ui/framework/SoldierIcon.h"

class ItemIcon : public BaseIcon {
    QV_TYPE(ItemIcon)

public:
    static constexpr std::string_view kTemplatePath = "UI/Item/ItemIcon";
    static constexpr float kChipCardScale = 0.6f;
    static constexpr float kBlueGuyScale = 0.5f;

    ItemIcon(const ItemModel& initInfo, engine::Transform* initParent);

    // The sprite path of an item's picture; empty for items without one.
    static std::string GetImgByInfo(const ItemModel& itemInfo);

    void SetUIObject() override;
    void OnEnable() override;
    void OnDestroy() override;

    void RefreshUI();
    SoldierIcon* GetSoldierIcon() const { return curSoldierIcon.get(); }

private:
    void CloseSoldierIcon();

    ItemModel itemInfo;
    std::unique_ptr<SoldierIcon> curSoldierIcon;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Transform> soldierIconRoot;
};

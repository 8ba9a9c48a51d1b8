/*
 * Shows one item with its count, choosing the picture by item type. The constructor derives a
 * sprite path through GetImgByInfo, and OnEnable runs the base image step when that path is not
 * empty. RefreshUI then either shows the main image or hides it and builds a nested SoldierIcon
 * under soldierIconRoot. The card owns that nested icon and closes it before building another and
 * when it is destroyed itself.
 */
#include "ui/framework/ItemIcon.h"

#include "core/data/SoldierCtr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(ItemIcon, BaseIcon);

namespace {
void ShowMainImage(engine::Transform* mainImg, bool show, float scale) {
    if (!mainImg) return;
    mainImg->gameObject().SetActive(show);
    if (!show) return;
    // The native size is restored before scaling, so the scale is relative to the sprite's own
    // size.
    if (auto* image = mainImg->GetComponent<engine::Image>()) image->SetNativeSize();
    mainImg->SetLocalScale(engine::Vector3(scale, scale, scale));
}
}  // namespace

ItemIcon::ItemIcon(const ItemModel& initInfo, engine::Transform* initParent) : itemInfo(initInfo) {
    iconType = IconType::ItemIcon;
    resPath = std::string(kTemplatePath);
    mainImgPath = GetImgByInfo(itemInfo);
    parent = initParent;
}

std::string ItemIcon::GetImgByInfo(const ItemModel& itemInfo) {
    switch (itemInfo.CurItemType()) {
        case ItemType::SoldierClip: {
            // The item id is a chip's id; the path is built from the id of the soldier it belongs
            // to. An unknown chip gives an empty path.
            const auto soldier = SoldierCtr::Instance().GetSoldierBasicInfoByChip(itemInfo.Id());
            return soldier ? std::string(SoldierIcon::kSpritePrefix) + std::to_string(soldier->Id())
                           : std::string();
        }
        case ItemType::Res:
            if (itemInfo.Id() == ItemModel::kGoldId) return "UISprite/StickWindow/icon_gold";
            if (itemInfo.Id() == ItemModel::kDiamondId) return "UISprite/StickWindow/icon_diamond";
            return {};
        case ItemType::BlueGuy:
            return "UISprite/Common/BlueGuy00";
        default:
            return {};
    }
}

void ItemIcon::SetUIObject() {
    num = FindWidget<engine::Text>("Num");
    // Dereferences transform unchecked, so the view must exist before this runs.
    soldierIconRoot = WidgetLookup::FindNamed(*transform, "soldierIconRoot");
}

void ItemIcon::OnEnable() {
    // An item without a picture has no main image to load.
    if (mainImgPath.empty()) {
        // The base OnEnable is skipped on this branch, so the flag is set here.
        isVisible = true;
    } else {
        BaseIcon::OnEnable();
    }
    RefreshUI();
}

void ItemIcon::RefreshUI() {
    if (!transform) return;
    auto showRoot = [this](bool show) {
        if (soldierIconRoot) soldierIconRoot->gameObject().SetActive(show);
    };
    switch (itemInfo.CurItemType()) {
        case ItemType::SoldierClip: {
            ShowMainImage(mainImg.get(), false, 1.0f);
            // A repeated refresh would otherwise replace the pointer below without CloseIcon
            // having run on the old card.
            CloseSoldierIcon();
            const auto soldier = SoldierCtr::Instance().GetSoldierBasicInfoByChip(itemInfo.Id());
            showRoot(soldier != nullptr && soldierIconRoot);
            if (soldier && soldierIconRoot) {
                curSoldierIcon = std::make_unique<SoldierIcon>(soldier, soldierIconRoot.get(), true,
                                                               Action{}, false);
                // The card's transform is requested after NewIcon and may still be null, in which
                // case scaling is skipped.
                curSoldierIcon->NewIcon();
                if (engine::Transform* card = curSoldierIcon->GetTransform()) {
                    card->SetLocalScale(
                        engine::Vector3(kChipCardScale, kChipCardScale, kChipCardScale));
                }
            }
            break;
        }
        case ItemType::Res:
            ShowMainImage(mainImg.get(), true, 1.0f);
            showRoot(false);
            break;
        case ItemType::BlueGuy:
            ShowMainImage(mainImg.get(), true, kBlueGuyScale);
            showRoot(false);
            break;
        default:
            ShowMainImage(mainImg.get(), false, 1.0f);
            showRoot(false);
            break;
    }
    // Runs for every item type, including those without a picture; a count of 5 reads "x5".
    if (num) num->SetText("x" + std::to_string(itemInfo.Num()));
}

void ItemIcon::CloseSoldierIcon() {
    // Does nothing without a nested card, so it can be called repeatedly.
    if (curSoldierIcon) curSoldierIcon->CloseIcon(true);
    curSoldierIcon.reset();
}

void ItemIcon::OnDestroy() {
    BaseIcon::OnDestroy();
    CloseSoldierIcon();
}

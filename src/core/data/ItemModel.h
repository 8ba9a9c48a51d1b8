// ItemModel: one reward as it is handed around: an item id with a count, its kind and its
// localised name. Item 1020 is gold and 1021 diamonds; every soldier kind has its own chip item.
// Every reward is a new value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/ItemType.h"

class ItemModel {
public:
    static constexpr int32_t kGoldId = 1020;
    static constexpr int32_t kDiamondId = 1021;
    // The image resource of every item.
    static constexpr std::string_view kImgRes = "UISprite/PerkWindow/frame_rect_blue";

    // Name and kind from the Table_Item row of `itemId`. An id the table lacks gets the text of
    // id 0 (the missing-text error is logged) and kind 0, which grants nothing.
    ItemModel(int32_t itemId, int32_t initNum);
    // The given kind and an empty name, without a table lookup (the extra soldier 1201).
    ItemModel(int32_t itemId, int32_t initNum, ItemType customizeType);

    int32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    int32_t Num() const { return num; }
    ItemType CurItemType() const { return curItemType; }
    const std::string& ImgRes() const { return imgRes; }

    // num + deltaNum when `add`, else num - deltaNum.
    void RefreshItemNum(int32_t deltaNum, bool add);
    void ImgResRefresh();

private:
    int32_t id = 0;
    std::string name;
    int32_t num = 0;
    ItemType curItemType{};
    std::string imgRes;
};

/*
 * Builds reward values: one constructor scans the item table for name and kind, the other takes
 * the kind from the caller, and both end by setting the shared image path.
 */
#include "core/data/ItemModel.h"

#include "core/data/ConfigReader.h"
#include "core/data/L.h"

namespace {
const Table_Item* FindItemRow(int32_t itemId) {
    // Before the configuration is loaded each id counts as unknown.
    if (!ConfigReader::configData) return nullptr;
    for (const auto& row : ConfigReader::configData->Table_Item) {
        // The first row with the id wins, and null rows are skipped.
        if (row && row->id == itemId) return row.get();
    }
    return nullptr;
}
}  // namespace

ItemModel::ItemModel(int32_t itemId, int32_t initNum) : id(itemId), num(initNum) {
    const Table_Item* row = FindItemRow(itemId);
    name = L::G(row ? row->itemName : 0);
    curItemType = row ? static_cast<ItemType>(row->itemType) : ItemType{};
    ImgResRefresh();
}

ItemModel::ItemModel(int32_t itemId, int32_t initNum, ItemType customizeType)
    : id(itemId), num(initNum), curItemType(customizeType) {
    ImgResRefresh();
}

void ItemModel::RefreshItemNum(int32_t deltaNum, bool add) {
    num += add ? deltaNum : -deltaNum;
}

void ItemModel::ImgResRefresh() {
    imgRes = kImgRes;
}

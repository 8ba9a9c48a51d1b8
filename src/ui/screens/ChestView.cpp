/*
 * Writes a chest's picture, chip range and gold into whichever widgets the caller has, and offers
 * a task that refreshes the layouts around the two numbers. Show comes first and the task after
 * it, so that the rebuild works with the new texts.
 */
#include "ui/screens/ChestView.h"

#include <string>

#include "core/data/RewardChestInfo.h"
#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/screens/ChestPreviewWindow.h"

namespace {
// Rebuilds the container around the text rather than the text itself; a text whose parent is no
// RectTransform is skipped.
void RebuildParentLayout(engine::Text* text) {
    if (!text) return;
    if (auto* parent = dynamic_cast<engine::RectTransform*>(text->transform().parent())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    }
}
}  // namespace

void ChestView::Show(const RewardChestInfo& chest, engine::Image* chestImg, engine::Text* numCard,
                     engine::Text* numGold) {
    const bool silver = chest.IsSilver();
    if (chestImg) {
        chestImg->SetSprite(engine::Resources::Load<engine::Sprite>(
            silver ? ChestPreviewWindow::kSilverChestImg : ChestPreviewWindow::kGoldChestImg));
    }
    if (numCard) {
        numCard->SetText(silver ? ChestPreviewWindow::kSilverChipRange
                                : ChestPreviewWindow::kGoldChipRange);
    }
    // The gold the opening grants, from the same bounded chapter row.
    if (numGold) {
        numGold->SetText(std::to_string(RewardChestInfo::ChestCash(chest.Chpater(), chest.Type())));
    }
}

engine::Task ChestView::RebuildLayouts(engine::Ref<engine::Text> numCard,
                                       engine::Ref<engine::Text> numGold) {
    // The references are parameters by value, so the suspended task holds its own copies, and they
    // are resolved only after the wait.
    co_await engine::EndOfFrame{};
    RebuildParentLayout(numCard.get());
    RebuildParentLayout(numGold.get());
}

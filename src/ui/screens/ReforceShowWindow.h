// ReforceShowWindow: shows what the player has just gained, one entry at a time: each soldier or
// buff pops up with its picture and name, a tap on "Bg" shows the next one, and the close button
// appears with the last. Opened with one of three shapes of data:
//
//   (SoldierCtr::SoldierList soldiers)                       soldier show
//   (std::vector<Table_Buff> buffs, bool)                    buff show; the bool is not read
//   (SoldierCtr::SoldierList soldiers, Action onClose, bool) soldier show; the bool is not read
//
// The close action (empty for none) runs once, when the view is destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "core/data/Table_Buff.h"
#include "engine/core/Ref.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class ReforceShowWindow final : public BaseWindow {
    QV_TYPE(ReforceShowWindow)

public:
    static constexpr const char* kSoldierIconPath = "UISprite/Soldier/SoldierIcon/";
    static constexpr const char* kGoldStackPath = "UISprite/Common/goldStack";
    static constexpr const char* kShowSound = "ChestShow";
    // The scale of the "Image" holder before an entry pops up, and the scale it grows to.
    static constexpr float kHiddenScale = 0.02f;
    static constexpr float kShownScale = 1.5f;
    static constexpr float kPopSeconds = 1.0f;

    ReforceShowWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void OnDestroy() override;

private:
    void Begin(bool buffs);
    int32_t EntryCount() const;
    // Shows entry curIdx and moves on to the next; with none left, only the close button shows.
    void ShowEntry();
    void ShowSoldier(const SoldierModel& soldier);
    void ShowBuff(const Table_Buff& buff);
    void ShowNext();
    void ShowClose();

    SoldierCtr::SoldierList soldierInfo;
    std::vector<Table_Buff> buffInfo;
    Action onWindowClose;
    bool isBuff = false;
    int32_t curIdx = 0;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Transform> imageRoot;
};

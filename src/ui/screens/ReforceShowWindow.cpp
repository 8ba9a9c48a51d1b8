/*
 * Walks a list of soldiers or buffs with a single index. Awake matches the open data against three
 * shapes, stores the list and calls Begin, which shows the first entry and binds the background
 * tap; each tap then goes through ShowNext to ShowEntry. ShowEntry fills in the name and picture,
 * starts the pop and advances curIdx, so between taps curIdx is the number of entries already gone
 * through. The close action waits in onWindowClose until OnDestroy, which is where the opener's
 * next step begins.
 */
#include "ui/screens/ReforceShowWindow.h"

#include <string>
#include <utility>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/services/AudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(ReforceShowWindow, BaseWindow);
QV_REGISTER_WINDOW(ReforceShowWindow, WindowName::ReforceShowWindow);

namespace {
constexpr int32_t kGoldBuffType = 7;

// At the end of the frame, grows the holder to its shown scale. The tween is left to run on its
// own: it ends silently if the view goes first.
engine::Task PopUp(engine::Ref<engine::Transform> holder) {
    // The view can go during this wait, so the holder is tested after it and not before.
    co_await engine::EndOfFrame{};
    if (holder) {
        engine::Tween::Scale(*holder, ReforceShowWindow::kShownScale,
                             ReforceShowWindow::kPopSeconds)
            .SetEase(engine::Ease::OutCubic);
    }
}

void SetPicture(engine::Image& image, const std::string& path, float scale) {
    image.SetSprite(engine::Resources::Load<engine::Sprite>(path));
    // The native size is that of the sprite just set, so this has to follow SetSprite.
    image.SetNativeSize();
    image.transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}
}  // namespace

ReforceShowWindow::ReforceShowWindow() {
    selfName = WindowName::ReforceShowWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void ReforceShowWindow::Awake(const WindowArgs& args) {
    // The base call comes first because Begin writes to the widgets that SetUIObject looks up.
    BaseWindow::Awake(args);
    SoldierCtr::SoldierList soldiers;
    std::vector<Table_Buff> buffs;
    Action action;
    bool unread = false;
    if (TakeArgs(args, soldiers)) {
        soldierInfo = std::move(soldiers);
        Begin(false);
    } else if (TakeArgs(args, buffs, unread)) {
        buffInfo = std::move(buffs);
        Begin(true);
    } else if (TakeArgs(args, soldiers, action, unread)) {
        soldierInfo = std::move(soldiers);
        onWindowClose = action;
        Begin(false);
    }
}

void ReforceShowWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    name = FindWidget<engine::Text>("Title");
    imageRoot = GetRoot()->Find("Image");
    img = imageRoot && imageRoot->childCount() > 0
              ? imageRoot->GetChild(0)->GetComponent<engine::Image>()
              : nullptr;
}

void ReforceShowWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    // The member is emptied before the call, so a close action that leads back here finds nothing
    // left to run.
    const Action close = onWindowClose;
    onWindowClose = {};
    close();
}

void ReforceShowWindow::Begin(bool buffs) {
    curIdx = 0;
    isBuff = buffs;
    ShowEntry();
    if (auto* bg = FindWidget<engine::Button>("Bg")) {
        bg->onClick.AddListener(Action(this, &ReforceShowWindow::ShowNext));
    }
}

int32_t ReforceShowWindow::EntryCount() const {
    return static_cast<int32_t>(isBuff ? buffInfo.size() : soldierInfo.size());
}

void ReforceShowWindow::ShowEntry() {
    // Reached only with an empty list, since ShowNext returns before calling this once the entries
    // are used up.
    if (curIdx >= EntryCount()) {
        ShowClose();
        return;
    }
    const auto index = static_cast<size_t>(curIdx);
    // A null soldier leaves the former name and picture in place, yet it still pops and counts as
    // an entry.
    if (isBuff) {
        ShowBuff(buffInfo[index]);
    } else if (soldierInfo[index]) {
        ShowSoldier(*soldierInfo[index]);
    }
    RunTask(PopUp(imageRoot));
    AudioManager::Instance().PlayAudioEffect(kShowSound);
    // With three entries curIdx becomes 1, 2 and 3, and the close button comes with the third;
    // with one entry it comes at once.
    ++curIdx;
    if (curIdx == EntryCount()) ShowClose();
}

void ReforceShowWindow::ShowSoldier(const SoldierModel& soldier) {
    if (name) name->SetText(soldier.Name());
    // The picture is a child of the holder, so their scales multiply: 1.5 here times the holder's
    // 1.5 gives 2.25 after the pop, while the gold stack's 1.0 ends at 1.5.
    if (img) SetPicture(*img, kSoldierIconPath + std::to_string(soldier.Id()), kShownScale);
}

void ReforceShowWindow::ShowBuff(const Table_Buff& buff) {
    if (name) name->SetText(L::G(buff.Name()));
    if (!img) return;
    if (buff.BuffType() == kGoldBuffType) {
        SetPicture(*img, kGoldStackPath, 1.0f);
    } else {
        SetPicture(*img, GlobalConfig::GetBuffIconPath(buff.BuffType()), kShownScale);
    }
}

void ReforceShowWindow::ShowNext() {
    if (curIdx >= EntryCount()) return;
    if (imageRoot) {
        // The pop of the entry before would otherwise keep writing the scale.
        engine::Tween::KillTarget(imageRoot.get());
        imageRoot->SetLocalScale(engine::Vector3(kHiddenScale, kHiddenScale, kHiddenScale));
    }
    ShowEntry();
}

void ReforceShowWindow::ShowClose() {
    if (engine::Transform* close = GetRoot()->Find("Btn_Close")) {
        close->gameObject().SetActive(true);
    }
}

/*
 * Takes a chest from the first tap to its cards and the optional triple. Awake stores the items
 * and the chest type, draws once whether the triple is offered, and lets InitUI build the cards
 * and wire the buttons. The tap runs DelayShowPart, which starts two tasks side by side: one
 * triggers the animation, the other waits and then shows the cards and buttons. The stored draw
 * decides the main button's label and action and whether the return button appears, so it has to
 * be made before InitUI. Accepting the offer leads from WatchTribleAd to OnTribleAdWatched.
 */
#include "ui/screens/RewardWindow.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/GameTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/ItemIcon.h"
#include "ui/framework/RenderPreview.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(RewardWindow, BaseWindow);
QV_REGISTER_WINDOW(RewardWindow, WindowName::RewardWindow);

namespace {
// Accepts null, because the parts it is given come from path lookups that can fail.
void SetShown(engine::Transform* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

engine::Transform* ButtonPart(const engine::Ref<engine::Button>& button, const char* path) {
    return button ? button->transform().Find(path) : nullptr;
}

// The length of the controller's clip named "Die", or 0 without one.
float DieClipLength(const engine::Animator* animator) {
    // The result of 0 makes ShowRewards wait 0 seconds, so a model without an animation still
    // leads to the cards.
    if (!animator || !animator->runtimeAnimatorController()) return 0.0f;
    for (const engine::AnimationClip& clip :
         animator->runtimeAnimatorController()->animationClips()) {
        if (clip.name == "Die") return clip.length;
    }
    return 0.0f;
}
}  // namespace

RewardWindow::RewardWindow() {
    selfName = WindowName::RewardWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

// Defined here because destroying the ItemIcon pointers needs the full type, which the header only
// forward-declares.
RewardWindow::~RewardWindow() = default;

void RewardWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    allRwds.clear();
    tribleGranted = false;
    // With arguments of another shape no draw is made and no card or button is set up.
    if (!TakeArgs(args, allRwds, chestType)) return;
    allIcons.clear();
    // Drawn once and kept: InitUI and ShowRewards must agree on the outcome, and a second draw
    // could differ.
    isTrible = IsTrible();
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    InitUI();
}

void RewardWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    btnDoubleRwd = FindWidget<engine::Button>("Btn_GetRwdAd");
    btnReturn = FindWidget<engine::Button>("Btn_return");
    OpenChest = FindWidget<engine::Button>("RenderImg");
    rwdRoot = GetRoot()->Find("Bg/RwdRoot");
    chestRoot = GetRoot()->Find("RenderCamera/BoxRoot");
    auto* camera = FindWidget<engine::Camera>("RenderCamera");
    auto* image = FindWidget<engine::RawImage>("RenderImg");
    if (camera && image) RenderPreview::Bind(*camera, *image);
}

void RewardWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    for (const std::unique_ptr<ItemIcon>& icon : allIcons) icon->CloseIcon(true);
    allIcons.clear();
}

bool RewardWindow::IsTrible() const {
    // The type is tested first, so a gold chest makes no draw. For a silver one a draw of 44
    // offers the triple and 45 does not.
    return chestType == 0 && GameTools::GetRandomNum(0, 100) < kTribleOdds;
}

void RewardWindow::InitUI() {
    AudioManager::Instance().PlayAudioEffect(kShowSound);
    for (const ItemModel& item : allRwds) {
        auto icon = std::make_unique<ItemIcon>(item, rwdRoot.get());
        icon->NewIcon();
        allIcons.push_back(std::move(icon));
    }
    for (int32_t i = 0; chestRoot && i < chestRoot->childCount(); ++i) {
        // Turns the matching model on and its siblings off: type 0 shows child 0, any other type
        // child 1.
        SetShown(chestRoot->GetChild(i), i == ChestIndex());
    }
    if (auto* label = ButtonPart(btnDoubleRwd, "Content/Text")) {
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
            text->SetText(L::G(isTrible ? kTribleTextId : kCollectTextId));
            text->SetFontSize(isTrible ? kTribleFontSize : kCollectFontSize);
        }
    }
    SetShown(ButtonPart(btnDoubleRwd, "Content/Image"), isTrible);
    if (isTrible) {
        ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                          {{"Zhanshi_guangao", "zhanshi_bx3bei"}});
    }
    if (btnDoubleRwd) {
        // Old listeners go first, so a press runs one action even if InitUI is called again.
        btnDoubleRwd->onClick.RemoveAllListeners();
        // Without the offer this button just closes the view, since the contents already belong to
        // the player.
        btnDoubleRwd->onClick.AddListener(isTrible ? Action(this, &RewardWindow::WatchTribleAd)
                                                   : Action(this, &RewardWindow::CloseView));
    }
    if (btnReturn) {
        btnReturn->onClick.RemoveAllListeners();
        btnReturn->onClick.AddListener(Action(this, &RewardWindow::CloseView));
    }
    if (OpenChest) {
        OpenChest->onClick.RemoveAllListeners();
        OpenChest->onClick.AddListener(Action(this, &RewardWindow::DelayShowPart));
    }
}

void RewardWindow::DelayShowPart() {
    // Removing the listener makes the first tap count alone; another would start both tasks again.
    if (OpenChest) OpenChest->onClick.RemoveAllListeners();
    AudioManager::Instance().PlayAudioEffect(kOpenSound);
    // A chest root with too few children gives no model. The animator is then null and the cards
    // follow without an opening.
    engine::Transform* model = chestRoot && ChestIndex() < chestRoot->childCount()
                                   ? chestRoot->GetChild(ChestIndex())
                                   : nullptr;
    engine::Transform* mesh = model ? model->Find("MainRoot/MeshRoot") : nullptr;
    engine::Animator* animator = mesh ? mesh->GetComponent<engine::Animator>() : nullptr;
    RunTask(TriggerOpening(animator));
    // The wait counts from the tap: a "Die" clip of 2 seconds gives 2 * 1.5 = 3 seconds.
    RunTask(ShowRewards(DieClipLength(animator) * kOpenWaitClips));
}

engine::Task RewardWindow::TriggerOpening(engine::Ref<engine::Animator> animator) {
    co_await engine::EndOfFrame{};
    // Checked after the wait, because the model can be gone by the end of the frame.
    if (animator) animator->SetTrigger("Die");
}

engine::Task RewardWindow::ShowRewards(float waitSeconds) {
    co_await engine::WaitSeconds{waitSeconds};
    SetShown(rwdRoot.get(), true);
    if (btnDoubleRwd) SetShown(&btnDoubleRwd->transform(), true);
    // The return button is the way to decline the triple, so it stays hidden when the main button
    // already closes the view.
    if (btnReturn) SetShown(&btnReturn->transform(), isTrible);
    if (isTrible && btnDoubleRwd && btnReturn) {
        UIUtil::RandomTransSort(btnDoubleRwd->transform(), btnReturn->transform());
    }
    AudioManager::Instance().PlayAudioEffect(kGoldSound);
}

void RewardWindow::CloseView() {
    WindowManager::Instance().CloseWindow(selfName, false);
}

void RewardWindow::WatchTribleAd() {
    ThirdSdkLog::SendEventLogDirectly("show_reward_video", {{"Laqi_guanggao", "Laqi_bx3bei"}});
    UIUtil::WatchAd({}, ThirdAdCore::NoParamsCallback(this, &RewardWindow::OnTribleAdWatched), {},
                    {});
}

void RewardWindow::OnTribleAdWatched() {
    if (tribleGranted || !curPlayer) return;
    tribleGranted = true;
    ThirdSdkLog::SendEventLogDirectly("complete_reward_video",
                                      {{"kanwan_guanggao", "kanwan_bx3bei"}});
    CloseView();
    std::vector<ItemModel> shown;
    for (const ItemModel& item : allRwds) {
        // The list shows the total while the loop adds the missing part: 10 of an item were
        // granted before, two more grants of 10 follow, and 30 is shown.
        shown.emplace_back(item.Id(), item.Num() * 3);
        curPlayer->AquireItems(item);
        curPlayer->AquireItems(item);
    }
    WindowManager::Instance().OpenWindow(WindowName::CommonRewardWindow, shown);
}

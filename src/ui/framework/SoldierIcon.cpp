/*
 * Draws one soldier's card and keeps it current. Awake takes the player and registers for events,
 * SetUIObject finds the widgets, and OnEnable paints through RefreshBasicInfo, which sets the
 * shared parts, branches on roguePanel into the compact or full form and ends in SetRedDot. Events
 * come back in through RefreshUI and SetRedDot. Widgets are tested before use, so a template
 * without one of them still paints the rest. Work put off to a later frame or second runs as tasks
 * that check transform again after waiting.
 */
#include "ui/framework/SoldierIcon.h"

#include <exception>
#include <string>
#include <utility>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "core/data/SoldierModel.h"
#include "core/services/CallBack.h"
#include "core/services/CoroutineManager.h"
#include "core/services/EventCenter.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/ArrowTween.h"
#include "ui/framework/SoldierRedDot.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(SoldierIcon, BaseIcon);

namespace {
// Ids handed to L::G for the card's texts.
constexpr int32_t kSquadLabelText = 1066;
constexpr int32_t kMaxLevelText = 1002;
constexpr int32_t kTrialLockedText = 1061;
constexpr int32_t kLockedText = 1062;
constexpr int32_t kUnlockConditionText = 1067;
// Together with the card's address this identifies the RandomAct listener, so that it can be found
// and replaced.
constexpr uintptr_t kRandomActToken = 1;
const engine::Vector3 kRedDotOffset(-20.0f, -20.0f, 0.0f);

// Sizes that differ between the two forms of the card; RefreshBasicInfo picks one by roguePanel at
// each refresh.
struct CardLayout {
    int bottomPadding;
    float bottomHeight;
    float bgHeight;
};
constexpr CardLayout kCompactLayout{0, 56.0f, 200.0f};
constexpr CardLayout kFullLayout{6, 73.0f, 230.5f};
constexpr float kBgWidth = 150.0f;

// Switches the widget's whole object; a null widget is skipped.
void Show(const engine::Component* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

// Shows or hides the object a widget sits under (its "part").
void ShowPart(const engine::Component* component, bool show) {
    if (!component) return;
    if (engine::Transform* part = component->transform().parent()) {
        part->gameObject().SetActive(show);
    }
}

// A negative width keeps the present one, so -1 changes the height alone. A transform that is not
// a RectTransform is left as it is.
void SetHeight(engine::Transform& transform, float width, float height) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) {
        rect->SetSizeDelta(engine::Vector2(width < 0.0f ? rect->sizeDelta().x : width, height));
    }
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}
}  // namespace

// The sprite path ends in the soldier's id: id 12 gives the prefix followed by "12". Without a
// soldier the path is not set here, and RefreshBasicInfo paints nothing until one is given.
SoldierIcon::SoldierIcon(std::shared_ptr<SoldierModel> initInfo, engine::Transform* initParent,
                         bool initRogue, Action chooseAct, bool initAct)
    : soldierInfo(std::move(initInfo)),
      roguePanel(initRogue),
      activateAddInfo(initAct),
      curChoosenAct(std::move(chooseAct)) {
    iconType = IconType::SoldierIcon;
    resPath = std::string(kTemplatePath);
    if (soldierInfo) mainImgPath = std::string(kSpritePrefix) + std::to_string(soldierInfo->Id());
    parent = initParent;
}

// Always a full card with no choose action. Any initType other than 0 keeps SetRedDot from acting,
// and 1 also replaces a locked soldier's progress and condition with the lockShown text.
SoldierIcon::SoldierIcon(std::shared_ptr<SoldierModel> initInfo, engine::Transform* initParent,
                         int32_t initType)
    : SoldierIcon(std::move(initInfo), initParent, false, {}, false) {
    setType = initType;
}

SoldierIcon::~SoldierIcon() {
    // A card dropped without being closed must not stay registered; at the end of a run the
    // event table may be gone already.
    try {
        RemoveListeners();
    } catch (const std::exception& e) {
        // Logged and not passed on: an exception that leaves a destructor ends the program.
        engine::Log::Warning(std::string("SoldierIcon: ") + e.what());
    }
}

void SoldierIcon::AddListeners() {
    // The flag makes repeated calls harmless; without it one event would reach the card several
    // times.
    if (registered) return;
    using E = GameEventType;
    EventCenter::AddListener(E::SOLDIERICON_REFRESH_BASICINFO, GetType(),
                             CallBack<SoldierModel*>(this, &SoldierIcon::RefreshUI));
    for (E event : {E::BROADCAST_ALL_GOLDCHANGE, E::BROADCAST_ALL_SOLDIERCHIPCONSUME,
                    E::BROADCAST_ALL_SOLDIERLVLUP}) {
        // Gold, chips and level all decide whether an upgrade is affordable, so each of these
        // events re-evaluates the dot without repainting the card.
        EventCenter::AddListener(event, GetType(), CallBack<>(this, &SoldierIcon::SetRedDot));
    }
    registered = true;
}

void SoldierIcon::RemoveListeners() {
    if (!registered) return;
    // Cleared before the removals: if one of them throws, the later call from the destructor
    // returns at once. The removals must name the same events and methods as AddListeners.
    registered = false;
    using E = GameEventType;
    EventCenter::RemoveListener(E::SOLDIERICON_REFRESH_BASICINFO, GetType(),
                                CallBack<SoldierModel*>(this, &SoldierIcon::RefreshUI));
    for (E event : {E::BROADCAST_ALL_GOLDCHANGE, E::BROADCAST_ALL_SOLDIERCHIPCONSUME,
                    E::BROADCAST_ALL_SOLDIERLVLUP}) {
        EventCenter::RemoveListener(event, GetType(), CallBack<>(this, &SoldierIcon::SetRedDot));
    }
}

void SoldierIcon::Awake() {
    BaseIcon::Awake();
    // Taken before the listeners are added, because SetRedDot does nothing without a player.
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    AddListeners();
}

void SoldierIcon::SetUIObject() {
    img_QualityBg = FindWidget<engine::Image>("QualityBg");
    img_Arrow = FindWidget<engine::Image>("Arrow");
    imgNew = FindWidget<engine::Image>("Img-new");
    text_Lvl = FindWidget<engine::Text>("Text-Lvl");
    text_progress = FindWidget<engine::Text>("Text-SoldierPro");
    unlockDesc = FindWidget<engine::Text>("Text-unlockDesc");
    unlockPro = FindWidget<engine::Text>("Text-unlockPro");
    name = FindWidget<engine::Text>("Text-Name");
    lockShown = FindWidget<engine::Text>("Text-lockShown");
    curHadText = FindWidget<engine::Text>("text_curHad");
    btn_detailPanel = FindWidget<engine::Button>("Bg");
    // These two are reached by path and not by widget name. The slider is looked up below the
    // bottom part, so without that part both stay null.
    engine::Transform* bottom = transform->Find("Bg/BottomPart");
    bottomPart = bottom ? bottom->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    engine::Transform* slider = bottom ? bottom->Find("SliderPart/Slider-SoldierPro") : nullptr;
    slider_progress = slider ? slider->GetComponent<engine::Slider>() : nullptr;
}

void SoldierIcon::RegisterUIEvent() {
    BaseIcon::RegisterUIEvent();
    if (btn_detailPanel) btn_detailPanel->onClick.AddListener([this] { OnBgClick(); });
}

void SoldierIcon::OnBgClick() {
    // A compact card never opens the details window: it runs its choose action, or does nothing
    // when it has none.
    if (roguePanel) {
        if (curChoosenAct) RunIconTask(RunAfterFrame(curChoosenAct));
        return;
    }
    WindowManager::Instance().OpenWindow(WindowName::SoldierInfoWindow, soldierInfo);
}

// The action is taken by value, so the task owns its copy during the wait. After the wait it uses
// only that copy and no member of the card.
engine::Task SoldierIcon::RunAfterFrame(Action act) {
    co_await engine::EndOfFrame{};
    act();
}

void SoldierIcon::OnEnable() {
    BaseIcon::OnEnable();
    RefreshBasicInfo();
}

void SoldierIcon::OnDisable() {
    BaseIcon::OnDisable();
    RemoveListeners();
}

void SoldierIcon::OnDestroy() {
    // The polling task calls back into this card, so it is stopped before the base class tears
    // down.
    StopRedDotCheck();
    BaseIcon::OnDestroy();
}

void SoldierIcon::RefreshUI() {
    RefreshBasicInfo();
}

// The refresh event carries the model that changed and reaches all registered cards, hence the
// match by id. The new pointer is built over an empty shared_ptr: it has no owner count and never
// deletes the model, so the model must outlive the card's use of it.
void SoldierIcon::RefreshUI(SoldierModel* newModel) {
    if (!newModel || !soldierInfo || newModel->Id() != soldierInfo->Id()) return;
    // The roster keeps its models for the whole run: the card refers to it without owning it.
    if (newModel != soldierInfo.get())
        soldierInfo = std::shared_ptr<SoldierModel>(std::shared_ptr<SoldierModel>(), newModel);
    RefreshBasicInfo();
}

// Unlike RefreshUI this may switch the card to a different soldier, so the sprite path is rebuilt
// before RefreshImg. A null soldier is stored, and the card keeps showing the old picture and
// texts.
void SoldierIcon::RefreshUIFromOutside(std::shared_ptr<SoldierModel> newSoldier) {
    soldierInfo = std::move(newSoldier);
    if (!soldierInfo) return;
    mainImgPath = std::string(kSpritePrefix) + std::to_string(soldierInfo->Id());
    RefreshImg();
    RefreshBasicInfo();
}

engine::Button* SoldierIcon::RandomAct(Action act) {
    randomAct = std::move(act);
    if (!btn_detailPanel) return nullptr;
    // The listener reads randomAct at click time and not now. Removing the one with the same token
    // before adding keeps a single such listener, however often this is called. The OnBgClick
    // listener is not removed, so both run on a click.
    const Action listener(engine::CallbackToken{this, kRandomActToken}, [this] { randomAct(); });
    btn_detailPanel->onClick.RemoveListener(listener);
    btn_detailPanel->onClick.AddListener(listener);
    return btn_detailPanel.get();
}

void SoldierIcon::RefreshBasicInfo() {
    // Events and outside callers can arrive while there is no view or no soldier; nothing is
    // painted then.
    if (!transform || !soldierInfo) return;
    const SoldierModel& soldier = *soldierInfo;
    const int32_t quality = soldier.Quality();
    // A quality outside the colour table leaves the background as it is.
    if (img_QualityBg && quality >= 0 &&
        quality < static_cast<int32_t>(GlobalConfig::QualityColor.size())) {
        img_QualityBg->SetColor(GlobalConfig::QualityColor[static_cast<size_t>(quality)]);
    }
    if (text_Lvl) text_Lvl->SetText("~" + std::to_string(soldier.Lvl()));
    const CardLayout& layout = roguePanel ? kCompactLayout : kFullLayout;
    if (bottomPart) {
        // Read, changed and written back as a whole, so the other three sides keep the template's
        // padding.
        engine::RectOffset padding = bottomPart->padding();
        padding.bottom = layout.bottomPadding;
        bottomPart->SetPadding(padding);
        SetHeight(bottomPart->transform(), -1.0f, layout.bottomHeight);
    }
    if (btn_detailPanel) SetHeight(btn_detailPanel->transform(), kBgWidth, layout.bgHeight);
    if (roguePanel) {
        RefreshCompact();
    } else {
        RefreshFull();
    }
    // Comes last for both forms; SetRedDot itself turns compact cards away.
    SetRedDot();
}

void SoldierIcon::RefreshCompact() {
    ShowPart(slider_progress.get(), false);
    ShowPart(text_Lvl.get(), false);
    if (name) {
        Show(name.get(), true);
        name->SetText(soldierInfo->Name());
    }
    // The squad count is filled in at the end of the frame, so the card is briefly shown without
    // it.
    RunIconTask(ShowSquadCount());
}

engine::Task SoldierIcon::ShowSquadCount() {
    co_await engine::EndOfFrame{};
    // Checked after the wait, since the view can go away during it. Cards not asked for the count
    // leave both widgets untouched.
    if (!activateAddInfo || !curPlayer || !transform) co_return;
    const auto squad = curPlayer->GetCurBattleSquadList();
    // Null when the soldier is not in the squad: then the new mark is shown in place of the count.
    const int32_t* count = squad.find(soldierInfo->Id());
    if (count) {
        if (curHadText) {
            Show(curHadText.get(), true);
            curHadText->SetText(L::G(kSquadLabelText) + ":" + std::to_string(*count));
        }
        if (imgNew) {
            Show(imgNew.get(), false);
            SetAlpha(*imgNew, 0.0f);
        }
    } else {
        if (curHadText) {
            Show(curHadText.get(), false);
            curHadText->SetText({});
        }
        if (imgNew) {
            Show(imgNew.get(), true);
            SetAlpha(*imgNew, 1.0f);
        }
    }
}

// Three cases. An unlocked soldier shows level and progress. A locked premium one keeps its
// colours and shows progress and a description, but no level. Any other locked one is grey, with a
// description and a condition. The parts are switched first, then the texts of the matching case
// are filled in.
void SoldierIcon::RefreshFull() {
    const SoldierModel& soldier = *soldierInfo;
    const bool locked = !soldier.UnlockStatus();
    const bool trial = soldier.IsPremium();
    UIUtil::SetChildrensGrey(*transform, locked && !trial, std::string_view{});
    ShowPart(text_Lvl.get(), !locked);
    ShowPart(slider_progress.get(), !locked || trial);
    Show(unlockDesc.get(), locked);
    Show(unlockPro.get(), locked && !trial);
    auto* arrow = img_Arrow ? img_Arrow->GetComponent<ArrowTween>() : nullptr;
    if (!locked) {
        if (soldier.Lvl() < soldier.MaxLvl()) {
            const int32_t owned = curPlayer ? curPlayer->GetItemNum(soldier.ChipId()) : 0;
            const int32_t needed = soldier.CurNeedChips();
            if (slider_progress) {
                // 15 chips of 20 give 0.75. A need of zero counts as full, which also avoids a
                // division by zero.
                slider_progress->SetValue(
                    needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1.0f);
            }
            if (text_progress)
                text_progress->SetText(std::to_string(owned) + "/" + std::to_string(needed));
            // Looks at chips only. The red dot also asks for gold, so the arrow can move while no
            // dot shows.
            if (arrow) arrow->SetTween(owned >= needed);
        } else {
            if (slider_progress) slider_progress->SetValue(1.0f);
            if (text_progress) text_progress->SetText(L::G(kMaxLevelText));
            if (arrow) arrow->SetTween(false);
        }
        return;
    }
    // Hides again what the switches above have just shown for a locked soldier, so it has to
    // follow them.
    if (setType == 1) {
        ShowPart(text_Lvl.get(), false);
        ShowPart(slider_progress.get(), false);
        Show(unlockDesc.get(), false);
        Show(unlockPro.get(), false);
        Show(lockShown.get(), true);
        return;
    }
    if (unlockDesc) unlockDesc->SetText(L::G(trial ? kTrialLockedText : kLockedText));
    const std::vector<int32_t>& unlockNum = soldier.UnlockNum();
    if (trial) {
        // Without the number of watches needed the card shows no progress.
        if (unlockNum.empty() || !curPlayer) {
            ShowPart(slider_progress.get(), false);
            return;
        }
        // Progress counts watches against the first unlock number: 2 of 5 gives 0.4 and the text
        // "2/5".
        const int32_t watched = curPlayer->GetPremiumSoldierWatchCount(soldier.Id());
        const int32_t needed = unlockNum[0];
        if (slider_progress) {
            slider_progress->SetValue(
                needed > 0 ? static_cast<float>(watched) / static_cast<float>(needed) : 1.0f);
        }
        if (text_progress)
            text_progress->SetText(std::to_string(watched) + "/" + std::to_string(needed));
        return;
    }
    // The condition needs its chapter and level; without both the card shows none.
    if (unlockNum.size() < 2) {
        Show(unlockPro.get(), false);
        return;
    }
    if (unlockPro) {
        unlockPro->SetText(
            UIUtil::CombineText(L::G(kUnlockConditionText),
                                {std::to_string(unlockNum[0]), std::to_string(unlockNum[1])}));
    }
}

void SoldierIcon::SetRedDot() {
    // These cards are left alone completely: a dot already on the button is neither hidden nor
    // moved.
    if (roguePanel || setType != 0 || !soldierInfo || !transform) return;
    if (!soldierInfo->UnlockStatus() || !curPlayer) return;
    const SoldierRedDot dot = SoldierRedDot::Of(*curPlayer, *soldierInfo);
    if (btn_detailPanel) {
        Tips::Instance().SetRedDot(btn_detailPanel->transform(), dot.Shown(), kRedDotOffset);
    }
    // A lucky window runs out by the clock, with no event among those registered here, so the
    // state is polled while it lasts. The running test matters because RedDotCheck itself calls
    // this method each second; without it every round would start another task.
    if (!dot.lucky) {
        StopRedDotCheck();
    } else if (!redDotCors || !engine::TaskScheduler::Current().IsRunning(redDotCors)) {
        redDotCors = RunIconTask(RedDotCheck());
    }
}

engine::Task SoldierIcon::RedDotCheck() {
    // Has no end of its own while the view exists: StopRedDotCheck ends it once SetRedDot finds
    // the lucky window over, or when the card is destroyed.
    for (;;) {
        co_await engine::WaitRealSeconds{1.0f};
        // The card's view is gone: nothing left to check.
        if (!transform) co_return;
        SetRedDot();
    }
}

void SoldierIcon::StopRedDotCheck() {
    if (redDotCors) {
        if (engine::Ref<CoroutineManager> runner = CoroutineManager::Instance()) {
            runner->Terminate(redDotCors);
        }
    }
    // Cleared even when there is no task runner left, so a later SetRedDot sees no task and can
    // start a new one.
    redDotCors = {};
}

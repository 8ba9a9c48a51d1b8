/*
 * Builds one card for each soldier in the roster and files it in one of three maps, each tied to
 * its own content node in the view. OnEnable reads the roster and builds the cards, OnDisable
 * closes them and empties the maps, so each opening starts from nothing. Between the two, the
 * refresh event can move a card from one map to another and sort again. Building ends by switching
 * the layout groups off until the end of the frame, so the many insertions lead to a single layout
 * pass.
 */
#include "ui/screens/SoldierWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/data/GlobalConfig.h"
#include "core/data/SoldierModel.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/SoldierIcon.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(SoldierWindow, BaseWindow);
QV_REGISTER_WINDOW(SoldierWindow, WindowName::SoldierWindow);

namespace {
constexpr const char* kContentPath = "SoldierPart/Scroll View/Viewport/Content/";
}  // namespace

SoldierWindow::SoldierWindow() {
    selfName = WindowName::SoldierWindow;
    selfType = WindowType::Work;
    sceneType = ScenesType::OuterScene;
    alwaysSet = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

SoldierWindow::~SoldierWindow() = default;

void SoldierWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    soldierUnlockDic.clear();
    soldierLockDic.clear();
    soldierPremiumDic.clear();
}

void SoldierWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    const std::string content = kContentPath;
    contentUnlock = GetRoot()->Find(content + "Content_UnlockSoldiers");
    contentLock = GetRoot()->Find(content + "Content_LockedSoldiers");
    contentPremium = GetRoot()->Find(content + "Content_PremiumSoldiers");
}

void SoldierWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    // The roster must be read before RefreshUI, which builds its cards from soldierDic.
    RefreshData();
    RefreshUI();
}

void SoldierWindow::OnAddListener() {
    EventCenter::AddListener(
        GameEventType::SOLDIERICON_REFRESH_BASICINFO, GetType(),
        CallBack<SoldierModel*>(this, &SoldierWindow::RefreshUIByCertainSoldierRefresh));
}

void SoldierWindow::OnRemoveListener() {
    BaseWindow::OnRemoveListener();
    EventCenter::RemoveListener(
        GameEventType::SOLDIERICON_REFRESH_BASICINFO, GetType(),
        CallBack<SoldierModel*>(this, &SoldierWindow::RefreshUIByCertainSoldierRefresh));
}

void SoldierWindow::OnDisable() {
    BaseWindow::OnDisable();
    // A close within the same frame as the build can come before the waiting task has switched the
    // groups on again, so it is done here as well.
    ResumeLayoutGroups();
    CloseIcons(soldierUnlockDic);
    CloseIcons(soldierLockDic);
    CloseIcons(soldierPremiumDic);
}

// Each card is closed before the map lets go of it; clearing alone would run no more than the
// destructors.
void SoldierWindow::CloseIcons(IconMap& icons) {
    for (size_t i = 0; i < icons.size(); ++i) icons.ValueAt(i)->CloseIcon(true);
    icons.clear();
}

void SoldierWindow::RefreshData() {
    soldierDic = SoldierCtr::Instance().GetAllSoldierModel();
}

// Adds cards without removing old ones, so it expects empty maps, as OnDisable leaves them.
void SoldierWindow::RefreshUI() {
    for (const auto& [id, soldier] : soldierDic) InitUIStorageObj(soldier);
    SortIcons();
    PauseLayoutGroups();
}

void SoldierWindow::InitUIStorageObj(const std::shared_ptr<SoldierModel>& soldier) {
    if (!soldier) return;
    IconMap* group = &soldierLockDic;
    engine::Transform* content = contentLock.get();
    // Premium is tested before the unlock state, so a premium soldier stays in the premium group
    // even once it is unlocked.
    if (soldier->IsPremium()) {
        group = &soldierPremiumDic;
        content = contentPremium.get();
    } else if (soldier->UnlockStatus()) {
        group = &soldierUnlockDic;
        content = contentUnlock.get();
    }
    auto icon = std::make_unique<SoldierIcon>(soldier, content, false, Action{}, false);
    icon->NewIcon();
    group->insert(soldier->Id(), std::move(icon));
}

void SoldierWindow::SortIcons() {
    SortSingleIcons(soldierUnlockDic);
    SortSingleIcons(soldierLockDic);
    SortSingleIcons(soldierPremiumDic);
}

// Each card in turn becomes the last sibling, so the final order on screen is the order of the
// vector. Qualities 2, 1, 2 for the ids 7, 8, 9 give 8, 7, 9: the stable sort keeps 7 ahead of 9.
void SoldierWindow::SortSingleIcons(const IconMap& icons) {
    if (icons.empty()) return;
    std::vector<SoldierIcon*> ordered;
    for (const auto& [id, icon] : icons) ordered.push_back(icon.get());
    std::stable_sort(ordered.begin(), ordered.end(), [](SoldierIcon* a, SoldierIcon* b) {
        return a->GetSoldierInfo()->Quality() < b->GetSoldierInfo()->Quality();
    });
    for (SoldierIcon* icon : ordered) {
        if (engine::Transform* view = icon->GetTransform()) view->SetAsLastSibling();
    }
}

void SoldierWindow::RefreshUIByCertainSoldierRefresh(SoldierModel* soldier) {
    if (!soldier) return;
    const int32_t id = soldier->Id();
    // Assumes a move from locked to unlocked and swaps the two maps if the card is found on the
    // other side. A premium soldier is in neither map, so the method returns without doing
    // anything.
    IconMap* from = &soldierLockDic;
    IconMap* to = &soldierUnlockDic;
    std::unique_ptr<SoldierIcon>* found = soldierLockDic.find(id);
    if (!found) {
        std::swap(from, to);
        found = soldierUnlockDic.find(id);
    }
    if (!found) return;
    const SoldierModel& shown = *(*found)->GetSoldierInfo();
    // The event also comes for changes other than the lock state; a card whose state is unchanged
    // stays where it is.
    if (shown.UnlockStatus() == shown.OldUnlockStatus()) return;
    // found points into the source map, so the card is moved out before the entry is erased. The
    // insertion goes into the other map and does not disturb that pointer.
    to->insert(id, std::move(*found));
    from->erase(id);
    SortIcons();
}

void SoldierWindow::PauseLayoutGroups() {
    // Groups still paused from an earlier build are switched on first. Otherwise the loop below
    // would take them for groups that are meant to be off and pass over them.
    ResumeLayoutGroups();
    for (engine::VerticalLayoutGroup* group :
         GetRoot()->gameObject().GetComponentsInChildren<engine::VerticalLayoutGroup>()) {
        // A group that is already off is not recorded, so the resume does not switch on something
        // this method never switched off.
        if (!group->enabled()) continue;
        group->SetEnabled(false);
        pausedGroups.emplace_back(group);
    }
    RunTask(ResumeLayoutGroupsAfterFrame());
}

void SoldierWindow::ResumeLayoutGroups() {
    for (const engine::Ref<engine::VerticalLayoutGroup>& group : pausedGroups) {
        if (group) group->SetEnabled(true);
    }
    pausedGroups.clear();
}

engine::Task SoldierWindow::ResumeLayoutGroupsAfterFrame() {
    co_await engine::EndOfFrame{};
    ResumeLayoutGroups();
}

#include "ui/screens/ToBattleWindow.h"

#include <string>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/services/EventCenter.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(ToBattleWindow, BaseWindow);
QV_REGISTER_WINDOW(ToBattleWindow, WindowName::ToBattleWindow);

namespace {
constexpr int32_t kWorldTitleId = 9901;
constexpr int32_t kFirstLevelCaptionId = 9902;
constexpr int32_t kLevelCaptionId = 9903;
constexpr int32_t kNextLevelCaptionId = 9904;
constexpr int32_t kChapterArtCount = 12;
constexpr int32_t kLevelCount = 25;

// Every m-th dot of the strip is big: 2 in chapter 1, else 5.
int32_t BigDotStep(int32_t chapter) {
    return chapter == 1 ? 2 : 5;
}

void SetDotSprite(engine::Transform& dot, const char* path) {
    if (auto* image = dot.gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    }
}
}  // namespace

ToBattleWindow::ToBattleWindow() {
    selfName = WindowName::ToBattleWindow;
    selfType = WindowType::Work;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void ToBattleWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    newDots.clear();
    newBigDots.clear();
    launching = false;
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    InitUI();
}

void ToBattleWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    if (!root) return;
    if (engine::Transform* upper = root->Find("UpperPart")) {
        dotContent = upper->Find("LvlProgress/Bg/Content");
    }
    if (dotContent) {
        hugeDot = dotContent->Find("huge-ori");
        firstDot = dotContent->Find("first-ori");
    }
    if (engine::Transform* oris = root->Find("Oris")) {
        smallDotOri = oris->Find("small-ori");
        bigDotOri = oris->Find("big-ori");
        if (engine::Transform* marker = oris->Find("sign")) {
            sign = dynamic_cast<engine::RectTransform*>(marker);
        }
    }
    rwdContent = root->Find("LowerPart/Rewards");
    chapterShowRoot = root->Find("RenderCamera/ChapterShowRoot");
    btnEffect = root->Find("LowerPart/BtnEffect");
    btn_toBattle = FindWidget<engine::Button>("Btn_toBattle");
    btn_toBattlePremium = FindWidget<engine::Button>("Btn_toBattleWithPremium");
    btn_toBonus = FindWidget<engine::Button>("Btn_Bonus");
    btn_toGuanzhu = FindWidget<engine::Button>("Btn_Guanzhu");
    text_worldTitle = FindWidget<engine::Text>("Text_WorldTitle");
    text_worldName = FindWidget<engine::Text>("Text_WorldName");
    text_toBattle = FindWidget<engine::Text>("Text_toBattle");
    text_toLvl = FindWidget<engine::Text>("Text_battle");
}

void ToBattleWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (btn_toBattle) btn_toBattle->onClick.AddListener([this] { ToBattle(); });
    if (btn_toBonus) {
        btn_toBonus->onClick.AddListener(
            [] { WindowManager::Instance().OpenWindow(WindowName::BonusWindow); });
    }
}

void ToBattleWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    RefreshUI();
}

void ToBattleWindow::OnDestroy() {
    for (const auto& dot : newDots) {
        if (dot && dot != firstDot && dot != hugeDot) engine::Object::Destroy(&dot->gameObject());
    }
    newDots.clear();
    newBigDots.clear();
}

void ToBattleWindow::InitUI() {
    if (!curPlayer || !dotContent || !firstDot || !hugeDot || !smallDotOri || !bigDotOri) return;
    const int32_t chapter = curPlayer->GetCurChap();
    const int32_t n = chapter == 1 ? GlobalConfig::GetFirstChapLvlNum() : kLevelCount;
    const int32_t m = BigDotStep(chapter);
    newDots.emplace_back(firstDot);
    for (int32_t i = 2; i < n; ++i) {
        const bool big = i % m == 0;
        engine::GameObject& clone = engine::Instantiate(
            big ? bigDotOri->gameObject() : smallDotOri->gameObject(), dotContent.get());
        clone.SetActive(true);
        newDots.emplace_back(&clone.transform());
        if (big) newBigDots.emplace_back(&clone.transform());
    }
    newDots.emplace_back(hugeDot);
    firstDot->SetAsFirstSibling();
    hugeDot->SetAsLastSibling();
}

void ToBattleWindow::RefreshUI() {
    if (!curPlayer) return;
    const int32_t chapter = curPlayer->GetCurChap();
    const int32_t level = curPlayer->GetCurLvl();
    if (text_worldTitle) {
        text_worldTitle->SetText(
            UIUtil::CombineText(L::G(kWorldTitleId), {std::to_string(chapter)}));
    }
    if (text_toBattle) {
        text_toBattle->SetText(L::G(level == 0 ? kFirstLevelCaptionId : kNextLevelCaptionId));
    }
    if (text_toLvl) {
        text_toLvl->SetText(
            UIUtil::CombineText(L::G(kLevelCaptionId), {std::to_string(level + 1)}));
    }
    if (newDots.empty()) {
        engine::Log::Error(kNoDotsError);
        return;
    }
    RefreshDots();
    ShowChapterArt();
    const bool premium = chapter != 1;
    if (btn_toBattlePremium) btn_toBattlePremium->gameObject().SetActive(premium);
    if (btnEffect) btnEffect->gameObject().SetActive(premium);
    RefreshGuanZhu();
}

void ToBattleWindow::RefreshDots() {
    const int32_t level = curPlayer->GetCurLvl();
    const int32_t m = BigDotStep(curPlayer->GetCurChap());
    const int32_t last = static_cast<int32_t>(newDots.size()) - 1;
    for (int32_t k = 1; k < last; ++k) {
        engine::Transform* dot = newDots[static_cast<size_t>(k)].get();
        if (!dot) continue;
        const bool big = (k + 1) % m == 0;
        if (k == level) {
            SetDotSprite(*dot, big ? bigGDotRes : smallGDotRes);
            if (sign) {
                sign->SetParent(dot, false);
                sign->SetAnchorMin({0.5f, 1.0f});
                sign->SetAnchorMax({0.5f, 1.0f});
                sign->SetAnchoredPosition({0.0f, 25.0f});
            }
        } else if (k > level) {
            SetDotSprite(*dot, big ? bigWDotRes : smallWDotRes);
        } else {
            SetDotSprite(*dot, big ? bigYDotRes : smallYDotRes);
        }
    }
}

void ToBattleWindow::ShowChapterArt() {
    if (!chapterShowRoot) return;
    const int32_t index = (curPlayer->GetCurChap() - 1) % kChapterArtCount;
    const std::string path =
        std::string(kChapterShowPath) + (index < 10 ? "0" : "") + std::to_string(index);
    const auto art = engine::Resources::Load<engine::Template>(path);
    if (!art) {
        engine::Log::Error("missing chapter art " + path);
        return;
    }
    engine::GameObject& shown = engine::Instantiate(*art, chapterShowRoot.get());
    shown.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void ToBattleWindow::RefreshGuanZhu() {
    if (btn_toGuanzhu) btn_toGuanzhu->gameObject().SetActive(false);
}

void ToBattleWindow::ToBattle() {
    // The trial-soldier offer needs a soldier to offer; none can be picked here, so the battle
    // starts at once, as in chapter 1 or with a trial soldier already in use.
    ToBattleFunc();
}

void ToBattleWindow::ToBattleFunc() {
    if (launching) return;
    launching = true;
    WindowManager::Instance().CloseWindow(selfName, false);
    WindowManager::Instance().CloseWindow(WindowName::StickWindow, false);
    BroadcastBattleCreate();
}

void ToBattleWindow::BroadcastBattleCreate() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!player) return;
    const engine::TypeInfo* receiver = engine::TypeRegistry::Find("BattleSceneControl");
    if (!receiver) {
        engine::Log::Error("BattleSceneControl is not registered");
        return;
    }
    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE, {receiver}, player->GetCurChap(),
                           player->GetCurLvl(), false);
}

/*
 * Shows the saved volumes on two sliders, passes slider changes on to the audio manager and the
 * player record, and lets the player quit the game or abandon a battle. Awake decides from its
 * argument whether a battle is running; that flag then governs the pause, the return button and
 * ReturnToChapter. OnEnable and OnDisable form a pair around the time scale.
 */
#include "ui/screens/SettingPopupWin.h"

#include <cstdint>

#include "battle/flow/BattleDataManager.h"
#include "core/data/GlobalConfig.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/NamedBroadcast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/PlatformHelper.h"
#include "platform/ThirdSdkLog.h"
#include "platform/ThirdSdkRecorder.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(SettingPopupWin, BaseWindow);
QV_REGISTER_WINDOW(SettingPopupWin, WindowName::SettingPopupWindow);

SettingPopupWin::SettingPopupWin() {
    selfName = WindowName::SettingPopupWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::MixScene;
    alwaysSet = false;
    noMask = true;
    // Looks the path up by selfName, which therefore has to be set first.
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void SettingPopupWin::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    // Both flags are reset before the arguments are read, so an opening without arguments counts
    // as out of battle and a new view can return again.
    inBattle = false;
    returned = false;
    TakeArgs(args, inBattle);
}

void SettingPopupWin::SetUIObject() {
    BaseWindow::SetUIObject();
    musicSlider = FindWidget<engine::Slider>("Slider-music");
    soundSlider = FindWidget<engine::Slider>("Slider-sound");
    langEng = FindWidget<engine::Toggle>("Btn-Eng");
    langChin = FindWidget<engine::Toggle>("Btn-Chin");
    returnBtn = FindWidget<engine::Button>("Btn_return");
    outBtn = FindWidget<engine::Button>("Btn_out");
}

void SettingPopupWin::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    // A widget that was not found is skipped here and in OnEnable, so the rest of the window still
    // works.
    if (soundSlider) {
        soundSlider->onValueChanged.AddListener([this](float value) { OnSoundChanged(value); });
    }
    if (musicSlider) {
        musicSlider->onValueChanged.AddListener([this](float value) { OnMusicChanged(value); });
    }
    if (returnBtn) returnBtn->onClick.AddListener([this] { ReturnToChapter(); });
    if (outBtn) outBtn->onClick.AddListener([] { PlatformHelper::OppoExitGame(); });
}

void SettingPopupWin::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    if (curPlayer) {
        int32_t music = 0;
        int32_t sound = 0;
        curPlayer->GetVolumeInfo(music, sound);
        // Set without notifying, so that showing the stored volumes does not run the change
        // handlers and write them straight back.
        if (soundSlider) soundSlider->SetValueWithoutNotify(static_cast<float>(sound));
        if (musicSlider) musicSlider->SetValueWithoutNotify(static_cast<float>(music));
    }
    if (returnBtn) returnBtn->gameObject().SetActive(inBattle);
    if (outBtn) outBtn->gameObject().SetActive(true);
    if (inBattle) engine::Time::setTimeScale(0.0f);
}

void SettingPopupWin::OnDisable() {
    BaseWindow::OnDisable();
    // Runs whether or not this view paused anything, so any other time scale set before the window
    // opened is replaced by 1 as well.
    engine::Time::setTimeScale(1.0f);
}

void SettingPopupWin::OnSoundChanged(float value) {
    AudioManager::Instance().RefreshEffectVolume(value);
    // The audio manager gets the exact value, the record a whole number: 62.7 plays as 62.7 but is
    // stored as 62.
    if (curPlayer) curPlayer->RefreshSound(static_cast<int32_t>(value));
}

void SettingPopupWin::OnMusicChanged(float value) {
    AudioManager::Instance().RefreshBgmVolume(value);
    if (curPlayer) curPlayer->RefreshMusic(static_cast<int32_t>(value));
}

void SettingPopupWin::ReturnToChapter() {
    if (!inBattle || returned) return;
    // Set before anything closes, so a second tap during the steps below does nothing.
    returned = true;
    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(selfName, true);
    // A battle pop-up left open would read the battle's managers after they are gone.
    windows.HideAllWindow(ScenesType::BattleScene, true);
    // The data manager may already be gone, hence TryGet. The flag is cleared while the battle
    // still exists, before the broadcast that ends it.
    if (BattleDataManager* data = BattleDataManager::TryGet()) data->StartRecord = false;
    // Carries true, where SingleResultWindow::LeaveBattle sends the same event with false to go on
    // to the next level.
    NamedBroadcast::To({"BattleSceneControl"}, GameEventType::BATTLE_SCENCE_DESTORY, true);
    // Opened only after the battle's windows are hidden and its teardown is announced.
    windows.OpenWindow(WindowName::ToBattleWindow);
    windows.OpenWindow(WindowName::StickWindow);
    ThirdSdkLog::SendEventLogGuanQia("Tuichu_Gk");
    ThirdSdkRecorder::StopRecord();
}

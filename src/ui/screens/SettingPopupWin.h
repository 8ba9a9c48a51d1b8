// SettingPopupWin: the settings pop-up. Two sliders set the music and sound-effect volumes
// (0 to 100, kept in the player record); "Btn_out" leaves the game through the host's exit flow.
// Opened from the battle HUD (with true) it pauses the battle while it is open and offers
// "Btn_return", which abandons the battle and returns to the chapter page. However it closes,
// the time scale is 1 again.
#pragma once

#include <memory>

#include "core/data/PlayerModel.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

class SettingPopupWin final : public BaseWindow {
    QV_TYPE(SettingPopupWin)

public:
    SettingPopupWin();

    // Takes nothing (out of battle) or (bool inBattle).
    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnDisable() override;

private:
    void OnSoundChanged(float value);
    void OnMusicChanged(float value);
    // Abandons the battle: no result is recorded, the battle and its windows go, and the
    // chapter page with the navigation bar shows.
    void ReturnToChapter();

    std::shared_ptr<PlayerModel> curPlayer;
    bool inBattle = false;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    // Shown for the player to see; nothing is wired to them.
    engine::Ref<engine::Toggle> langEng;
    engine::Ref<engine::Toggle> langChin;
    engine::Ref<engine::Button> returnBtn;
    engine::Ref<engine::Button> outBtn;
    // Set by the first "Btn_return" of a view, so the battle is left once.
    bool returned = false;
};

// RecordWindow: offers to share the recording of the battle in return for a reward: 1000 gold,
// and outside the Double play mode the extra soldier 1201 in the battle squad. Any of its three
// share buttons asks the recording facade to share; a success grants once, closes the view and
// shows the reward, a failure shows a tip. Its view's end lets the battle's end go on: the
// finish zone after a victory, the squad's health (the defeat window) after a defeat.
//
// The end goes on only in the battle the window was opened in, and a defeat window already shown
// is not opened a second time.
//
// Opened with (int32_t type): 0 after a defeat, any other value after the finish zone.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/BaseWindow.h"

class BattleDataManager;

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

class RecordWindow final : public BaseWindow {
    QV_TYPE(RecordWindow)

public:
    static constexpr int32_t kRewardGold = 1000;
    static constexpr int32_t kRewardSoldier = 1201;
    static constexpr int32_t kShareFailedTipId = 1043;

    RecordWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnDestroy() override;

    // The recording facade's answers to a share.
    void ShareSuccess();
    void ShareFail();

private:
    void Share();

    int32_t curType = 0;
    bool speMode = false;
    engine::Ref<engine::RawImage> recImage;
    engine::Ref<engine::Button> shareBtn;
    engine::Ref<engine::Button> shareBtn2;
    engine::Ref<engine::Button> shareBtn3;
    engine::Ref<engine::Image> blueGuy;
    engine::Ref<engine::Text> plus;
    // The battle the view was opened in.
    engine::Ref<BattleDataManager> battle;
    // Set once the view has granted its reward.
    bool rewarded = false;
};

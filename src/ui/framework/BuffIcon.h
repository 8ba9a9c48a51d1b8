// BuffIcon: the buff card of the in-battle picks and shops: the buff's name, its effect text,
// its icon and a quality tint; a pick card can start face down ("UnknownCard") and runs its
// action when tapped.
#pragma once

#include <cstdint>
#include <string>

#include "core/data/Table_Buff.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseIcon.h"

class BuffIcon : public BaseIcon {
    QV_TYPE(BuffIcon)

public:
    static constexpr std::string_view kTemplatePath = "CommonUI/BuffIcon";
    // How much a quality tint's alpha is lowered.
    static constexpr float kQualityAlphaDrop = 0.35f;

    BuffIcon(const Table_Buff& initInfo, engine::Transform* initParent, bool choose, Action curAct,
             bool initShowAnime);

    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable() override;

    void RefreshUI();
    // "+ 20%" for a type 1 to 5 buff of 0.2, "+1", "+500" or "+1" for types 6, 7 and 8, else "".
    std::string EffectDes() const;
    // The colour index of a buff quality: 1 gives 1, 2 gives 3, 3 gives 4, others 0.
    static int32_t GetColorQua(int32_t quality);
    void RefreshFromOutside(const Table_Buff& newBuffInfo);
    engine::Button* GetButtonBg() const { return bgBtn.get(); }

private:
    engine::Task RunAfterFrame(Action act);

    Table_Buff buffInfo;
    bool rogueChoose = false;
    Action actAfterClick;
    bool showAnime = false;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Button> bgBtn;
    engine::Ref<engine::Image> buffQua;
    engine::Ref<engine::Image> unknownCard;
    engine::Ref<engine::Text> buffEffect;
};

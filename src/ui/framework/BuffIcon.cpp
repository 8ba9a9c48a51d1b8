/*
 * Draws a buff card from its own copy of a table row and runs the pick action on a tap. The
 * constructor fills the fields inherited from BaseIcon, SetUIObject finds the widgets, and
 * OnEnable writes the row into them through RefreshUI. SetUIObject has to run before
 * RegisterUIEvent, which attaches the tap listener to the button found there. RefreshFromOutside
 * puts another row on the same card.
 */
#include "ui/framework/BuffIcon.h"

#include <utility>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/NumberText.h"

QV_REGISTER_TYPE(BuffIcon, BaseIcon);

BuffIcon::BuffIcon(const Table_Buff& initInfo, engine::Transform* initParent, bool choose,
                   Action curAct, bool initShowAnime)
    : buffInfo(initInfo),
      rogueChoose(choose),
      actAfterClick(std::move(curAct)),
      showAnime(initShowAnime) {
    iconType = IconType::BuffIcon;
    resPath = std::string(kTemplatePath);
    mainImgPath = GlobalConfig::GetBuffIconPath(buffInfo.buffType);
    parent = initParent;
}

void BuffIcon::SetUIObject() {
    name = FindWidget<engine::Text>("Text-name");
    bgBtn = FindWidget<engine::Button>("Bg");
    buffQua = FindWidget<engine::Image>("BuffQua");
    unknownCard = FindWidget<engine::Image>("UnknownCard");
    buffEffect = FindWidget<engine::Text>("Effect");
}

void BuffIcon::RegisterUIEvent() {
    BaseIcon::RegisterUIEvent();
    if (!bgBtn) return;
    bgBtn->onClick.AddListener([this] {
        // A card built without choose, or with an empty action, ignores taps.
        if (rogueChoose && actAfterClick) RunIconTask(RunAfterFrame(actAfterClick));
    });
}

// The action is taken by value, so the coroutine keeps its own copy across the wait.
engine::Task BuffIcon::RunAfterFrame(Action act) {
    co_await engine::EndOfFrame{};
    act();
}

void BuffIcon::OnEnable() {
    BaseIcon::OnEnable();
    RefreshUI();
    if (unknownCard) unknownCard->gameObject().SetActive(showAnime);
}

void BuffIcon::RefreshUI() {
    if (!transform) return;
    if (name) name->SetText(L::G(buffInfo.name));
    if (buffEffect) buffEffect->SetText(EffectDes());
    if (auto* image = mainImg ? mainImg->GetComponent<engine::Image>() : nullptr) {
        image->SetNativeSize();
    }
    if (buffQua) {
        // GetColorQua yields 0, 1, 3 or 4, so QualityColor needs at least five entries.
        engine::Color color =
            GlobalConfig::QualityColor[static_cast<size_t>(GetColorQua(buffInfo.buffQua))];
        // color is a copy, so the shared table keeps its alpha; an alpha of 1 becomes 0.65 here.
        color.a -= kQualityAlphaDrop;
        buffQua->SetColor(color);
    }
}

std::string BuffIcon::EffectDes() const {
    switch (buffInfo.buffType) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // A buffNum of 0.125 gives "+ 12.5%"; seven significant digits hide float rounding
            // noise.
            return "+ " + NumberText::General(buffInfo.buffNum * 100.0f, 7) + "%";
        case 6:
        case 8:
            return "+1";
        case 7:
            return "+500";
        default:
            return {};
    }
}

int32_t BuffIcon::GetColorQua(int32_t quality) {
    switch (quality) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 4;
        default:
            return 0;
    }
}

void BuffIcon::RefreshFromOutside(const Table_Buff& newBuffInfo) {
    // The row is replaced first because both RefreshUI and the icon path read it.
    buffInfo = newBuffInfo;
    RefreshUI();
    mainImgPath = GlobalConfig::GetBuffIconPath(buffInfo.buffType);
    RefreshImg();
}

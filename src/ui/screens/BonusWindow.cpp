/*
 * Collects taps on the keypad into a string of up to five digits, mirrors it in the display slots
 * and compares it with the configured codes. inputNum and curInputIdx change together, so the
 * index equals the string's length and names the next free slot. SetUIObject has to find the key
 * container before RegisterUIEvent can wire its children. Once a code matches, giftTaken makes
 * every input handler return at once until Awake clears it.
 */
#include "ui/screens/BonusWindow.h"

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/services/NamedBroadcast.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/Tips.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(BonusWindow, BaseWindow);
QV_REGISTER_WINDOW(BonusWindow, WindowName::BonusWindow);

namespace {
constexpr const char* kResetKey = "Reset";
constexpr const char* kBackSpaceKey = "BackSpace";
constexpr const char* kGetGiftKey = "GetGift";

// The text of the first child of `object`, or null.
engine::Text* FirstChildText(const engine::Transform& object) {
    engine::Transform* first = object.childCount() > 0 ? object.GetChild(0) : nullptr;
    return first ? first->GetComponent<engine::Text>() : nullptr;
}

// Digit keys are recognised by exclusion: a child with a Button that bears none of the three
// command names counts as one. Another command button put under the same container would therefore
// type the last character of its label unless its name is excluded here too.
bool IsDigitKey(const engine::Transform& key) {
    const std::string& name = key.gameObject().name();
    return key.GetComponent<engine::Button>() && name != kResetKey && name != kBackSpaceKey &&
           name != kGetGiftKey;
}
}  // namespace

BonusWindow::BonusWindow() {
    selfName = WindowName::BonusWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void BonusWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    inputNum.clear();
    curInputIdx = 0;
    giftTaken = false;
}

void BonusWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    engine::Transform* root = GetRoot();
    inputColumn = root ? root->Find("Bg/InputN") : nullptr;
    inputKeys = root ? root->Find("Bg/Input") : nullptr;
}

void BonusWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (auto* reset = FindWidget<engine::Button>(kResetKey)) {
        reset->onClick.AddListener([this] { ResetInput(); });
    }
    if (auto* backSpace = FindWidget<engine::Button>(kBackSpaceKey)) {
        backSpace->onClick.AddListener([this] { BackSpace(); });
    }
    if (auto* getGift = FindWidget<engine::Button>(kGetGiftKey)) {
        getGift->onClick.AddListener([this] { GetGift(); });
    }
    if (!inputKeys) return;
    for (int i = 0; i < inputKeys->childCount(); ++i) {
        engine::Transform* key = inputKeys->GetChild(i);
        if (!IsDigitKey(*key)) continue;
        // The listener sits on the key's own button and captures that key, so the digit is read
        // from its label at the tap.
        key->GetComponent<engine::Button>()->onClick.AddListener([this, key] { InputDigit(*key); });
    }
}

void BonusWindow::InputDigit(const engine::Transform& key) {
    // With "314" typed the index is 3; tapping 0 makes the string "3140", fills slot 3 and moves
    // the index to 4. At 5 further taps are ignored.
    if (giftTaken || curInputIdx >= kMaxInput) return;
    const engine::Text* label = FirstChildText(key);
    // A key without a label has no digit to type.
    if (!label || label->text().empty()) return;
    const std::string digit(1, label->text().back());
    inputNum += digit;
    SetSlotText(curInputIdx, digit);
    ++curInputIdx;
}

void BonusWindow::BackSpace() {
    // The zero check also keeps pop_back from running on an empty string, which is undefined
    // behaviour.
    if (giftTaken || curInputIdx == 0) return;
    inputNum.pop_back();
    SetSlotText(curInputIdx - 1, "");
    --curInputIdx;
}

void BonusWindow::ResetInput() {
    if (giftTaken) return;
    inputNum.clear();
    for (int32_t i = 0; i < kMaxInput; ++i) SetSlotText(i, "");
    curInputIdx = 0;
}

void BonusWindow::GetGift() {
    if (giftTaken) return;
    for (const BonusCode& bonus : kBonusCodes) {
        const std::string code = engine::Settings::GetString(bonus.setting, bonus.defaultCode);
        // Codes are tried in table order and the whole string must be equal, so a partial input
        // matches no longer code. If two settings hold the same code, the earlier entry's level
        // starts.
        if (code.empty() || inputNum != code) continue;
        giftTaken = true;
        WindowManager& windows = WindowManager::Instance();
        windows.CloseWindow(selfName, false);
        windows.CloseWindow(WindowName::ToBattleWindow, false);
        windows.CloseWindow(WindowName::StickWindow, false);
        NamedBroadcast::To({"BattleSceneControl"}, GameEventType::BATTLE_SCENCE_CREATE,
                           kBonusChapter, bonus.level, true);
        return;
    }
    Tips::Instance().ShowFloatTips(L::G(kWrongCodeTipId));
}

void BonusWindow::SetSlotText(int32_t index, const std::string& text) {
    engine::Transform* slot =
        inputColumn && index < inputColumn->childCount() ? inputColumn->GetChild(index) : nullptr;
    if (engine::Text* shown = slot ? FirstChildText(*slot) : nullptr) shown->SetText(text);
}

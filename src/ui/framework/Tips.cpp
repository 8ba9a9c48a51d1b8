/*
 * Puts short messages, red dots, dialogs and flying reward pictures on the screen. Init must run
 * first for tips, dots and dialogs, which are copied from the templates it loads; the flying
 * pictures are copies of objects the caller passes in. Floating tips share newTips and floatCor,
 * which keep them to one at a time. Copies made here for tips and flights destroy themselves after
 * a delay or at the end of their tween.
 */
#include "ui/framework/Tips.h"

#include <cmath>

#include "core/data/PlayerModel.h"
#include "core/services/CoroutineManager.h"
#include "core/services/GameTools.h"
#include "engine/app/Screen.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WindowManager.h"

namespace {
// Null at any step gives null, so callers can chain this with FirstChild and test once.
engine::Text* TextUnder(engine::Transform* holder) {
    engine::Transform* text = holder ? holder->Find("Text") : nullptr;
    return text ? text->GetComponent<engine::Text>() : nullptr;
}

engine::Transform* FirstChild(engine::Transform& transform) {
    return transform.childCount() > 0 ? transform.GetChild(0) : nullptr;
}

float Clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// A copy of `original` as its own child at local zero, moved under `parent` keeping its world
// placement.
engine::Transform& FlyingCopy(engine::Transform& original, engine::Transform& parent) {
    engine::Transform& copy = engine::Instantiate(original.gameObject(), &original).transform();
    copy.SetLocalPosition(engine::Vector3::zero);
    copy.SetParent(&parent, true);
    return copy;
}
}  // namespace

Tips::Tips()
    : tipsResPath("CommonUI/Prefabs/Tips/Tips"),
      dialogResPath("CommonUI/Prefabs/Tips/Dialog"),
      redDotResPath("CommonUI/Prefabs/Tips/redDot") {}

void Tips::Init() {
    Tips& tips = Instance();
    // Later calls change nothing, so the templates are loaded once. One that failed to load stays
    // null, and the methods that need it test for that.
    if (tips.isInit) return;
    tips.initFloatTips = engine::Resources::Load<engine::Template>(tips.tipsResPath);
    tips.initDialog = engine::Resources::Load<engine::Template>(tips.dialogResPath);
    tips.initRedDot = engine::Resources::Load<engine::Template>(tips.redDotResPath);
    tips.isInit = true;
    // Asks for the instance at each call, so the hook holds no pointer of its own.
    PlayerModel::floatTips = [](const std::string& text) { Instance().ShowFloatTips(text); };
}

// The Ref shows after the wait whether the tip still exists; it may have been destroyed along with
// its parent.
engine::Task Tips::VanishAfter(engine::Ref<engine::GameObject> tip, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (tip) engine::Object::Destroy(tip);
}

void Tips::ShowFloatTips(std::string_view text) {
    // While a tip is up, a new text is dropped and not queued. A tip already marked for
    // destruction no longer counts as up.
    if (newTips && !newTips->isDestroying()) return;
    if (!initFloatTips) {
        engine::Log::Warning("Tips: no tip template; not shown: " + std::string(text));
        return;
    }
    engine::GameObject& tip = engine::Instantiate(*initFloatTips, UIRoot::tipsStation.get());
    newTips = &tip;
    UIRoot::SetParent(tip.transform(), true, WindowType::Tips);
    engine::Transform* body = FirstChild(tip.transform());
    if (engine::Text* label = TextUnder(body)) label->SetText(std::string(text));
    // Stops the timer of the previous tip before its handle is overwritten.
    if (floatCor) CoroutineManager::Instance()->Terminate(floatCor);
    floatCor = CoroutineManager::Instance()->Run(VanishAfter(&tip, kTipLife));
    // Slides from the template's height to local y 0.
    if (body) engine::Tween::LocalMoveY(*body, 0.0f, kTipRise);
}

// The name "redDot" is how the dot is found again; a dot named otherwise would be created anew by
// each call. The offset counts only on creation, so a later call with another one does not move
// the dot. Asking for no dot where none exists still creates it, hidden.
void Tips::SetRedDot(engine::Transform& transform, bool add, const engine::Vector3& vec) {
    engine::Transform* dot = transform.Find("redDot");
    if (!dot) {
        if (!initRedDot) {
            engine::Log::Warning("Tips: no red-dot template");
            return;
        }
        engine::GameObject& created = engine::Instantiate(*initRedDot, &transform);
        created.SetName("redDot");
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&created.transform())) {
            // Both anchors at (1, 1) tie the dot to the parent's top right corner. An offset of
            // (-20, -20) then lies 20 units left of it and 20 below.
            rect->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
            rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
            rect->SetAnchoredPosition(engine::Vector2(vec.x, vec.y));
        }
        dot = &created.transform();
    }
    dot->gameObject().SetActive(add);
}

void Tips::ShowSecondaryWin(const std::string& text, const Action& confirmAct, bool confirmOnly) {
    WindowManager::Instance().OpenWindow(WindowName::ConfirmWindow, text, confirmAct, confirmOnly);
}

// Returns null without a template. The caller gets the dialog before it is placed for good, and
// must expect it to vanish, since a click on its button destroys it.
engine::GameObject* Tips::ShowDialog(const std::string& text, engine::Transform& parent,
                                     int fontSize) {
    if (!initDialog) return nullptr;
    engine::GameObject& dialog = engine::Instantiate(*initDialog, UIRoot::tipsStation.get());
    UIRoot::SetParent(dialog.transform(), true, WindowType::Tips);
    dialog.transform().SetParent(&parent, true);
    engine::Transform* body = FirstChild(dialog.transform());
    auto* bubble = body ? body->GetComponent<engine::Image>() : nullptr;
    engine::Text* label = TextUnder(body);
    if (auto* button = dialog.GetComponent<engine::Button>()) {
        button->onClick.AddListener(
            [self = engine::Ref<engine::GameObject>(&dialog)] { engine::Object::Destroy(self); });
    }
    // Without a picture or a label there is nothing to size, so the dialog is returned with no
    // text set and no placement.
    if (!bubble || !label) return &dialog;
    label->SetFontSize(fontSize);
    label->SetText(text);
    // Position and height are copied now, so the placement below does not depend on the parent
    // still existing.
    const engine::Vector3 anchor = parent.position();
    const auto* parentRect = dynamic_cast<const engine::RectTransform*>(&parent);
    const float parentHeight = parentRect ? parentRect->sizeDelta().y : 0.0f;
    const Action placed(engine::CallbackToken{&dialog, 0},
                        [root = engine::Ref<engine::Transform>(&dialog.transform()),
                         size = engine::Ref<engine::RectTransform>(&bubble->rectTransform()),
                         anchor, parentHeight] {
                            // The dialog can be clicked away before its size is known.
                            if (!root || !size) return;
                            const float w = size->sizeDelta().x;
                            const float h = size->sizeDelta().y;
                            // Writing the world position and reading the local one converts the
                            // anchor into the space the limits are in.
                            root->SetPosition(anchor);
                            engine::Vector3 p = root->localPosition();
                            // Half of each height lifts the bubble's centre until it rests on the
                            // parent's top edge: heights 100 and 60 give 80.
                            p.y += h / 2.0f + parentHeight / 2.0f;
                            const float halfW = static_cast<float>(engine::Screen::width()) / 2.0f;
                            const float halfH = static_cast<float>(engine::Screen::height()) / 2.0f;
                            // The limits keep the whole bubble and its margin inside a screen
                            // centred on zero. With a width of 1080 and a bubble of 400, x may go
                            // 340 less the margin to either side.
                            const float minX = w / 2.0f + kDialogMargin - halfW;
                            const float maxX = halfW - kDialogMargin - w / 2.0f;
                            const float minY = h / 2.0f + kDialogMargin - halfH;
                            const float maxY = halfH - kDialogMargin - h / 2.0f;
                            // One correction only: x first; y only when x is inside.
                            if (p.x < minX || p.x > maxX) {
                                p.x = Clamp(p.x, minX, maxX);
                            } else {
                                p.y = Clamp(p.y, minY, maxY);
                            }
                            root->SetLocalPosition(p);
                        });
    // The placement is handed over and not run here, because it reads the bubble's size, which the
    // fitting has to settle first.
    UIUtil::DialogFitText(*bubble, *label, placed, kDialogMaxWidth, kDialogMaxHeight);
    return &dialog;
}

// The original stays where it is; a copy flies, shrinks and is destroyed. The target's position is
// read once, so a target that moves later is not followed.
void Tips::NormalMoveMethod(engine::Transform& mainPoint, engine::Transform& tgtPoint,
                            engine::Transform& flyObj, float flyTime) {
    engine::Transform& copy = FlyingCopy(flyObj, mainPoint);
    const int32_t c = GameTools::GetRandomNum(1, 101);
    // Spreads the flights so that copies sent together do not arrive together: 50 gives flyTime
    // itself, 1 gives 1.196 times it and 100 gives 0.8 times.
    const float duration = (1.0f + static_cast<float>(50 - c) * 0.004f) * flyTime;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence
        .Append(
            engine::Tween::Move(copy, tgtPoint.position(), duration).SetEase(engine::Ease::InBack))
        .Append(engine::Tween::Scale(copy, 0.01f, 0.35f).SetEase(engine::Ease::InBack))
        .OnComplete([object = engine::Ref<engine::GameObject>(&copy.gameObject())] {
            engine::Object::Destroy(object);
        });
}

void Tips::RwdToCertainPos(engine::Transform& instImage, engine::Transform& tgtImage,
                           engine::Transform& mainWindow, ResourcesType,
                           engine::Transform& bornPoint) {
    for (int i = 0; i < 12; ++i) {
        engine::Transform& copy =
            engine::Instantiate(instImage.gameObject(), &bornPoint).transform();
        // From here on local moves are measured in the main window's space, at the place where the
        // copy was born.
        copy.SetParent(&mainWindow, true);
        const auto b = static_cast<float>(GameTools::GetRandomNum(0, 11));
        const auto c = static_cast<float>(GameTools::GetRandomNum(50, 80));
        const auto d = static_cast<float>(GameTools::GetRandomNum(0, 360));
        // The cosine and sine form a direction of length one, so the copy bursts outwards by
        // exactly c units.
        const engine::Vector3 burst =
            copy.localPosition() + engine::Vector3(std::cos(d), std::sin(d), 0.0f) * c;
        engine::Sequence sequence = engine::Sequence::Create();
        // The second move goes to where the copy already is and so acts as a pause. With b at 5
        // the copy bursts for 0.7 seconds, rests for 0.55 and flies for 0.8; the random b makes
        // the twelve arrive one after another.
        sequence.Append(engine::Tween::LocalMove(copy, burst, 0.7f))
            .Append(engine::Tween::LocalMove(copy, burst, 0.5f + b * 0.01f))
            .Append(engine::Tween::Move(copy, tgtImage.position(), 0.7f + b * 0.02f))
            .OnComplete([object = engine::Ref<engine::GameObject>(&copy.gameObject())] {
                engine::Object::Destroy(object);
            });
    }
}

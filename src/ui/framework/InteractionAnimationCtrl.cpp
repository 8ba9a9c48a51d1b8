/*
 * Lays out a row of toggles in which the selected one is wider, and animates the change when the
 * selection moves. Awake collects the toggles and hooks their events; after that each switch goes
 * through ClickExecute. Both set selectedNumber, let IntialStatus stop the running animation and
 * measure the tabs, and then start SwitchAnimation. That task computes target places and sizes
 * once and pulls the tabs towards them frame by frame. The steps share selectedNumber, scaleChange
 * and NormalBtnSize, so these must be current before the task starts.
 */
#include "ui/framework/InteractionAnimationCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

QV_REGISTER_TYPE(InteractionAnimationCtrl, engine::Component);
QV_TEMPLATE_FIELDS(InteractionAnimationCtrl);

namespace {
// Frames per second the switch animation is counted in.
constexpr float kAnimationFps = 60.0f;

// Null for a plain transform, which callers must handle.
engine::RectTransform* RectOf(engine::Transform& transform) {
    return dynamic_cast<engine::RectTransform*>(&transform);
}

// Moves a tab to a local position. A rect transform moves through its anchored position, which
// the canvas layout keeps when the tab is resized in the same frame.
void MoveTo(engine::Transform& tab, const engine::Vector3& local) {
    engine::RectTransform* rect = RectOf(tab);
    if (!rect) {
        tab.SetLocalPosition(local);
        return;
    }
    // Local and anchored positions have different origins, so the difference between the two local
    // positions is added rather than the target assigned.
    const engine::Vector3 by = local - tab.localPosition();
    rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(by.x, by.y));
}

void ShowChild(engine::Transform& tab, std::string_view path, bool show) {
    // A tab without a child at this path is left as it is.
    if (engine::Transform* child = tab.Find(path)) child->gameObject().SetActive(show);
}
}  // namespace

void InteractionAnimationCtrl::DescribeFields(engine::FieldSet<InteractionAnimationCtrl>& f) {
    using C = InteractionAnimationCtrl;
    f("BottomRoot", &C::BottomRoot)("Offset", &C::Offset)("ScreenResolution", &C::ScreenResolution)(
        "SelectedSizeScale", &C::SelectedSizeScale)("AnimationDuration", &C::AnimationDuration)(
        "UseSize", &C::UseSize);
}

void InteractionAnimationCtrl::Awake() {
    Buttons.clear();
    if (BottomRoot) {
        // The index in this list is the tab number used everywhere else, and the listeners below
        // capture it, so the list must not be reordered afterwards.
        for (engine::Toggle* toggle : BottomRoot->GetComponentsInChildren<engine::Toggle>(false)) {
            Buttons.emplace_back(toggle);
        }
    }
    ButtonCount = static_cast<int32_t>(Buttons.size());
    // No toggle on: the first tab.
    selectedNumber = 0;
    for (int32_t i = 0; i < ButtonCount; ++i) {
        engine::Toggle& toggle = *Buttons[static_cast<size_t>(i)];
        // If several toggles are on, the last one wins.
        if (toggle.isOn()) selectedNumber = i;
        toggle.onValueChanged.AddListener([this, i](bool isOn) {
            // The toggle being switched off also raises this event; it is ignored so that one
            // switch starts one animation.
            if (isOn) ClickExecute(i);
        });
    }
    // The extra width of the selected tab as a share of a normal tab: a scale of 1.5 gives 0.5.
    // IntialStatus divides by a sum containing it, so it is set first.
    scaleChange = SelectedSizeScale.x - 1.0f;
    IntialStatus();
    ButtonImageSwitch(selectedNumber);
    StartSwitch();
}

void InteractionAnimationCtrl::StartSwitch() {
    // Overwrites the handle without stopping an earlier task. Callers run IntialStatus first,
    // otherwise two animations would pull the same tabs to different places.
    c = StartTask(SwitchAnimation());
}

void InteractionAnimationCtrl::ClearCoroutine() {
    if (c) StopTask(c);
    c = {};
}

void InteractionAnimationCtrl::IntialStatus() {
    // The running animation is stopped before the measures change.
    ClearCoroutine();
    ScreenSize = engine::Vector2(ScreenResolution.x - 2.0f * Offset, ScreenResolution.y);
    // The reference height is an unselected tab's: the second when the first is selected, and
    // the only one of a bar with one tab.
    const size_t reference = selectedNumber == 0 && Buttons.size() > 1 ? 1 : 0;
    engine::RectTransform* tab = reference < Buttons.size() && Buttons[reference]
                                     ? RectOf(Buttons[reference]->transform())
                                     : nullptr;
    NormalBtnSize.y = tab ? tab->sizeDelta().y : 0.0f;
    // The bar is divided into one share per tab plus the selected tab's extra. With a width of
    // 720, four tabs and a scaleChange of 0.5, there are 4.5 shares: a normal tab is 160 wide and
    // the selected one 240, which adds up to 720 again.
    const float shares = scaleChange + static_cast<float>(ButtonCount);
    // An empty bar can have zero shares; the width is then 0 instead of a division by zero.
    NormalBtnSize.x = shares > 0.0f ? ScreenSize.x / shares : 0.0f;
}

void InteractionAnimationCtrl::ButtonImageSwitch(int32_t i) {
    for (int32_t k = 0; k < ButtonCount; ++k) {
        const engine::Ref<engine::Toggle>& toggle = Buttons[static_cast<size_t>(k)];
        if (!toggle) continue;
        ShowChild(toggle->transform(), "bg/SelectIcon", k == i);
        ShowChild(toggle->transform(), "bg/UnselectIcon", k != i);
    }
}

void InteractionAnimationCtrl::ClickExecute(int32_t i) {
    // Set before IntialStatus, which picks its reference tab by the selection.
    selectedNumber = i;
    ButtonImageSwitch(i);
    IntialStatus();
    // The selection and icons change even while the bar is inactive, but no animation is started
    // then.
    if (gameObject().activeInHierarchy()) StartSwitch();
}

// How much of the selected tab's extra width shifts a tab's centre, by its distance from the
// selection: none to the left, half for the selected tab itself, all of it to the right.
float InteractionAnimationCtrl::CompareNumber(int32_t num) {
    if (num == 0) return 0.5f;
    return num < 0 ? 0.0f : 1.0f;
}

std::vector<engine::Vector3> InteractionAnimationCtrl::CaculateDestiney() const {
    std::vector<engine::Vector3> destinations;
    const float w = NormalBtnSize.x;
    for (int32_t i = 0; i < ButtonCount; ++i) {
        const engine::Ref<engine::Toggle>& toggle = Buttons[static_cast<size_t>(i)];
        engine::Vector3 place =
            toggle ? toggle->transform().localPosition() : engine::Vector3::zero;
        const int32_t offset = i - selectedNumber;
        const float sign = offset < 0 ? -1.0f : 1.0f;
        // Tab centres measured from the middle of the bar. With a width of 720, w of 160,
        // scaleChange of 0.5 and tab 1 selected, the four centres are -280, -80, 120 and 280, so
        // the tabs touch without overlapping.
        place.x = (static_cast<float>(i) + 0.5f) * w - ScreenSize.x / 2.0f +
                  CompareNumber(offset) * sign * scaleChange * w;
        destinations.push_back(place);
    }
    return destinations;
}

std::vector<engine::Vector3> InteractionAnimationCtrl::CaculateAfterScale() const {
    std::vector<engine::Vector3> sizes;
    const float w = NormalBtnSize.x;
    for (int32_t i = 0; i < ButtonCount; ++i) {
        const bool chosen = i == selectedNumber;
        // With UseSize, x and y are a size and z carries the scale for the "bg" child; otherwise
        // the vector is a local scale.
        if (UseSize) {
            sizes.push_back(chosen ? engine::Vector3(w * SelectedSizeScale.x,
                                                     NormalBtnSize.y * SelectedSizeScale.y,
                                                     scaleChange + 1.0f)
                                   : engine::Vector3(w, NormalBtnSize.y, 1.0f));
            continue;
        }
        const engine::Ref<engine::Toggle>& toggle = Buttons[static_cast<size_t>(i)];
        const float z = toggle ? toggle->transform().localScale().z : 1.0f;
        sizes.push_back(chosen ? engine::Vector3(SelectedSizeScale.x, SelectedSizeScale.y, z)
                               : engine::Vector3::one);
    }
    return sizes;
}

void InteractionAnimationCtrl::CaculateBtnMoving(const std::vector<engine::Vector3>& des, float t) {
    // Stops at the shorter list, and a toggle that no longer exists is skipped without shifting
    // the others.
    for (size_t i = 0; i < Buttons.size() && i < des.size(); ++i) {
        if (!Buttons[i]) continue;
        engine::Transform& tab = Buttons[i]->transform();
        MoveTo(tab, engine::Vector3::Lerp(tab.localPosition(), des[i], t));
    }
}

void InteractionAnimationCtrl::CaculateBtnScaling(const std::vector<engine::Vector3>& des,
                                                  float t) {
    for (size_t i = 0; i < Buttons.size() && i < des.size(); ++i) {
        if (!Buttons[i]) continue;
        engine::Transform& tab = Buttons[i]->transform();
        if (!UseSize) {
            tab.SetLocalScale(engine::Vector3::Lerp(tab.localScale(), des[i], t));
            continue;
        }
        engine::RectTransform* rect = RectOf(tab);
        if (!rect) continue;
        const engine::Vector2 size =
            engine::Vector2::Lerp(rect->sizeDelta(), engine::Vector2(des[i].x, des[i].y), t);
        rect->SetSizeDelta(size);
        if (engine::Transform* selectedBg = tab.Find("SelectedBg")) {
            if (engine::RectTransform* bgRect = RectOf(*selectedBg)) bgRect->SetSizeDelta(size);
        }
        if (engine::Transform* bg = tab.Find("bg")) {
            bg->SetLocalScale(engine::Vector3::Lerp(tab.localScale(),
                                                    engine::Vector3(des[i].z, des[i].z, 1.0f), t));
        }
    }
}

engine::Task InteractionAnimationCtrl::SwitchAnimation() {
    // Targets are fixed for the whole run, so a new selection needs a new task.
    const std::vector<engine::Vector3> destinations = CaculateDestiney();
    const std::vector<engine::Vector3> sizes = CaculateAfterScale();
    const float frames = AnimationDuration * kAnimationFps;
    for (int k = 0; static_cast<float>(k) < frames; ++k) {
        // Each step moves from the current place, not from the starting one, so t * t is the part
        // of the remaining distance covered in that frame. With a duration of 0.3 there are 18
        // steps: the first has t = 0 and moves nothing, the last has t = 17 / 17.7, about 0.96,
        // and covers about 92% of what is left. A duration of 0 never enters the loop, so this
        // division is not reached.
        const float t = static_cast<float>(k) / (AnimationDuration * (kAnimationFps - 1.0f));
        CaculateBtnMoving(destinations, t * t);
        CaculateBtnScaling(sizes, t * t);
        co_await engine::EndOfFrame{};
    }
}

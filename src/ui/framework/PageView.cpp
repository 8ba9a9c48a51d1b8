/*
 * Turns a scroll view's free drag into a choice among fixed stops. Start schedules SetUp, which
 * fills posList with one normalised position per page; until then the list is empty. OnEndDrag
 * picks a stop and arms the glide, and Update moves the scroll until stopMove is set again. isDrag
 * keeps Update from pulling against the finger.
 */
#include "ui/framework/PageView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

QV_REGISTER_TYPE(PageView, engine::Component);
QV_TEMPLATE_FIELDS(PageView);

void PageView::DescribeFields(engine::FieldSet<PageView>& f) {
    f("smooting", &PageView::smooting)("sensitivity", &PageView::sensitivity);
}

void PageView::Start() {
    StartTask(SetUpAfterFirstFrame(this));
}

// Static, holding a Ref instead of this, so a view destroyed during the wait is noticed before it
// is touched.
engine::Task PageView::SetUpAfterFirstFrame(engine::Ref<PageView> view) {
    co_await engine::EndOfFrame{};
    if (view) view->SetUp();
}

void PageView::SetUp() {
    rect = GetComponent<engine::ScrollRect>();
    // Position 0 is stored first, so each early return below still leaves one valid page.
    posList.assign(1, 0.0f);
    engine::RectTransform* content = rect ? rect->content() : nullptr;
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    if (!content || !own) return;
    const float contentWidth = content->rect().width;
    const float viewWidth = own->rect().width;
    const auto* layout = content->GetComponent<engine::HorizontalLayoutGroup>();
    const float spacing = layout ? layout->spacing() : 0.0f;
    const int count = content->childCount();
    // Content that does not overflow the view, or a single child, is one page.
    if (contentWidth - viewWidth <= 0.0f || count <= 1) return;
    // Inner pages only; the last is exactly 1. View 100, spacing 10, content 320, three children:
    // 110 / 220 gives 0, 0.5, 1.
    for (int i = 1; i <= count - 2; ++i) {
        posList.push_back((viewWidth + spacing) * static_cast<float>(i) /
                          (contentWidth - viewWidth));
    }
    posList.push_back(1.0f);
}

void PageView::OnBeginDrag(engine::PointerEventData&) {
    isDrag = true;
    if (rect) startDragHorizontal = rect->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(engine::PointerEventData&) {
    if (!rect || posList.empty()) return;
    const float position = rect->horizontalNormalizedPosition();
    // Drag from 0.2 to 0.3 with sensitivity 4 aims at 0.3 + 0.1 * 4 = 0.7.
    const float aim =
        engine::Mathf::Clamp01(position + (position - startDragHorizontal) * sensitivity);
    size_t nearest = 0;
    for (size_t i = 1; i < posList.size(); ++i) {
        // The strict comparison gives a tie to the earlier page.
        if (std::fabs(posList[i] - aim) < std::fabs(posList[nearest] - aim)) nearest = i;
    }
    SetPageIndex(static_cast<int32_t>(nearest));
    targethorizontal = posList[nearest];
    isDrag = false;
    startTime = 0.0f;
    stopMove = false;
}

void PageView::Update() {
    if (isDrag || stopMove || !rect) return;
    startTime += engine::Time::deltaTime();
    // The blend starts from the current position each frame, with a growing weight.
    const float t = startTime * smooting;
    rect->SetHorizontalNormalizedPosition(
        engine::Mathf::Lerp(rect->horizontalNormalizedPosition(), targethorizontal, t));
    if (t >= 1.0f) stopMove = true;
}

void PageView::PageTo(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(posList.size())) {
        engine::Log::Warning(kNoPageWarning);
        return;
    }
    if (rect) rect->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int32_t index) {
    if (index == currentPageIndex) return;
    // Stored before the callback, so listeners already read the new pageIndex().
    currentPageIndex = index;
    OnPageChanged(index);
}

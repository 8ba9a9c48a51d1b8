// PageView: a horizontal scroll view that snaps to pages. After the first frame it takes the
// normalised position of every page from the content's width, the view's width, the spacing of
// the content's horizontal layout group and its child count; a drag's end picks the page nearest
// to where the drag would carry on to, and the view glides there in 1 / smooting seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

class PageView final : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler {
    QV_TYPE(PageView)

public:
    static constexpr std::string_view kNoPageWarning = "页码不存在";

    // Template fields: "smooting", "sensitivity".
    static void DescribeFields(engine::FieldSet<PageView>& f);

    engine::Callback<int32_t> OnPageChanged;

    void PageTo(int32_t index);
    void SetPageIndex(int32_t index);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

    const std::vector<float>& pages() const { return posList; }
    int32_t pageIndex() const { return currentPageIndex; }

private:
    static engine::Task SetUpAfterFirstFrame(engine::Ref<PageView> view);
    void SetUp();

    engine::Ref<engine::ScrollRect> rect;
    float targethorizontal = 0.0f;
    bool isDrag = false;
    std::vector<float> posList;
    int32_t currentPageIndex = -1;
    bool stopMove = true;
    float smooting = 4.0f;
    float sensitivity = 4.0f;
    float startTime = 0.0f;
    float startDragHorizontal = 0.0f;
};

/*
 * Builds the widget tree for the UI benchmarks from the top down: the content rect and its layout
 * components first, then the rows, each with its widgets in left-to-right order. Every object is
 * made by AddUI, which puts it under its parent, and the caller gets back pointers to the content
 * and the first label. The objects belong to the scene, so those pointers hold only while it
 * lives.
 */
#include "BenchList.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bench_ui {

using engine::GameObject;

// The true asks for a UI object, whose transform RectOf can cast to a RectTransform.
GameObject& AddUI(const std::string& name, engine::Transform& parent) {
    GameObject& object = GameObject::Create(name, true);
    object.transform().SetParent(&parent, false);
    return object;
}

BenchList BuildList(engine::Transform& parent, const std::function<void()>& onClick) {
    BenchList list;
    GameObject& content = AddUI("Content", parent);
    list.content = &RectOf(content);
    // Anchored along the parent's top edge with the pivot there too, the content spans the
    // parent's width and grows downwards.
    list.content->SetAnchorMin({0, 1});
    list.content->SetAnchorMax({1, 1});
    list.content->SetPivot({0.5f, 1});
    list.content->SetSizeDelta({0, 0});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < kRows; ++r) {
        GameObject& row = AddUI("Row" + std::to_string(r), content.transform());
        row.AddComponent<engine::Image>();
        auto& h = row.AddComponent<engine::HorizontalLayoutGroup>();
        h.SetPadding({8, 8, 4, 4});
        h.SetSpacing(6);
        // The cells keep their own width. At 100 wide, the button starts 8 + 2 * (100 + 6) = 220
        // from the row's left edge, and a tap at a fixed point relies on that.
        h.SetChildControlWidth(false);
        h.SetChildForceExpandWidth(false);
        // With 4 between rows, 100 rows come to 100 * 96 + 99 * 4 = 9996 high.
        row.AddComponent<engine::LayoutElement>().SetPreferredHeight(96);
        AddUI("Icon", row.transform()).AddComponent<engine::Image>();
        auto& label = AddUI("Label", row.transform()).AddComponent<engine::Text>();
        label.SetFontSize(24);
        label.SetText("士兵 " + std::to_string(r) + " 级");
        if (!list.firstLabel) list.firstLabel = &label;
        GameObject& button = AddUI("Upgrade", row.transform());
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.AddListener(onClick);
        AddUI("Badge", row.transform()).AddComponent<engine::Image>();
    }
    return list;
}

}  // namespace bench_ui

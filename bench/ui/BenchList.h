// The list both UI benchmarks measure: under a parent, a "Content" rect anchored to its top,
// a vertical group sized by a content size fitter, holding rows of five widgets each: a
// background, an icon, a label, a button and a badge.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench_ui {

constexpr int kRows = 100;
constexpr int kWidgetsPerRow = 5;

struct BenchList {
    engine::RectTransform* content = nullptr;
    engine::Text* firstLabel = nullptr;
};

inline engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject& AddUI(const std::string& name, engine::Transform& parent);

// The list under `parent`; every row's button runs `onClick`.
BenchList BuildList(engine::Transform& parent, const std::function<void()>& onClick);

}  // namespace bench_ui

/*
 * Builds a row of level dots from two templates, then restyles and scrolls it as the level
 * changes. Build fills the dot list that ShowLevel, ScrollTo and Clear work from, so it has to run
 * before them; on an empty list they do nothing. ShowLevel must get the same big step as Build,
 * because a dot's size is not stored but worked out again from its index.
 */
#include "ui/framework/LevelDotTrack.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {
void SetDotSprite(engine::Transform& dot, const char* path) {
    if (auto* image = dot.gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    }
}
}  // namespace

int32_t LevelDotTrack::BigDotStep(int32_t chapter) {
    return chapter == 1 ? 2 : 5;
}

void LevelDotTrack::Build(const Parts& trackParts, int32_t dotCount, int32_t bigStep) {
    // Runs before the parts are replaced, since Clear needs the old first and last dot to know
    // which ones to spare.
    Clear();
    parts = trackParts;
    if (!parts.complete()) return;
    newDots.emplace_back(parts.firstDot);
    // Here k counts from 1, so copy k lands at index k - 1. With 10 dots and step 5, k runs from 2
    // to 9 and the big dot k = 5 gets index 4.
    for (int32_t k = 2; k < dotCount; ++k) {
        const engine::Transform& original =
            k % bigStep == 0 ? *parts.bigDotOri : *parts.smallDotOri;
        engine::GameObject& clone =
            engine::Instantiate(original.gameObject(), parts.dotContent.get());
        clone.SetActive(true);
        newDots.emplace_back(&clone.transform());
    }
    newDots.emplace_back(parts.hugeDot);
    parts.hugeDot->SetAsLastSibling();
    parts.firstDot->SetAsFirstSibling();
}

void LevelDotTrack::ShowLevel(int32_t level, int32_t bigStep) const {
    const auto last = static_cast<int32_t>(newDots.size()) - 1;
    for (int32_t k = 1; k < last; ++k) {
        engine::Transform* dot = newDots[static_cast<size_t>(k)].get();
        if (!dot) continue;
        // The index is one below the count used in Build: index 4 with step 5 gives 5 % 5 == 0, a
        // big dot.
        const bool big = (k + 1) % bigStep == 0;
        if (k == level) {
            SetDotSprite(*dot, big ? bigGDotRes : smallGDotRes);
            if (engine::RectTransform* sign = parts.sign.get()) {
                sign->SetParent(dot, false);
                sign->SetAnchorMin({0.5f, 1.0f});
                sign->SetAnchorMax({0.5f, 1.0f});
                sign->SetAnchoredPosition({0.0f, 25.0f});
            }
        } else if (k > level) {
            SetDotSprite(*dot, big ? bigWDotRes : smallWDotRes);
        } else {
            SetDotSprite(*dot, big ? bigYDotRes : smallYDotRes);
        }
    }
}

void LevelDotTrack::ScrollTo(int32_t level, float y) const {
    auto* row = dynamic_cast<engine::RectTransform*>(parts.dotContent.get());
    engine::Transform* parent = row ? row->parent() : nullptr;
    auto* viewport = dynamic_cast<engine::RectTransform*>(parent ? parent->parent() : nullptr);
    // Fewer than two dots would make the divisor below zero.
    if (!viewport || newDots.size() < 2) return;
    const float w = row->rect().width;
    const float v = viewport->rect().width;
    if (w < v) return;
    const float d = w - v;
    const auto steps = static_cast<float>(newDots.size() - 1);
    // Runs evenly from +d/2 at level 0 to -d/2 at the last: a 1000 wide row in a 600 wide view
    // with 11 dots gives 200, 0 at level 5, and -200.
    row->SetAnchoredPosition({d * 0.5f - d * static_cast<float>(level) / steps, y});
}

void LevelDotTrack::Clear() {
    for (const auto& dot : newDots) {
        if (dot && dot != parts.firstDot && dot != parts.hugeDot) {
            engine::Object::Destroy(&dot->gameObject());
        }
    }
    newDots.clear();
}

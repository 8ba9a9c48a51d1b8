// LevelDotTrack: the scrolling row of a chapter's level dots, one dot per level. The row holds
// its first and last dot in its template; Build puts a copy of the small or the big dot template
// between them for every inner level. ShowLevel gives each inner dot the sprite of a finished,
// current or later level and moves the marker onto the current one; ScrollTo centres the row on
// the current level once the layout has sized it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LevelDotTrack {
public:
    static constexpr const char* bigWDotRes = "UISprite/ToBattleWindow/NewSeries/normalChestLvl";
    static constexpr const char* bigYDotRes = "UISprite/ToBattleWindow/NewSeries/normalBigFinish";
    static constexpr const char* bigGDotRes = "UISprite/ToBattleWindow/NewSeries/curBigLvl";
    static constexpr const char* smallWDotRes = "UISprite/ToBattleWindow/NewSeries/normal";
    static constexpr const char* smallYDotRes = "UISprite/ToBattleWindow/NewSeries/normalFinish";
    static constexpr const char* smallGDotRes = "UISprite/ToBattleWindow/NewSeries/curBigLvl";

    // The objects of a view the track works on.
    struct Parts {
        engine::Ref<engine::Transform> dotContent;
        engine::Ref<engine::Transform> firstDot;
        engine::Ref<engine::Transform> hugeDot;
        engine::Ref<engine::Transform> smallDotOri;
        engine::Ref<engine::Transform> bigDotOri;
        engine::Ref<engine::RectTransform> sign;

        bool complete() const {
            return dotContent && firstDot && hugeDot && smallDotOri && bigDotOri;
        }
    };

    // Every m-th dot of a chapter's track is big: every 2nd in chapter 1, else every 5th.
    static int32_t BigDotStep(int32_t chapter);

    // Fills the track with `dotCount` dots (the first and last included); nothing without all
    // of the parts.
    void Build(const Parts& parts, int32_t dotCount, int32_t bigStep);
    // Sprites of the inner dots against `level`, and the marker on the dot of `level` when it
    // is an inner one.
    void ShowLevel(int32_t level, int32_t bigStep) const;
    // Centres the row on `level` at height `y`, when the row is at least as wide as its
    // viewport (the parent of the row's parent).
    void ScrollTo(int32_t level, float y) const;
    // Destroys the copies made by Build and empties the track.
    void Clear();

    // The dots, index = level.
    const std::vector<engine::Ref<engine::Transform>>& dots() const { return newDots; }

private:
    Parts parts;
    std::vector<engine::Ref<engine::Transform>> newDots;
};

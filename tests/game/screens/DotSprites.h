// The sprite a level dot should show, by a one-letter code of the expected track: 'w'/'W' a
// later level (small/big), 'y'/'Y' a finished one, anything else the current one ('-' marks the
// track's own first and last dot, whose sprites the template keeps).
#pragma once

#include "ui/framework/LevelDotTrack.h"

namespace screens_test {

inline const char* DotSpriteFor(char code) {
    switch (code) {
        case 'w':
            return LevelDotTrack::smallWDotRes;
        case 'W':
            return LevelDotTrack::bigWDotRes;
        case 'y':
            return LevelDotTrack::smallYDotRes;
        case 'Y':
            return LevelDotTrack::bigYDotRes;
        default:
            return LevelDotTrack::bigGDotRes;
    }
}

}  // namespace screens_test

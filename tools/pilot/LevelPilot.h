// LevelPilot: plays a battle without a person at the controls, through the on-screen joystick as
// a finger would: short presses that keep the nearest live enemy in shooting reach but out of
// touch, circling it, while any is left; an enemy that stays unhurt in reach for ten seconds (a
// shield enemy against a squad of straight bullets) is led into the map's kill volume instead;
// then into the finish zone, where it lets go so the squad gathers. A helper for tests and tools,
// not part of the game.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class LevelPilot {
public:
    enum class Goal { None, Enemy, Finish };

    // Where the squad heads now: the nearest live enemy, else the finish zone, else nothing (no
    // battle, or no zone on the map).
    static Goal CurrentGoal(engine::Vector3* target = nullptr);

    // One press of `frames` frames for the current goal: towards an enemy out of reach, away from
    // one too close, around one in reach, beyond the kill volume from one the squad cannot hurt;
    // towards the zone until inside it. Returns the goal.
    static Goal Steer(int frames);

    // A finger on the joystick, moved by `delta` screen pixels in the next frame and lifted
    // `frames` frames later; false when the joystick is not on the screen.
    static bool Press(engine::Vector2 delta, int frames);
    // A full deflection towards the world point `target` (screen up is world +z).
    static bool PressTowards(const engine::Vector3& target, int frames);
};

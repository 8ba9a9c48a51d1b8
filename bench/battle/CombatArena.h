// The fight the combat benchmarks measure: the real game booted headless (start-up, tables, the
// player), a chapter-2 level on a size-5 map built by the battle set-up, and then the squad and
// the enemies filled up to the asked numbers with the real unit templates, the enemies awake and
// placed ahead of the squad, so every unit moves, seeks, shoots and is hit.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
class HostLink;
}  // namespace engine

namespace bench_support {

class CombatArena {
public:
    // Boots the game and builds the fight with `soldiers` own units against `enemies`.
    CombatArena(int soldiers, int enemies);
    ~CombatArena();
    CombatArena(const CombatArena&) = delete;
    CombatArena& operator=(const CombatArena&) = delete;

    // One frame of `seconds`.
    void Frame(float seconds);
    // Live units of each side.
    int LiveSoldiers() const;
    int LiveEnemies() const;
    // Projectiles in flight.
    int Bullets() const;
    // False when the set-up failed; the benchmark then skips.
    bool ready() const { return ready_; }

private:
    bool Boot();
    bool LaunchSizeFiveLevel();
    void FillUp(int soldiers, int enemies);

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HostLink> link_;
    bool ready_ = false;
};

}  // namespace bench_support

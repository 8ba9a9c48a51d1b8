// One physics step of a crowded battle: 300 moving unit capsules (kinematic, own units and
// enemies), 300 flying projectiles (small kinematic triggers), 50 static trigger zones, and the
// map's ground and obstacles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts the physics callbacks it receives, as a game component would react to them; like the
// game's components it takes no trigger stays, so physics sends none.
class HitCounter : public engine::Component {
    QV_TYPE(HitCounter)

public:
    void OnTriggerEnter(engine::Collider&) override { ++count; }
    void OnTriggerExit(engine::Collider&) override { ++count; }
    void OnCollisionEnter(const engine::Collision&) override { ++count; }
    void OnCollisionExit(const engine::Collision&) override { ++count; }
    int count = 0;
};
QV_REGISTER_TYPE(HitCounter, engine::Component);

// A small deterministic sequence in [0, 1).
class Sequence {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_ = 12345u;
};

// A battle map 24 x 52 around the origin with its movers.
class Battle {
public:
    static constexpr int kUnits = 300;
    static constexpr int kProjectiles = 300;
    static constexpr int kZones = 50;
    static constexpr int kObstacles = 20;

    Battle() {
        Place("Ground", {0, -0.5f, 0}, 8).AddComponent<engine::BoxCollider>().size = {24, 1, 52};
        for (int i = 0; i < kObstacles; ++i) {
            GameObject& o = Place("Obstacle", RandomPoint(1.0f), 8);
            o.AddComponent<engine::BoxCollider>().size = {1.5f, 2, 1.5f};
        }
        for (int i = 0; i < kZones; ++i) {
            GameObject& zone = Place("Zone", RandomPoint(1.0f), 11);
            auto& box = zone.AddComponent<engine::BoxCollider>();
            box.size = {3, 2, 3};
            box.isTrigger = true;
        }
        for (int i = 0; i < kUnits; ++i) {
            GameObject& unit = Place("Unit", RandomPoint(1.0f), i % 2 == 0 ? 9 : 10);
            unit.AddComponent<engine::Rigidbody>().isKinematic = true;
            auto& capsule = unit.AddComponent<engine::CapsuleCollider>();
            capsule.radius = 0.4f;
            capsule.height = 1.8f;
            units_.push_back(&unit.transform());
            headings_.push_back(random_.Next() * 6.2831853f);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            GameObject& bullet = Place("Bullet", RandomPoint(1.0f), 0);
            bullet.AddComponent<engine::Rigidbody>().isKinematic = true;
            auto& sphere = bullet.AddComponent<engine::SphereCollider>();
            sphere.radius = 0.1f;
            sphere.isTrigger = true;
            bullets_.push_back(&bullet.transform());
        }
    }

    // Moves every unit a frame's walk and every projectile a frame's flight, wrapping at the
    // map's edges.
    void Move() {
        for (size_t i = 0; i < units_.size(); ++i) {
            headings_[i] += 0.05f;
            const Vector3 step{std::cos(headings_[i]) * 0.08f, 0, std::sin(headings_[i]) * 0.08f};
            units_[i]->SetPosition(Wrap(units_[i]->position() + step));
        }
        for (engine::Transform* bullet : bullets_) {
            bullet->SetPosition(Wrap(bullet->position() + Vector3(0, 0, 0.3f)));
        }
    }

private:
    GameObject& Place(const char* name, const Vector3& at, int layer) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(at);
        object.AddComponent<HitCounter>();
        return object;
    }
    Vector3 RandomPoint(float y) {
        return {(random_.Next() - 0.5f) * 24.0f, y, (random_.Next() - 0.5f) * 52.0f};
    }
    static Vector3 Wrap(Vector3 p) {
        if (p.x > 12) p.x -= 24;
        if (p.x < -12) p.x += 24;
        if (p.z > 26) p.z -= 52;
        if (p.z < -26) p.z += 52;
        return p;
    }

    Sequence random_;
    std::vector<engine::Transform*> units_;
    std::vector<float> headings_;
    std::vector<engine::Transform*> bullets_;
};

void BM_PhysicsStepOfABattle(benchmark::State& state) {
    engine::World world;
    Battle battle;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
    // Warm up: the step's buffers grow to their size.
    for (int i = 0; i < 10; ++i) {
        battle.Move();
        physics.Step();
    }
    for (auto _ : state) {
        state.PauseTiming();
        battle.Move();
        state.ResumeTiming();
        physics.Step();
    }
}
BENCHMARK(BM_PhysicsStepOfABattle)->Unit(benchmark::kMicrosecond);

}  // namespace

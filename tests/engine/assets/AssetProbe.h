// Test components with a template field of every kind; Awake writes what it sees (its parent and
// its target) into a journal, so tests can check what was set before the component woke.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace assets_test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

enum class Mood { Calm = 0, Happy = 1, Angry = 2 };

class AssetProbeBase : public engine::Component {
    QV_TYPE(AssetProbeBase)

public:
    int32_t baseValue = 0;
    static void DescribeFields(engine::FieldSet<AssetProbeBase>& f);
};

class AssetProbe : public AssetProbeBase {
    QV_TYPE(AssetProbe)

public:
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Vector4 packed;
    engine::Quaternion turn;
    engine::Color tint;
    engine::Color hexTint;
    engine::Rect area;
    std::vector<int32_t> counts;
    std::vector<std::string> labels;
    engine::Ref<engine::GameObject> target;
    engine::Ref<AssetProbe> peer;
    engine::Ref<engine::RectTransform> box;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::shared_ptr<engine::Template> prefab;

    // "<label>:<parent name>:<target name>", as Awake saw them.
    void Awake() override;
    static void DescribeFields(engine::FieldSet<AssetProbe>& f);
};

}  // namespace assets_test

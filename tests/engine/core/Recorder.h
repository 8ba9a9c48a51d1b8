// A component that writes each callback it receives into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace core_test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
    QV_TYPE(Recorder)

public:
    std::string label = "r";
    // Read in Start: set right after AddComponent, it must already be visible.
    int configured = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start:" + std::to_string(configured)); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
};

}  // namespace core_test

// A window for the framework tests: its descriptor is given, and it writes every virtual
// operation the framework calls into a shared log ("Awake0", "Awake1:7", "OpenOver", "OnEnable",
// "Add", "Remove", "Disable", "CloseOver", "Destroy"). Like a game window it registers an event
// listener in OnAddListener and removes it in OnRemoveListener, so removing it twice throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindow.h"
#include "ui/framework/WindowRegistry.h"

namespace ui_framework_test {

struct ProbeDescriptor {
    WindowType type = WindowType::Work;
    bool kept = false;
    bool noMask = false;
    std::string resName = "Test/ProbeWindow";
    ScenesType scene = ScenesType::OuterScene;
};

// A pop-up without the framework mask, as most game pop-ups are.
inline ProbeDescriptor UnmaskedPopProbe() {
    ProbeDescriptor probe;
    probe.type = WindowType::Pop;
    probe.noMask = true;
    return probe;
}

class ProbeWindow final : public BaseWindow {
    QV_TYPE(ProbeWindow)

public:
    using Log = std::vector<std::string>;

    ProbeWindow(WindowName name, const ProbeDescriptor& setup, std::shared_ptr<Log> log);

    // A factory for WindowRegistry that makes probes writing into `log`.
    static WindowRegistry::Factory Factory(WindowName name, ProbeDescriptor setup,
                                           std::shared_ptr<Log> log);

    // Runs on the new view before the base Awake, to change it (its animator, say).
    std::function<void(engine::Transform& view)> onView;
    int updates = 0;
    // The data of the last Awake.
    WindowArgs lastArgs;

    void Awake(const WindowArgs& args) override;
    void Update(float deltaTime) override;
    void OnOpenWindowAnimeOver() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDisable() override;
    void OnCloseWindowAnimeOver() override;
    void OnDestroy() override;

    engine::Transform* mask() const { return maskPop.get(); }
    int taskCount() const { return static_cast<int>(coroutines.size()); }
    void AddTween(engine::Tween tween) { tweeners.push_back(tween); }
    engine::TaskHandle Run(engine::Task task) { return RunTask(std::move(task)); }

private:
    void Heard() {}

    std::shared_ptr<Log> log_;
};

}  // namespace ui_framework_test

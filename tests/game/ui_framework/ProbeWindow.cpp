/*
 * Turns the framework's calls on a window into text entries in a log that the test holds too. The
 * constructor copies the given descriptor into the base window's fields, and the factory makes
 * probes that share one log. Where an operation goes on to the base class, its entry is written
 * first, so the log keeps the order in which the framework made the calls.
 */
#include "game/ui_framework/ProbeWindow.h"

#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"

namespace ui_framework_test {

QV_REGISTER_TYPE(ProbeWindow, BaseWindow);

ProbeWindow::ProbeWindow(WindowName name, const ProbeDescriptor& setup, std::shared_ptr<Log> log)
    : log_(std::move(log)) {
    selfName = name;
    selfType = setup.type;
    sceneType = setup.scene;
    alwaysSet = setup.kept;
    noMask = setup.noMask;
    ABResName = setup.resName;
}

WindowRegistry::Factory ProbeWindow::Factory(WindowName name, ProbeDescriptor setup,
                                             std::shared_ptr<Log> log) {
    // The captured name, descriptor and log pointer serve every later call, so each call makes a
    // new probe on the same log.
    return [name, setup, log] { return std::make_unique<ProbeWindow>(name, setup, log); };
}

void ProbeWindow::Awake(const WindowArgs& args) {
    if (onView) onView(*transform);
    lastArgs = args;
    std::string entry = "Awake" + std::to_string(args.arity());
    // The pointer form of any_cast gives null for another type, so a single int 7 logs "Awake1:7"
    // and a single string just "Awake1".
    if (const int* value = args.arity() == 1 ? std::any_cast<int>(&args.at(0)) : nullptr) {
        entry += ":" + std::to_string(*value);
    }
    log_->push_back(entry);
    BaseWindow::Awake(args);
}

void ProbeWindow::Update(float) {
    ++updates;
    log_->push_back("Update:" + ToString(selfName));
}

void ProbeWindow::OnOpenWindowAnimeOver() {
    log_->push_back("OpenOver");
}

void ProbeWindow::OnEnable(bool openFromNull) {
    log_->push_back(openFromNull ? "OnEnable" : "OnEnable(false)");
    BaseWindow::OnEnable(openFromNull);
}

void ProbeWindow::OnAddListener() {
    log_->push_back("Add");
    EventCenter::AddListener(GameEventType::OTHER_EVENT, GetType(),
                             CallBack<>(this, &ProbeWindow::Heard));
}

void ProbeWindow::OnRemoveListener() {
    log_->push_back("Remove");
    BaseWindow::OnRemoveListener();
    EventCenter::RemoveListener(GameEventType::OTHER_EVENT, GetType(),
                                CallBack<>(this, &ProbeWindow::Heard));
}

void ProbeWindow::OnDisable() {
    log_->push_back("Disable");
    BaseWindow::OnDisable();
}

void ProbeWindow::OnCloseWindowAnimeOver() {
    log_->push_back("CloseOver");
}

void ProbeWindow::OnDestroy() {
    log_->push_back("Destroy");
}

}  // namespace ui_framework_test

/*
 * Sets up a running battle under the window framework and gives tests ways to hurt the squad and
 * to read what the defeat window was asked to show. The constructor merges the two resource
 * folders, starts the framework, registers the probe window and only then starts the battle. The
 * probe writes to a log shared with the fixture, from which the opens are counted, while the
 * arguments are read from the window itself. The destructor takes the battle down before the
 * singletons are reset.
 */
#include "game/battle/OverlayFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/services/EventCenter.h"
#include "core/services/SingletonRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/framework/WindowManager.h"

namespace battle_test {

OverlayFixture::OverlayFixture()
    : defeatLog_(std::make_shared<ui_framework_test::ProbeWindow::Log>()) {
    const std::filesystem::path res = dataDir() / "res";
    for (const auto& entry :
         std::filesystem::directory_iterator(ui_framework_test::TestResources())) {
        const std::filesystem::path link = res / entry.path().filename();
        // An entry that is already there is kept, which is how the battle fixture's own templates
        // take precedence. Its constructor has run by now, as it is the base class.
        if (!std::filesystem::exists(link)) {
            // The canonical path is absolute, so the link resolves from whatever directory it lies
            // in.
            std::filesystem::create_directory_symlink(std::filesystem::canonical(entry.path()),
                                                      link);
        }
    }
    ui_framework_test::StartFramework();
    defeat_ = std::make_unique<ui_framework_test::ScopedWindow>(
        WindowName::FailedResultWindow,
        ui_framework_test::ProbeWindow::Factory(
            WindowName::FailedResultWindow,
            {WindowType::Pop, false, true, "Test/ProbeWindow", ScenesType::BattleScene},
            defeatLog_));
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 12, -10});
    camera.transform().SetRotation(engine::Quaternion::Euler(50, 0, 0));
    camera.AddComponent<engine::Camera>();
    StartBattle(2, 3);
}

OverlayFixture::~OverlayFixture() {
    // The battle goes while the event centre still holds its listeners.
    engine::Object::Destroy(battle);
    // Destroy only takes effect at the end of a frame, so one frame has to run before the
    // singletons go.
    Step();
    SingletonRegistry::ResetAll();
}

BloodAccount& OverlayFixture::AddSquadHealth() {
    IndividualAttribute& carrier = AddCarrier();
    auto& account = carrier.gameObject().AddComponent<BloodAccount>();
    account.InitBloodAccount();
    return account;
}

void OverlayFixture::Hit(float value, IndividualAttribute* origin) {
    EventCenter::Broadcast(GameEventType::ENEMY_ATTACK, {&BloodAccount::StaticType()}, origin,
                           value);
}

int OverlayFixture::DefeatOpens() const {
    // The log holds other entries too; one starting with "Awake" stands for one open.
    return static_cast<int>(
        std::count_if(defeatLog_->begin(), defeatLog_->end(),
                      [](const std::string& e) { return e.starts_with("Awake"); }));
}

std::optional<bool> OverlayFixture::DefeatIsDouble() const {
    // The window is dereferenced unchecked, so ask only once it has been opened. A window of
    // another class makes the cast throw std::bad_cast.
    const auto& window = dynamic_cast<const ui_framework_test::ProbeWindow&>(
        *WindowManager::Instance().GetWindow(WindowName::FailedResultWindow));
    bool isDouble = false;
    // The number of arguments is checked first, so a bool followed by further arguments also
    // counts as none.
    if (window.lastArgs.arity() != 1 || !window.lastArgs.Take(isDouble)) return std::nullopt;
    return isDouble;
}

}  // namespace battle_test

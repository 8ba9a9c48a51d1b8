// HostedWindowTest: the set-up the screens' tests share: a player on the game's configuration
// (PlayerTest), the window framework on the test resources, a scripted host for videos and
// interstitials, and the platform helper that relays the host's callbacks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/ui/Text.h"
#include "game/data/player/PlayerTest.h"
#include "game/screens/ShownTips.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "platform/PlatformHelper.h"
#include "ui/framework/UIRoot.h"

namespace screens_test {

class HostedWindowTest : public player_test::PlayerTest {
protected:
    HostedWindowTest()
        : link_(world(), std::make_unique<engine::ScriptedHost>()),
          host(static_cast<engine::ScriptedHost&>(link_.host())) {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets",
                                      ui_framework_test::TestResources());
        ui_framework_test::StartFramework();
        helper_ = &engine::GameObject::Create("PlatformHelper").AddComponent<PlatformHelper>();
    }
    ~HostedWindowTest() override {
        engine::Object::Destroy(&helper_->gameObject());
        Step();
    }

    // The texts of the floating tips shown now, oldest first.

private:
    engine::HostLink link_;

protected:
    engine::ScriptedHost& host;

private:
    PlatformHelper* helper_ = nullptr;
};

}  // namespace screens_test

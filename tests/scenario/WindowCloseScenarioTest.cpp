// A player taps a window's close button twice, the second time while the close clip plays: the
// window closes once, with no exception, as every window removes its event listeners on close.
#include <memory>
#include <string>

#include "core/data/GlobalConfig.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

namespace {

// The model viewer's view, with the listeners a game window registers while it is open.
class ListeningWindow final : public BaseWindow {
    QV_TYPE(ListeningWindow)

public:
    ListeningWindow() {
        selfName = WindowName::ShowModelWindow;
        selfType = WindowType::Pop;
        sceneType = ScenesType::MixScene;
        ABResName = GlobalConfig::windowPath.at(selfName);
    }
    void OnAddListener() override {
        EventCenter::AddListener(GameEventType::BROADCAST_ALL_GOLDCHANGE, GetType(),
                                 CallBack<>(this, &ListeningWindow::Refresh));
    }
    void OnRemoveListener() override {
        BaseWindow::OnRemoveListener();
        EventCenter::RemoveListener(GameEventType::BROADCAST_ALL_GOLDCHANGE, GetType(),
                                    CallBack<>(this, &ListeningWindow::Refresh));
    }
    void OnDestroy() override { ++destroyed; }

    static inline int destroyed = 0;

private:
    void Refresh() {}
};
QV_REGISTER_TYPE(ListeningWindow, BaseWindow);

class WindowCloseScenarioTest : public WindowScenarioTest {
protected:
    WindowCloseScenarioTest()
        : previous_(WindowRegistry::Register(WindowName::ShowModelWindow,
                                             [] { return std::make_unique<ListeningWindow>(); })) {
        ListeningWindow::destroyed = 0;
    }
    ~WindowCloseScenarioTest() override {
        WindowRegistry::Register(WindowName::ShowModelWindow, std::move(previous_));
    }

private:
    WindowRegistry::Factory previous_;
};

TEST_F(WindowCloseScenarioTest, ADoubleTapOnCloseClosesOnceWithoutAnException) {
    Boot();
    WindowManager::Instance().OpenWindow(WindowName::ShowModelWindow, std::string("Rifle"),
                                         std::string("Soldier1001"));
    Frames(30);
    ASSERT_TRUE(Visible("ShowModelWindow"));
    const std::string close = "Canvas/popupStation/ShowModelWindow(Clone)/Panel/Btn-Close";
    Tap(close);
    EXPECT_TRUE(Visible("ShowModelWindow"));  // the close clip plays
    Tap(close);
    Frames(30);
    EXPECT_FALSE(Visible("ShowModelWindow"));
    EXPECT_EQ(ListeningWindow::destroyed, 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "移除监听错误"), 0);
}

}  // namespace

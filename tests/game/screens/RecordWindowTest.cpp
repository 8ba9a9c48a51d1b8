// The record window: a share's success grants 1000 gold, and outside the Double play mode the
// extra soldier, once, and shows them; a failure shows its tip; the view's end tells the
// finish zone or the squad's health, only in the battle it was opened in and never opening a
// shown defeat window again.
#include "ui/screens/RecordWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/control/BloodAccount.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/map/FinishArea.h"
#include "core/data/ItemModel.h"
#include "core/data/L.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/screens/ResultWindowFixture.h"
#include "ui/framework/ItemIcon.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;

// These two values go to the window as its opening argument and decide who hears RECORD_CLOSE:
// after a defeat it is BloodAccount, after the finish zone it is FinishArea.
constexpr int32_t kAfterDefeat = 0;
constexpr int32_t kAfterFinish = 1;

// One receiver of RECORD_CLOSE and the name it is heard under.
struct Listener {
    const engine::TypeInfo& type;
    const char* name;
};

// The constructor registers one recording callback per receiver and the destructor removes each
// with the same type and token, so no callback holding this fixture outlives the test.
class RecordWindowTest : public screens_test::ResultWindowFixture {
protected:
    RecordWindowTest() {
        NewPlayer();
        for (size_t i = 0; i < receivers_.size(); ++i) {
            // The lambda captures the name itself and not the loop index, so each callback keeps
            // pushing its own receiver's name after the loop has ended.
            EventCenter::AddListener(
                GameEventType::RECORD_CLOSE, receivers_[i].type,
                CallBack<>(Token(i), [this, name = receivers_[i].name] { heard.push_back(name); }));
        }
    }
    ~RecordWindowTest() override {
        for (size_t i = 0; i < receivers_.size(); ++i) {
            // The callback passed here does nothing. The type and the token are what tie it to the
            // registration made in the constructor, so both must match exactly.
            EventCenter::RemoveListener(GameEventType::RECORD_CLOSE, receivers_[i].type,
                                        CallBack<>(Token(i), [] {}));
        }
    }

    // The returned reference lives only as long as its ControlRoot object. A test that goes
    // through several cases destroys that object before it asks for the next battle.
    BattleDataManager& Battle(GamePlayMode mode) {
        auto& data = engine::GameObject::Create("ControlRoot").AddComponent<BattleDataManager>();
        data.CurrentGamePlayMode = mode;
        return data;
    }
    RecordWindow& Open(int32_t type) {
        WindowManager::Instance().OpenWindow(W::RecordWindow, type);
        // The window is looked up only after a frame has passed. The cast is to a reference, so a
        // window of another class throws std::bad_cast instead of yielding null.
        Step();
        return dynamic_cast<RecordWindow&>(Window(W::RecordWindow));
    }
    int32_t Gold() { return player().GetBasicInfo().gold; }
    int32_t SquadCount(int32_t id) {
        const auto squad = player().GetCurBattleSquadList();
        // A soldier who is not in the squad gives a null pointer, which counts as 0, so callers
        // can compare before and after without a special case.
        const int32_t* count = squad.find(id);
        return count ? *count : 0;
    }
    // Whether the reward pop-up shows exactly `items`, in order, each by its picture and count.
    static bool ShowsRewards(const std::vector<ItemModel>& items) {
        std::vector<const engine::Transform*> cards;
        for (const engine::Transform* card : Part(W::CommonRewardWindow, "RwdContent").children()) {
            // A card marked for destruction can still be listed among the children. Counting it
            // would make the sizes differ although the right cards are on show.
            if (!card->gameObject().isDestroying()) cards.push_back(card);
        }
        if (cards.size() != items.size()) return false;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto* picture = cards[i]->Find("Img-MainImg");
            const auto* count = cards[i]->Find("Num");
            // A missing child makes the comparison fail instead of dereferencing null. The count
            // must read "x" followed by the number, so one soldier reads "x1".
            if (!picture || !count ||
                picture->GetComponent<engine::Image>()->sprite() !=
                    engine::Resources::Load<engine::Sprite>(ItemIcon::GetImgByInfo(items[i])) ||
                count->GetComponent<engine::Text>()->text() !=
                    "x" + std::to_string(items[i].Num())) {
                return false;
            }
        }
        return true;
    }

    // The receivers RECORD_CLOSE reached, in order.
    std::vector<std::string> heard;

private:
    // The ids are 1 and 2, which keeps them apart from id 0, used by the base fixture for its own
    // listener with the same owner.
    engine::CallbackToken Token(size_t i) { return {this, i + 1}; }

    // The position in this list gives each receiver its token id, so the order must not change
    // between registration and removal.
    const std::vector<Listener> receivers_ = {{FinishArea::StaticType(), "FinishArea"},
                                              {BloodAccount::StaticType(), "BloodAccount"}};
};

TEST_F(RecordWindowTest, ASharedRecordingGrantsItsRewardOnceAndShowsIt) {
    struct Case {
        GamePlayMode mode;
        int32_t soldiers;
    };
    for (const Case& c : {Case{GamePlayMode::Normal, 1}, Case{GamePlayMode::Double, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BattleDataManager& battle = Battle(c.mode);
        // The player carries over from one case to the next, so both amounts are read before the
        // window opens and the checks below compare differences.
        const int32_t gold = Gold();
        const int32_t squad = SquadCount(RecordWindow::kRewardSoldier);
        RecordWindow& window = Open(kAfterFinish);
        const bool bonusShown = c.soldiers > 0;
        EXPECT_EQ(Shown(W::RecordWindow, "BgPanel/Rewards/plus"), bonusShown);
        EXPECT_EQ(Shown(W::RecordWindow, "BgPanel/Rewards/BlueGuy"), bonusShown);

        // Both reports arrive before any frame passes. The second must add nothing: the gold rises
        // by one kRewardGold, not two.
        window.ShareSuccess();
        window.ShareSuccess();
        Step();
        EXPECT_EQ(Gold(), gold + RecordWindow::kRewardGold);
        EXPECT_EQ(SquadCount(RecordWindow::kRewardSoldier), squad + c.soldiers);
        EXPECT_FALSE(OnScene(W::RecordWindow));
        // ShowsRewards compares in order, so the gold comes first and the soldier second. In the
        // Double mode the list holds the gold alone.
        std::vector<ItemModel> shown{ItemModel(ItemModel::kGoldId, RecordWindow::kRewardGold)};
        if (bonusShown) shown.emplace_back(RecordWindow::kRewardSoldier, 1, ItemType::BlueGuy);
        EXPECT_TRUE(ShowsRewards(shown));
        // The pop-up and the battle both go before the next case, so that its cards and its mode
        // are the only ones the window can meet.
        WindowManager::Instance().CloseWindow(W::CommonRewardWindow, true);
        engine::Object::Destroy(&battle.gameObject());
        Step();
    }
    // ShareSuccess runs four times over the two cases, yet two records are expected, because the
    // repeated report of a case is not logged either.
    EXPECT_EQ(Records("Fenxiang"), std::vector<std::string>(2, R"({"jieguo":"true"})"));
}

TEST_F(RecordWindowTest, AFailedShareShowsItsTipAndLeavesTheOfferOpen) {
    Battle(GamePlayMode::Normal);
    const int32_t gold = Gold();
    RecordWindow& window = Open(kAfterFinish);
    // No picture has been given to the preview here, and its image component is expected to be
    // switched off.
    EXPECT_FALSE(Part(W::RecordWindow, "BgPanel/BgPhone/tgtImage")
                     .GetComponent<engine::RawImage>()
                     ->enabled());
    window.ShareFail();
    Step();
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(RecordWindow::kShareFailedTipId)});
    EXPECT_EQ(Records("Fenxiang"), std::vector<std::string>{R"({"jieguo":"false"})"});
    // After a failure the window stays on the scene and the gold is unchanged, so the player can
    // still try to share again.
    EXPECT_TRUE(OnScene(W::RecordWindow));
    EXPECT_EQ(Gold(), gold);

    // A success after the view has gone grants nothing.
    WindowManager::Instance().CloseWindow(W::RecordWindow, false);
    Step();
    // The reference taken from Open is used after the close, which stands for a share result that
    // arrives when the window has already left the scene.
    window.ShareSuccess();
    Step();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(OnScene(W::CommonRewardWindow));
}

TEST_F(RecordWindowTest, ItsEndGoesOnOnlyInItsOwnBattleAndNeverOpensTheDefeatAgain) {
    struct Case {
        const char* name;
        int32_t type;
        bool defeatShown;
        bool battleGone;
        // The receivers expected to hear the close, in order. An empty list means that nobody may
        // be told.
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"after the finish zone", kAfterFinish, false, false, {"FinishArea"}},
        {"after a defeat", kAfterDefeat, false, false, {"BloodAccount"}},
        {"after a defeat already shown", kAfterDefeat, true, false, {}},
        {"after its battle ended", kAfterFinish, false, true, {}},
        {"after a defeat, its battle ended", kAfterDefeat, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder belongs to the fixture and would otherwise still hold the names heard in
        // the case before.
        heard.clear();
        // This is a pointer because the case whose battle ends replaces it with the next battle,
        // and the clean-up below must destroy the one that stands.
        BattleDataManager* battle = &Battle(GamePlayMode::Normal);
        // The defeat window opens before the record window, so it is already on show when the
        // latter closes. In that case BloodAccount must stay silent.
        if (c.defeatShown) WindowManager::Instance().OpenWindow(W::FailedResultWindow, false);
        Open(c.type);
        if (c.battleGone) {
            // The next battle stands when the window closes.
            engine::Object::Destroy(&battle->gameObject());
            // The frame lets the destruction take effect before another ControlRoot is created, so
            // the two battles do not overlap.
            Step();
            battle = &Battle(GamePlayMode::Normal);
        }
        WindowManager::Instance().CloseWindow(W::RecordWindow, false);
        Step();
        EXPECT_EQ(heard, c.heard);
        WindowManager::Instance().CloseWindow(W::FailedResultWindow, true);
        engine::Object::Destroy(&battle->gameObject());
        Step();
    }
}

}  // namespace

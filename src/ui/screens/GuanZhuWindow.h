// GuanZhuWindow: the follow reward: a gold chest, shown as the chest preview shows one, for
// following the game's account on the short-video platform. Its button asks the follow facade
// to follow; a success opens the chest at once and marks the reward as taken, a failure closes.
//
// The reward is taken at most once: a success finds the mark already set and only closes, and
// the mark is set before the chest is granted.
//
// Opened with (std::shared_ptr<RewardChestInfo> chest).
#pragma once

#include "ui/screens/ChestWindow.h"

class GuanZhuWindow final : public ChestWindow {
    QV_TYPE(GuanZhuWindow)

public:
    GuanZhuWindow();

    void Awake(const WindowArgs& args) override;

    void InitUI();
    // The follow facade's answers.
    void Success();
    void Fail();
};

// DesktopAdOverlay: what the desktop host shows of its ads, on a canvas of its own above the
// game's. A full-screen ad ("HostOverlay/Ad") swallows every touch below it and shows a title, a
// countdown of real seconds ("Ad/Countdown") and a close control ("Ad/Close"); closing it tells
// whether the countdown had run out. A banner strip ("HostOverlay/Banner") sits at the bottom
// while the banner is on. The objects are made on first use and live as long as the overlay.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class DesktopAdOverlay {
public:
    // Runs when the ad is closed, with whether its countdown had run out.
    using CloseHandler = std::function<void(bool finished)>;

    static constexpr int kSortingOrder = 30000;

    DesktopAdOverlay() = default;
    ~DesktopAdOverlay();
    DesktopAdOverlay(const DesktopAdOverlay&) = delete;
    DesktopAdOverlay& operator=(const DesktopAdOverlay&) = delete;

    // Shows an ad full screen with a countdown of `seconds`.
    void Show(const std::string& title, float seconds, CloseHandler onClose);
    bool showing() const;
    // Closes the ad as its close control does.
    void Close();

    void SetBanner(bool shown);
    bool bannerShown() const;

    // Keeps the countdown text current; once per frame.
    void Step();

private:
    void Build();
    int SecondsLeft() const;

    Ref<GameObject> root_;
    Ref<GameObject> ad_;
    Ref<GameObject> banner_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    double endsAt_ = 0.0;
    int shownSeconds_ = -1;
    CloseHandler onClose_;
};

}  // namespace engine

// RewardWindowView: the chest reward window's template "CommonUI/RewardWindow": a full-screen
// blocker, the rendered chest "RenderImg" (a raw image that is also the button that opens it),
// the item row "Bg/RwdRoot" and the buttons "Btn_GetRwdAd" (with "Content/Text" and the ad mark
// "Content/Image") and "Btn_return", which start hidden, and the render camera "RenderCamera" with
// the two chest models under "RenderCamera/BoxRoot" (silver first, then gold). The camera stands
// far off the screen and draws only the preview layer, so no other preview's camera sees the
// chests and it sees nothing else.
#pragma once

#include "Node.h"
#include "StageBook.h"

namespace stagegen {

// The window template's root.
Node RewardWindowView();
// Adds the window template and the chests' animator controller.
void AddRewardWindow(StageBook& book);

}  // namespace stagegen

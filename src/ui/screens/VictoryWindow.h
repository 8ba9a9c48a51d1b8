// VictoryWindow: the victory banner over a won fighting level. A tap on its mask closes it, and
// its view's end tells the finish zone (WIN_CLOSE) to go on with the end of the level.
#pragma once

#include "ui/framework/BaseWindow.h"

class VictoryWindow final : public BaseWindow {
    QV_TYPE(VictoryWindow)

public:
    VictoryWindow();

    void OnDestroy() override;
};

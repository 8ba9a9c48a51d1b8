// Tips: feedback that lives outside the windows. The floating tip: a short message on the tips
// station that rises into place and vanishes after 2.5 s of game time; while one shows, further
// tips are dropped. The red dot: a badge in the top-right corner of a transform. Also the
// confirmation shortcut (ConfirmWindow), a speech bubble and two fly-to-target effects.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data/ResourcesType.h"
#include "core/services/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "ui/framework/Action.h"

namespace engine {
class Template;
}

class Tips : public Singleton<Tips> {
public:
    // Seconds of game time a tip shows, and the rise of its first child into place.
    static constexpr float kTipLife = 2.5f;
    static constexpr float kTipRise = 1.0f;
    static constexpr float kDialogMaxWidth = 300.0f;
    static constexpr float kDialogMaxHeight = 200.0f;
    static constexpr float kDialogMargin = 20.0f;

    bool isInit = false;
    std::shared_ptr<engine::Template> initFloatTips;
    std::shared_ptr<engine::Template> initDialog;
    std::shared_ptr<engine::Template> initRedDot;
    engine::Ref<engine::GameObject> newTips;
    engine::Ref<engine::GameObject> newRedDot;
    engine::TaskHandle floatCor;
    std::string tipsResPath;
    std::string dialogResPath;
    std::string redDotResPath;

    Tips();

    // Loads the three templates once (later calls return at once), and from then on the player
    // model's shortfall tips show here.
    static void Init();
    void ShowFloatTips(std::string_view text);
    // Shows or hides the child "redDot" of `transform`, first creating it at offset (vec.x,
    // vec.y) from the top-right corner; an existing dot keeps its offset.
    void SetRedDot(engine::Transform& transform, bool add, const engine::Vector3& vec);
    // Opens ConfirmWindow with the message, the confirm action and the confirm-only flag.
    void ShowSecondaryWin(const std::string& text, const Action& confirmAct, bool confirmOnly);
    // A speech bubble above `parent`, kept on the screen; a tap removes it. Null without the
    // template.
    engine::GameObject* ShowDialog(const std::string& text, engine::Transform& parent,
                                   int fontSize);
    // A copy of flyObj flies from its place to tgtPoint and shrinks away.
    void NormalMoveMethod(engine::Transform& mainPoint, engine::Transform& tgtPoint,
                          engine::Transform& flyObj, float flyTime);
    // Twelve copies of instImage burst out from bornPoint and fly to tgtImage.
    void RwdToCertainPos(engine::Transform& instImage, engine::Transform& tgtImage,
                         engine::Transform& mainWindow, ResourcesType resourcesType,
                         engine::Transform& bornPoint);

private:
    static engine::Task VanishAfter(engine::Ref<engine::GameObject> tip, float seconds);
};

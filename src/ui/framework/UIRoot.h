// UIRoot: the canvas hierarchy every view lives in: the UI root object (template
// "CommonUI/Prefabs/Common/UIRoot"), its canvas and the stations under it that open windows,
// pop-ups, the navigation bar and floating tips are parented to, plus the recycle pool where
// parked views wait. Init runs once at start-up; a second call changes nothing that is set.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/framework/WindowType.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class UIRoot {
public:
    static constexpr std::string_view kTemplatePath = "CommonUI/Prefabs/Common/UIRoot";

    static inline bool isInit = false;
    static inline engine::Ref<engine::Transform> transform;
    static inline engine::Ref<engine::Transform> recyclePool;
    static inline engine::Ref<engine::Transform> workStation;
    static inline engine::Ref<engine::Transform> tipsStation;
    static inline engine::Ref<engine::Transform> popupStation;
    static inline engine::Ref<engine::Transform> stickStation;

    // Instantiates the UI root when there is none, finds the stations not found yet directly
    // under the canvas, and hands the screen lock to the ad facades.
    static void Init();
    // Moves a view, keeping its local placement, under the recycle pool (isOpen false) or the
    // station of its type; it becomes the last child there.
    static void SetParent(engine::Transform& window, bool isOpen, WindowType curType);

    // The root's child "Canvas", its canvas, and the camera on the child "UICamera" (or null).
    static engine::Transform* Canvas();
    static engine::Canvas* CanvasComp();
    static engine::Camera* UICamera();
};

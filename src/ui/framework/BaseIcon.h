// BaseIcon: the base of the small cards windows place in their lists (soldier, buff, item and
// outfit cards). A card is a plain object the window owns: NewIcon instantiates its template
// under the parent the window gave (or shows a hidden card again), finds the standard children
// once per view (Awake) and refreshes it (OnEnable); CloseIcon hides it or, with destroy, removes
// its view. Closing always unregisters the card and stops its tasks, whether it is shown or not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "ui/framework/IconType.h"
#include "ui/framework/WidgetLookup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BaseIcon {
    QV_ROOT_TYPE(BaseIcon)

public:
    static constexpr std::string_view kBadSpriteError =
        "此资源名称有误 无法正确获取图片资源 请检查--";
    static constexpr std::string_view kNotLoadedError = "资源未成功加载，请检查资源名称";
    static constexpr std::string_view kNoPathError = "尚未设置资源路径";
    static constexpr float kAlphaHitThreshold = 0.06f;

    BaseIcon() = default;
    virtual ~BaseIcon();
    BaseIcon(const BaseIcon&) = delete;
    BaseIcon& operator=(const BaseIcon&) = delete;

    void NewIcon();
    // True when the view exists or was made now.
    bool CreateIconObj();
    void CloseIcon(bool isDestroy);
    void ResetAnchor();
    static void EnableAlphaHitThreshold(engine::Image& img);

    // Virtual operations, in slot order.
    virtual void Awake();
    virtual void SetUIObject() {}
    virtual void RegisterUIEvent();
    virtual void OnEnable();
    virtual void OpenPopupWin() {}
    virtual void RefreshImg();
    virtual void OnDisable();
    virtual void OnDestroy();

    engine::Transform* GetTransform() const { return transform.get(); }
    bool IsVisible() const { return isVisible; }

protected:
    // The first component T on an object of that name at or under the view root, inactive
    // objects included; null without one.
    template <class T>
    T* FindWidget(std::string_view objectName) const {
        return transform ? WidgetLookup::Find<T>(*transform, objectName) : nullptr;
    }
    // Starts a task of this card on the persistent runner; closing the card stops it.
    engine::TaskHandle RunIconTask(engine::Task task);
    void StopIconTasks();

    std::string resPath;
    std::string mainImgPath;
    bool imgOnly = false;
    IconType iconType = IconType::SoldierIcon;
    bool isInit = false;
    bool isVisible = false;
    bool removeClick = false;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<engine::Transform>> allChildObj;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> mainImg;
    std::vector<engine::Ref<engine::Text>> textList;
    std::vector<engine::Ref<engine::Image>> imgList;
    std::vector<engine::Ref<engine::Button>> btnList;

private:
    std::vector<engine::TaskHandle> iconTasks;
};

// UIUtil: operations the windows share. The three ad gates, the only places the game asks for
// ads: WatchAd (rewarded videos; the reward is granted only in its onPlayOver), OpenInterAd
// (interstitials at five named moments, gated by the remote configuration's intervals and
// switches) and BannerAdSwitch (the battle banner). Beside them: the full-screen input lock,
// the random order of an ad button and a normal button, placeholder filling of localised texts,
// a real-time countdown, grey-out and materials, and the speech-bubble fitting of Tips.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tween/Sequence.h"
#include "platform/ThirdAdCore.h"
#include "ui/framework/Action.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace engine

class UIUtil {
public:
    static constexpr std::string_view greyMatPath = "Material/ImgTrans";
    static constexpr std::string_view maskPopPath = "CommonUI/Prefabs/Common/Mask-Pop";
    // The tip of a rewarded video that is not ready (a fixed text).
    static constexpr std::string_view kAdFailedTip = "观看广告失败";

    // The material cache and the lock overlay.
    class UIUtilRestore {
    public:
        static void AddMatList(const std::string& resName,
                               std::shared_ptr<engine::Material> material);
        static const std::unordered_map<std::string, std::shared_ptr<engine::Material>>&
        GetMatDic() {
            return matDic;
        }
        static engine::GameObject* GetOverAllImage() { return overAllImage.get(); }
        static void SetOverAllImage(engine::GameObject& image) { overAllImage = &image; }
        static void SetOverAllImage() { overAllImage = nullptr; }

    private:
        friend class UIUtil;
        static void Reset();
        static const bool resetRegistered_;
        static inline std::unordered_map<std::string, std::shared_ptr<engine::Material>> matDic;
        static inline engine::Ref<engine::GameObject> overAllImage;
    };

    // Materials on graphics through the cache.
    class UIUtilCtr {
    public:
        // The cached material of `resName`, or the one loaded from that path (then cached), set
        // on the graphic after its material is cleared.
        static void AddMat(const std::string& resName, engine::Graphic& graphic);
        // The same with a new material of that shader kind instead of a loaded one.
        static void AddMat(const std::string& resName, engine::Graphic& graphic,
                           engine::ShaderKind shader);
    };

    // Rewarded video: locks the screen; when a video is ready runs onPrePlay and plays it (the
    // facade releases the lock when it ends); otherwise shows the fixed tip, runs onPlayFailed
    // and releases the lock.
    static void WatchAd(const Action& onPrePlay, const ThirdAdCore::NoParamsCallback& onPlayOver,
                        const Action& onPlayFailed,
                        const ThirdAdCore::NoParamsCallback& onPlayClose);
    // At most one transparent overlay that swallows every touch, under the canvas child second
    // from the end; the first unlock releases it for every caller.
    static void LockScreen(bool isLock);
    // Interstitial at a named moment: "fuhuochaping", "zhangjiewancheng", "guoguanwancheng",
    // "shangdiangoumai" or "sanxuanyi".
    static void OpenInterAd(std::string_view name);
    static void WatchInterAd();
    static void BannerAdSwitch(bool isopen);
    // With the remote switch on, one of the two (drawn at random) becomes the first sibling.
    static void RandomTransSort(engine::Transform& sort1, engine::Transform& sort2);

    // Fills the '^' of a text from the right with the values from the last: a value under a '%'
    // (one between its '^' and the next '^' to the right) is a fraction shown as a percentage.
    // Surplus '^' stay, and a value under '%' that is no number is kept as it is (both logged).
    static std::string CombineText(std::string_view main, const std::vector<std::string>& inject);
    // Every `replaceChar`, from the left, becomes `inject`.
    static std::string CombineText(std::string_view oriTxt, std::string_view inject,
                                   char replaceChar);
    // Pair by pair; none (logged) when the lists differ in length.
    static std::optional<std::string> CombineText(std::string_view oriTxt,
                                                  const std::vector<std::string>& inject,
                                                  const std::vector<char>& replaceChar);
    // Only the rightmost `replaceChar` becomes `inject` in a colour tag (times 100 when a '%'
    // stands right of it); '%' itself is refused (logged, none).
    static std::optional<std::string> CombineText(std::string_view oriTxt, std::string_view inject,
                                                  char replaceChar, std::string_view color);
    static std::optional<std::string> CombineText(std::string_view oriTxt,
                                                  const std::vector<std::string>& inject,
                                                  const std::vector<char>& replaceChar,
                                                  std::string_view color);

    // Shows beginTime as "HH:MM:SS", then counts it down by 1 every real second, never below 0;
    // at 0 or less runs `act` and ends. Stop it early through the handle.
    static engine::TaskHandle TimeCountDown(engine::Text& curTxt, int beginTime, const Action& act);

    static void SetGrey(engine::Image& image, bool grey);
    static void SetGrey(engine::Text& text, bool grey);
    // Every active image at or under `transform` but those of objects with an excepted name.
    static void SetChildrensGrey(engine::Transform& transform, bool grey,
                                 std::string_view exceptObjName);
    static void SetChildrensGrey(engine::Transform& transform, bool grey,
                                 const std::vector<std::string>& exceptObjName);
    static void SetChildrensGrey(engine::Image& image, bool grey);
    // Greys the button's images (but the excepted one) when disabled, and sets interactable.
    static void SetButtonEnable(engine::Transform& btn, bool enable,
                                std::string_view exceptionName);
    static void SetMaterial(engine::Image& image, const std::string& resName);
    // Sizes a speech bubble to its text (at most maxLength wide), shows it and runs callback.
    static void DialogFitText(engine::Image& parentImage, engine::Text& text,
                              const Action& callback, float maxLength, float maxHeight);
    // A mask under `transform` whose tap hides `transform` and removes the mask; null when the
    // mask template is missing.
    static engine::Transform* SetUIMask(engine::Transform& transform);
    // Scales to tgtV3 and back (in-quad ease, two yoyo loops).
    static engine::Sequence TransformPop(engine::Transform& tgtTransform,
                                         const engine::Vector3& tgtV3, float tgtTime);
    // The world point the main (or given) camera sees at the object's local position as a
    // screen point.
    static engine::Vector3 CanvasPos2WorldPos(engine::Transform& screenObj);
    static engine::Vector3 CanvasPos2WorldPos(engine::Camera& cam, engine::Transform& screenObj);
};

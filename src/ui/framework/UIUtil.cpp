/*
 * Gathers the shared window helpers as static functions over little state: a material cache keyed
 * by name and one reference to the lock overlay, both cleared by Reset. Ad requests pass through
 * checks here before they reach the ad facades, and the reward path locks the screen first. The
 * text fillers are pure string passes that differ in scan direction and in how they treat a
 * percent sign. Greying runs from the child walkers through SetGrey to the material cache, so
 * greyed graphics draw on one cached material.
 */
#include "ui/framework/UIUtil.h"

#include <algorithm>
#include <set>

#include "core/services/CoroutineManager.h"
#include "core/services/Debugger.h"
#include "core/services/GameTools.h"
#include "core/services/SingletonRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CloudConfigManager.h"
#include "platform/ThirdAdBanner.h"
#include "platform/ThirdAdInter.h"
#include "platform/ThirdAdReward.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"

namespace {

constexpr std::string_view kSaturation = "_Saturation";
// Interstitials from which the ten-ad spacing applies too.
constexpr int32_t kManyInterstitials = 10;

// The member pointers tie a word to its switch and gap, so both are read from the configuration at
// the moment of the call.
struct InterMoment {
    std::string_view word;
    bool CloudConfigData::*enabled;
    int32_t CloudConfigData::*gap;
};
constexpr InterMoment kInterMoments[] = {
    {"fuhuochaping", &CloudConfigData::fuhuochaping_switch, &CloudConfigData::fuhuochaping_time},
    {"zhangjiewancheng", &CloudConfigData::zhangjiewancheng_switch,
     &CloudConfigData::zhangjiewancheng_time},
    {"guoguanwancheng", &CloudConfigData::guoguanwancheng_switch,
     &CloudConfigData::guoguanwancheng_time},
    {"shangdiangoumai", &CloudConfigData::shangdiangoumai_switch,
     &CloudConfigData::shangdiangoumai_time},
    {"sanxuanyi", &CloudConfigData::sanxuanyi_switch, &CloudConfigData::sanxuanyi_time},
};

// A fraction as a percentage (single precision): the number inside a colour tag, or the whole
// value. A value without a number stays as it is.
std::string AsPercent(const std::string& value) {
    // The first '>' and the last '<' bound the number: in "<color=red>0.25</color>" they enclose
    // 0.25, which becomes 25 while the tag stays.
    const size_t open = value.find('>');
    if (open == std::string::npos) {
        const std::optional<float> number = NumberText::Parse<float>(value);
        if (number) return NumberText::General(*number * 100.0f, 7);
    } else if (const size_t close = value.rfind('<'); close != std::string::npos && close > open) {
        const std::string numberText = value.substr(open + 1, close - open - 1);
        if (const std::optional<float> number = NumberText::Parse<float>(numberText)) {
            const std::string percent = NumberText::General(*number * 100.0f, 7);
            std::string result = value;
            // The search resumes behind the inserted percentage. With "0", whose percentage is "0"
            // again, restarting at the same place would never end.
            for (size_t at = result.find(numberText); at != std::string::npos;
                 at = result.find(numberText, at + percent.size())) {
                result.replace(at, numberText.size(), percent);
            }
            return result;
        }
    }
    // Reached when a plain value or the tag content does not parse, and when no '<' follows the
    // '>'.
    engine::Log::Error("CombineText: the value '" + value +
                       "' under a '%' is not a number; it is kept as it is");
    return value;
}

std::string CountDownText(int seconds) {
    return GameTools::SecondsToDayHourMinuteSecondWithDot(std::max(seconds, 0), false);
}

// Waits before the first decrement, as the caller has already shown the start value: from 3 it
// shows 2, 1 and 0, one second apart, and runs the action right after 0. A start of 0 or less
// still waits one second. A destroyed text does not stop the count; the action runs all the same.
// The action is taken by value because the coroutine outlives the call.
engine::Task CountDown(engine::Ref<engine::Text> text, int value, Action act) {
    for (;;) {
        co_await engine::WaitRealSeconds{1.0f};
        --value;
        if (text) text->SetText(CountDownText(value));
        if (value <= 0) {
            act();
            co_return;
        }
    }
}

// The active images at or under `root`, but those of objects named as `skip` says.
template <class Skip>
void GreyImages(engine::Transform& root, bool grey, Skip skip) {
    for (engine::Image* image : root.gameObject().GetComponentsInChildren<engine::Image>(false)) {
        // The name is tested on the image's own object only, so images below an excepted object
        // are still greyed unless their names match too.
        if (!skip(image->gameObject().name())) UIUtil::SetGrey(*image, grey);
    }
}

void Grey(engine::Graphic& graphic, bool grey) {
    if (!grey) {
        // Clearing the material also removes one that was set for another purpose before the
        // greying.
        graphic.SetMaterial(nullptr);
        return;
    }
    UIUtil::UIUtilCtr::AddMat(std::string(UIUtil::greyMatPath), graphic);
    // A graphic can still be without a material here, since AddMat leaves it untouched when
    // loading fails.
    if (graphic.material()) graphic.material()->SetFloat(kSaturation, 0.0f);
}

void SetMaterialOf(engine::Graphic& graphic, std::shared_ptr<engine::Material> material) {
    graphic.SetMaterial(nullptr);
    graphic.SetMaterial(std::move(material));
}

}  // namespace

// Tests start every run afresh.
const bool UIUtil::UIUtilRestore::resetRegistered_ = [] {
    SingletonRegistry::Register(&UIUtil::UIUtilRestore::Reset);
    return true;
}();

void UIUtil::UIUtilRestore::Reset() {
    // Releases only the cache's share of the materials; a graphic that holds one keeps it alive.
    matDic.clear();
    overAllImage = nullptr;
}

void UIUtil::UIUtilRestore::AddMatList(const std::string& resName,
                                       std::shared_ptr<engine::Material> material) {
    // Replaces an entry of the same name, and later AddMat calls with that name use the new one.
    // Graphics already set keep the old material.
    matDic[resName] = std::move(material);
}

void UIUtil::UIUtilCtr::AddMat(const std::string& resName, engine::Graphic& graphic) {
    auto& cache = UIUtilRestore::matDic;
    if (const auto it = cache.find(resName); it != cache.end()) {
        SetMaterialOf(graphic, it->second);
        return;
    }
    std::shared_ptr<engine::Material> material = engine::Resources::Load<engine::Material>(resName);
    if (!material) {
        // Each missing name is logged once per process, and Reset does not clear this set. The
        // failure is not cached, so the next call tries to load again.
        static std::set<std::string> reported;
        if (reported.insert(resName).second) {
            engine::Log::Error("UIUtil: the material " + resName + " is missing");
        }
        return;
    }
    // The graphic gets a copy of the pointer first; the move into the cache on the next line
    // empties the local one.
    SetMaterialOf(graphic, material);
    cache.emplace(resName, std::move(material));
}

void UIUtil::UIUtilCtr::AddMat(const std::string& resName, engine::Graphic& graphic,
                               engine::ShaderKind shader) {
    auto& cache = UIUtilRestore::matDic;
    // The name alone is the key, shared with the loading overload: a cached material is used even
    // if it was made with another shader kind.
    if (const auto it = cache.find(resName); it != cache.end()) {
        SetMaterialOf(graphic, it->second);
        return;
    }
    auto material = std::make_shared<engine::Material>(shader);
    material->name = resName;
    SetMaterialOf(graphic, material);
    cache.emplace(resName, std::move(material));
}

// Exactly one of onPrePlay and onPlayFailed runs. On the failed path neither onPlayOver nor
// onPlayClose is called here, so clean-up for that case belongs in onPlayFailed.
void UIUtil::WatchAd(const Action& onPrePlay, const ThirdAdCore::NoParamsCallback& onPlayOver,
                     const Action& onPlayFailed, const ThirdAdCore::NoParamsCallback& onPlayClose) {
    LockScreen(true);
    if (ThirdAdReward::IsReady()) {
        onPrePlay();
        ThirdAdReward::Play(onPlayOver, onPlayClose);
        return;
    }
    Tips::Instance().ShowFloatTips(kAdFailedTip);
    onPlayFailed();
    LockScreen(false);
}

void UIUtil::LockScreen(bool isLock) {
    engine::GameObject* overlay = UIUtilRestore::GetOverAllImage();
    if (!isLock) {
        if (overlay) engine::Object::Destroy(overlay);
        // The reference is cleared at once, so a new lock can be made without waiting for the old
        // overlay to go.
        UIUtilRestore::SetOverAllImage();
        return;
    }
    // An overlay already being destroyed, for example along with its parent, does not count as a
    // lock; a new one is made.
    if (overlay && !overlay->isDestroying()) return;
    engine::Transform* canvas = UIRoot::Canvas();
    // The parent is the child at childCount - 2, index 3 of 5, so fewer than two children leave no
    // valid index.
    if (!canvas || canvas->childCount() < 2) {
        engine::Log::Error("UIUtil: no canvas to lock the screen on");
        return;
    }
    engine::GameObject& lock = engine::GameObject::Create("OverAllImage", true);
    // The cast relies on Create with true giving the object a RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(lock.transform());
    rect.SetParent(canvas->GetChild(canvas->childCount() - 2), false);
    // Anchors at opposite corners with a zero size delta stretch the overlay over its whole
    // parent, whatever the resolution.
    rect.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2::zero);
    rect.SetLocalPosition(engine::Vector3::zero);
    rect.SetLocalScale(engine::Vector3::one);
    auto& image = lock.AddComponent<engine::Image>();
    // Alpha 0 hides the image, while the raycast target below still makes it catch the touches.
    image.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    image.SetRaycastTarget(true);
    image.SetMaskable(false);
    UIUtilRestore::SetOverAllImage(lock);
}

// The gates run in order and each must be passed; all intervals must be strictly exceeded. With
// dancijiange 30 and shicijiange 60, an interval of 45 is enough at a play count of 9 but not at
// 10, where the second gate applies as well.
void UIUtil::OpenInterAd(std::string_view name) {
    const CloudConfigData& config = CloudConfigManager::configData;
    if (!(ThirdAdInter::GetInterInterval() > static_cast<float>(config.dancijiange))) return;
    if (ThirdAdInter::_playCount >= kManyInterstitials &&
        !(ThirdAdInter::GetInterInterval() > static_cast<float>(config.shicijiange))) {
        return;
    }
    const auto moment = std::find_if(std::begin(kInterMoments), std::end(kInterMoments),
                                     [name](const InterMoment& m) { return m.word == name; });
    // An unknown word ends the call silently, just like a moment that is switched off.
    if (moment == std::end(kInterMoments) || !(config.*moment->enabled)) return;
    // This gap is measured by the rewarded video's interval, not the interstitial's, so a recent
    // reward can hold an interstitial back.
    if (!(ThirdAdReward::GetRewardInterval() > static_cast<float>(config.*moment->gap))) return;
    WatchInterAd();
}

// Checks no interval or switch itself; a direct caller bypasses the gates of OpenInterAd.
void UIUtil::WatchInterAd() {
    engine::Log::Info("打开插屏广告");
    if (ThirdAdInter::IsReady()) {
        ThirdAdInter::Play();
    } else {
        // Nothing plays this time: the load prepares a later call, and the time scale returns to
        // normal so that the game does not stay paused or slowed.
        ThirdAdInter::Load();
        engine::Time::setTimeScale(1.0f);
    }
}

void UIUtil::BannerAdSwitch(bool isopen) {
    // The switch gates both directions: when it is off, neither showing nor hiding reaches the
    // facade.
    if (!CloudConfigManager::configData.banner_switch) return;
    if (isopen) {
        ThirdAdBanner::ShowBanner();
    } else {
        ThirdAdBanner::HideBanner();
    }
}

void UIUtil::RandomTransSort(engine::Transform& sort1, engine::Transform& sort2) {
    const bool random = CloudConfigManager::configData.openRandomBtn;
    Debugger::Log(std::string("随机按钮 ") + (random ? "True" : "False"));
    if (!random) return;
    if (GameTools::GetRandomNum(0, 2) == 0) {
        sort1.SetAsFirstSibling();
    } else {
        sort2.SetAsFirstSibling();
    }
}

std::string UIUtil::CombineText(std::string_view main, const std::vector<std::string>& inject) {
    std::string text(main);
    auto index = static_cast<std::ptrdiff_t>(inject.size()) - 1;
    bool percent = false;
    bool surplus = false;
    // Going from the right keeps the positions still to visit valid and never scans an inserted
    // value, so a '^' inside one stays. "Atk ^%, Def ^" with {"0.25", "7"}: the last '^' takes 7,
    // the '%' raises the flag, the first '^' takes 0.25 as 25, giving "Atk 25%, Def 7". With too
    // few '^' the values at the front of the list go unused without a log.
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '%') {
            percent = true;
        } else if (text[i] == '^') {
            if (index < 0) {
                surplus = true;
                continue;
            }
            const std::string& value = inject[static_cast<size_t>(index--)];
            text.replace(i, 1, percent ? AsPercent(value) : value);
            // The flag serves one '^' only; the next one to the left needs a '%' of its own.
            percent = false;
        }
    }
    if (surplus) {
        engine::Log::Error("CombineText: the text has more '^' than the " +
                           std::to_string(inject.size()) + " values given: " + std::string(main));
    }
    return text;
}

std::string UIUtil::CombineText(std::string_view oriTxt, std::string_view inject,
                                char replaceChar) {
    // Built as a new string, so a replaceChar inside the inserted text is not replaced again.
    std::string text;
    for (const char c : oriTxt) {
        if (c == replaceChar) {
            text += inject;
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<std::string> UIUtil::CombineText(std::string_view oriTxt,
                                               const std::vector<std::string>& inject,
                                               const std::vector<char>& replaceChar) {
    if (inject.size() != replaceChar.size()) {
        engine::Log::Error("插入的字符串集合和替换的字符集合count不统一！！！请检查！！！");
        return std::nullopt;
    }
    std::string text(oriTxt);
    // Each pass works on the result of the one before, so an inserted value can be replaced in
    // turn: "x" with the pairs x to y and y to z ends as "z". The order of the pairs matters.
    for (size_t i = 0; i < inject.size(); ++i) text = CombineText(text, inject[i], replaceChar[i]);
    return text;
}

std::optional<std::string> UIUtil::CombineText(std::string_view oriTxt, std::string_view inject,
                                               char replaceChar, std::string_view color) {
    // The scan reads '%' as the percentage mark, so it cannot be the placeholder as well.
    if (replaceChar == '%') {
        engine::Log::Error("Error Char!!!");
        return std::nullopt;
    }
    std::string text(oriTxt);
    bool percent = false;
    for (size_t i = text.size(); i-- > 0;) {
        // A '%' anywhere to the right counts, not just the adjacent one. "Up ^%" with 0.5 and red
        // gives "Up <color=red>50</color>%".
        if (text[i] == '%') percent = true;
        if (text[i] != replaceChar) continue;
        std::string value(inject);
        if (percent) {
            if (const std::optional<double> number = NumberText::Parse<double>(value)) {
                value = NumberText::General(*number * 100.0, 15);
            } else {
                engine::Log::Error("CombineText: the value '" + value +
                                   "' before a '%' is not a number; it is kept as it is");
            }
        }
        text.replace(i, 1, "<color=" + std::string(color) + ">" + value + "</color>");
        // Stops after one replacement; a text without the placeholder comes back unchanged.
        break;
    }
    return text;
}

std::optional<std::string> UIUtil::CombineText(std::string_view oriTxt,
                                               const std::vector<std::string>& inject,
                                               const std::vector<char>& replaceChar,
                                               std::string_view color) {
    if (inject.size() != replaceChar.size()) {
        engine::Log::Error("插入的字符串集合和替换的字符集合count不统一！！！请检查！！！");
        return std::nullopt;
    }
    std::string text(oriTxt);
    for (size_t i = 0; i < inject.size(); ++i) {
        // Each pass fills the rightmost match, so a repeated placeholder is filled right to left:
        // "^ ^" with {"1", "2"} shows 2 before 1, the reverse of the overload that takes only '^'.
        // Later passes also search the tags already inserted, so placeholders should be characters
        // that the tags do not contain.
        std::optional<std::string> filled = CombineText(text, inject[i], replaceChar[i], color);
        // A single refused pair discards the whole result.
        if (!filled) return std::nullopt;
        text = std::move(*filled);
    }
    return text;
}

engine::TaskHandle UIUtil::TimeCountDown(engine::Text& curTxt, int beginTime, const Action& act) {
    curTxt.SetText(CountDownText(beginTime));
    // The count belongs to the coroutine manager, not to the window, so a closing window has to
    // stop the handle if the action must not run any more.
    return CoroutineManager::Instance()->Run(CountDown(&curTxt, beginTime, act));
}

void UIUtil::SetGrey(engine::Image& image, bool grey) {
    Grey(image, grey);
}

void UIUtil::SetGrey(engine::Text& text, bool grey) {
    Grey(text, grey);
}

void UIUtil::SetChildrensGrey(engine::Transform& transform, bool grey,
                              std::string_view exceptObjName) {
    GreyImages(transform, grey,
               [exceptObjName](const std::string& name) { return name == exceptObjName; });
}

void UIUtil::SetChildrensGrey(engine::Transform& transform, bool grey,
                              const std::vector<std::string>& exceptObjName) {
    GreyImages(transform, grey, [&exceptObjName](const std::string& name) {
        return std::find(exceptObjName.begin(), exceptObjName.end(), name) != exceptObjName.end();
    });
}

void UIUtil::SetChildrensGrey(engine::Image& image, bool grey) {
    GreyImages(image.transform(), grey, [](const std::string&) { return false; });
}

void UIUtil::SetButtonEnable(engine::Transform& btn, bool enable, std::string_view exceptionName) {
    // Greying is the inverse of enabling. An object without a Button is only greyed or restored.
    SetChildrensGrey(btn, !enable, exceptionName);
    if (auto* button = btn.GetComponent<engine::Button>()) button->SetInteractable(enable);
}

void UIUtil::SetMaterial(engine::Image& image, const std::string& resName) {
    UIUtilCtr::AddMat(resName, image);
}

void UIUtil::DialogFitText(engine::Image& parentImage, engine::Text& text, const Action& callback,
                           float maxLength, float maxHeight) {
    using Fit = engine::ContentSizeFitter::FitMode;
    auto* fitter = text.GetComponent<engine::ContentSizeFitter>();
    if (!fitter) fitter = &text.gameObject().AddComponent<engine::ContentSizeFitter>();
    // Keeps the fitter from overriding the width chosen below. A text no wider than maxLength
    // keeps the width its rectangle already has.
    fitter->SetHorizontalFit(Fit::Unconstrained);
    engine::RectTransform& textRect = text.rectTransform();
    if (text.preferredWidth() > maxLength) {
        // The width has to be set before the height is read, since the wrapping decides the
        // preferred height.
        textRect.SetSizeDelta(engine::Vector2(maxLength, maxHeight));
        if (text.preferredHeight() > maxHeight) {
            // Only logged: the bubble still grows to the full preferred height.
            engine::Log::Error(
                "Too Many Words to Show or too Much Font-Size! Please Check Your Setting!");
        }
    }
    fitter->SetVerticalFit(Fit::PreferredSize);
    // The text's x offset is added to its width, then fixed margins: a width of 300 at x 20 gives
    // 340, and a preferred height of 60 gives 110.
    parentImage.rectTransform().SetSizeDelta(
        engine::Vector2(textRect.rect().width + textRect.anchoredPosition().x + 20.0f,
                        text.preferredHeight() + 50.0f));
    parentImage.gameObject().SetActive(true);
    // Runs after the bubble is sized and active, so the callback can place it by its final size.
    callback();
}

engine::Transform* UIUtil::SetUIMask(engine::Transform& transform) {
    engine::GameObject* mask = engine::Resources::Instantiate(maskPopPath, &transform);
    if (!mask) return nullptr;
    mask->transform().SetLocalPosition(engine::Vector3::zero);
    mask->transform().SetLocalScale(engine::Vector3::one);
    if (auto* image = mask->GetComponent<engine::Image>()) {
        image->SetColor(engine::Color(0.12f, 0.12f, 0.12f, 0.63f));
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&mask->transform())) {
        rect->SetSizeDelta(engine::Vector2::zero);
    }
    if (auto* button = mask->GetComponent<engine::Button>()) {
        // Holds references instead of raw pointers, so that the tap can tell whether the owner
        // still exists. The owner is only hidden but the mask is destroyed, so showing the owner
        // again with a mask takes another SetUIMask call.
        button->onClick.AddListener([owner = engine::Ref<engine::Transform>(&transform),
                                     self = engine::Ref<engine::GameObject>(mask)] {
            if (owner) owner->gameObject().SetActive(false);
            engine::Object::Destroy(self);
        });
    }
    return &mask->transform();
}

// tgtTime covers one direction; the yoyo's second loop returns to the starting scale, so 0.2 takes
// 0.4 in all.
engine::Sequence UIUtil::TransformPop(engine::Transform& tgtTransform, const engine::Vector3& tgtV3,
                                      float tgtTime) {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence
        .Append(engine::Tween::Scale(tgtTransform, tgtV3, tgtTime).SetEase(engine::Ease::InQuad))
        .SetLoops(2, engine::LoopType::Yoyo);
    return sequence;
}

engine::Vector3 UIUtil::CanvasPos2WorldPos(engine::Transform& screenObj) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the result is zero, which a caller cannot tell from a real point at
    // the origin.
    return camera ? CanvasPos2WorldPos(*camera, screenObj) : engine::Vector3::zero;
}

engine::Vector3 UIUtil::CanvasPos2WorldPos(engine::Camera& cam, engine::Transform& screenObj) {
    // The local position goes in unconverted, z included: neither the parents' offsets nor a
    // canvas scale are applied.
    return cam.ScreenToWorldPoint(screenObj.localPosition());
}

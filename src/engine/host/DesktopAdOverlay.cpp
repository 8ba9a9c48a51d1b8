/*
 * Builds a canvas holding a full-screen ad panel and a bottom banner, and runs the panel's
 * countdown. Show and SetBanner create the objects on demand, with both parts hidden at first.
 * Show fixes an end time on the realtime clock, and Step has to be called as time passes to turn
 * what is left into text. Close hides the panel and tells the handler whether the countdown had
 * run out.
 */
#include "engine/host/DesktopAdOverlay.h"

#include <cmath>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Where the two anchors coincide, sizeDelta is the size itself; where they are apart, it is added
// to the span between them. That is why kStretched fills its parent with a sizeDelta of zero.
struct Placement {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 position;
};

constexpr Placement kStretched{
    {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// The cast relies on Create, called with true, giving the object a RectTransform.
GameObject& AddChild(const std::string& name, GameObject& parent, const Placement& placement) {
    GameObject& child = GameObject::Create(name, true);
    child.transform().SetParent(&parent.transform(), false);
    auto& rect = static_cast<RectTransform&>(child.transform());
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.sizeDelta);
    rect.SetAnchoredPosition(placement.position);
    return child;
}

Text& AddText(GameObject& object, const std::string& text, int fontSize) {
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(Color::white);
    // Captions ignore the pointer, so a press on the close caption reaches the button's image
    // behind it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

// The close listener captures this, so it is removed before the objects are destroyed; a click can
// then no longer call into an overlay that is gone.
DesktopAdOverlay::~DesktopAdOverlay() {
    if (GameObject* root = root_.get()) {
        if (GameObject* ad = ad_.get()) {
            if (Transform* close = ad->transform().Find("Close")) {
                close->gameObject().GetComponent<Button>()->onClick.RemoveAllListeners();
            }
        }
        Object::Destroy(root);
    }
}

void DesktopAdOverlay::Build() {
    if (root_) return;
    GameObject& root = GameObject::Create("HostOverlay", true);
    root.DontDestroyOnLoad();
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<CanvasScaler>();
    // The close control needs an event system; the game's, when it has one.
    if (!EventSystem::current()) root.AddComponent<EventSystem>();
    root_ = &root;

    GameObject& ad = AddChild("Ad", root, kStretched);
    ad.AddComponent<Image>().SetColor(Color(0.05f, 0.05f, 0.08f, 0.92f));
    title_ = &AddText(
        AddChild("Title", ad,
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 90.0f}, {0.0f, 90.0f}}),
        "", 48);
    countdown_ = &AddText(
        AddChild("Countdown", ad,
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 70.0f}, {0.0f, -10.0f}}),
        "", 36);
    // Anchor and pivot are both the top-right corner, so the negative position moves the button 24
    // units inwards from each edge.
    GameObject& close = AddChild(
        "Close", ad, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {180.0f, 90.0f}, {-24.0f, -24.0f}});
    close.AddComponent<Image>().SetColor(Color(0.35f, 0.35f, 0.4f, 1.0f));
    close.AddComponent<Button>().onClick.AddListener([this] { Close(); });
    AddText(AddChild("Text", close, kStretched), "关闭", 36);
    ad.SetActive(false);
    ad_ = &ad;

    // The anchors span the bottom edge, so the width follows the parent and only the height of 120
    // is fixed.
    GameObject& banner = AddChild(
        "Banner", root, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {0.0f, 0.0f}});
    Image& strip = banner.AddComponent<Image>();
    strip.SetColor(Color(0.15f, 0.15f, 0.2f, 0.95f));
    strip.SetRaycastTarget(false);
    AddText(AddChild("Text", banner, kStretched), "广告横幅", 32);
    banner.SetActive(false);
    banner_ = &banner;
}

void DesktopAdOverlay::Show(const std::string& title, float seconds, CloseHandler onClose) {
    Build();
    title_->SetText(title);
    endsAt_ = Time::realtimeSinceStartup() + seconds;
    // SecondsLeft does not return -1, so the Step below writes the text even when the count equals
    // the previous ad's last one.
    shownSeconds_ = -1;
    onClose_ = std::move(onClose);
    ad_->SetActive(true);
    Step();
}

bool DesktopAdOverlay::showing() const {
    const GameObject* ad = ad_.get();
    return ad && ad->activeSelf();
}

void DesktopAdOverlay::Close() {
    if (!showing()) return;
    const bool finished = SecondsLeft() == 0;
    ad_->SetActive(false);
    // The handler is taken out before it runs, so it is called at most once per Show, and a Show
    // made from inside it keeps its new handler.
    if (const CloseHandler handler = std::exchange(onClose_, {})) handler(finished);
}

void DesktopAdOverlay::SetBanner(bool shown) {
    Build();
    banner_->SetActive(shown);
}

bool DesktopAdOverlay::bannerShown() const {
    const GameObject* banner = banner_.get();
    return banner && banner->activeSelf();
}

void DesktopAdOverlay::Step() {
    if (!showing()) return;
    const int left = SecondsLeft();
    // The label is touched only when the whole second changes, however often Step runs.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    countdown_->SetText(left > 0 ? std::to_string(left) + " 秒" : "可关闭");
}

// Rounds up, so a 5 second ad starts at 5 and 0.2 seconds left still counts as 1. A remainder of
// 0.0000005 gives 0 where ceil alone would give 1, and a time past the end gives 0 too.
int DesktopAdOverlay::SecondsLeft() const {
    // A microsecond of slack, so frame times summed in floating point end the count on time.
    const double left = endsAt_ - Time::realtimeSinceStartup();
    return left > 1e-6 ? static_cast<int>(std::ceil(left)) : 0;
}

}  // namespace engine

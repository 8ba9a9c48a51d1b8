/*
 * Runs two tweens of equal length on one label, a scale and a rise; the end of the scale tween
 * hides it.
 */
#include "ui/framework/ArrowUpTweenWithText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(ArrowUpTweenWithText, engine::Component);

void ArrowUpTweenWithText::Awake() {
    engine::Transform* child = transform().Find("expText");
    // Without the child or its text the label still animates, only the number is not written.
    expText = child ? child->GetComponent<engine::Text>() : nullptr;
}

void ArrowUpTweenWithText::StartTween(int32_t num) {
    // Shown first: a label that was hidden wakes and finds its text.
    gameObject().SetActive(true);
    if (expText) expText->SetText("+" + std::to_string(num));
    // The callback holds a checked reference, since the label may be destroyed before the tween
    // ends.
    engine::Tween::Scale(transform(), engine::Vector3::one, kSeconds)
        .OnComplete([label = engine::Ref<engine::GameObject>(&gameObject())] {
            if (label) label->SetActive(false);
        });
    engine::Tween::LocalMoveY(transform(), kRiseHeight, kSeconds);
}

// Settings for a whole subtree: an alpha that multiplies every graphic below, whether the
// controls below can be used, and whether its graphics catch pointer input. Nested groups
// combine (alphas multiply, flags must all allow) unless a group ignores the groups above it.
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
    QV_TYPE(CanvasGroup)

public:
    static void DescribeFields(FieldSet<CanvasGroup>& f);

    float alpha() const { return alpha_; }
    void SetAlpha(float value) {
        SetLayoutField(alpha_, value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
    }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { SetLayoutField(interactable_, value); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { SetLayoutField(blocksRaycasts_, value); }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { SetLayoutField(ignoreParentGroups_, value); }

    void AttachTo(CanvasNode& node) override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

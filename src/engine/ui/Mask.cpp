/*
 * Exposes the flag for showing a mask's own graphic, and marks the structure dirty only when its
 * value changes.
 */
#include "engine/ui/Mask.h"

namespace engine {

QV_REGISTER_TYPE(Mask, Clipper);
QV_TEMPLATE_FIELDS(Mask);

void Mask::DescribeFields(FieldSet<Mask>& f) {
    f("showMaskGraphic", &Mask::showMaskGraphic_);
}

void Mask::SetShowMaskGraphic(bool value) {
    if (showMaskGraphic_ == value) return;
    showMaskGraphic_ = value;
    MarkStructureDirty();
}

}  // namespace engine

// A mask shaped by its object's rectangle; its own graphic shows only with showMaskGraphic.
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/ui/Clipper.h"

namespace engine {

class Mask : public Clipper {
    QV_TYPE(Mask)

public:
    static void DescribeFields(FieldSet<Mask>& f);

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value);
    bool showsOwnGraphic() const override { return showMaskGraphic_; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine

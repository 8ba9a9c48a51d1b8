// ShowModelWindow: a viewer opened with two values, a name and a model name, which it keeps as
// text; everything else is the base window's.
#pragma once

#include <string>

#include "ui/framework/BaseWindow.h"

class ShowModelWindow final : public BaseWindow {
    QV_TYPE(ShowModelWindow)

public:
    ShowModelWindow();

    // Takes two values, each text, a number or a bool.
    void Awake(const WindowArgs& args) override;

    const std::string& GetName() const { return name; }
    const std::string& GetModelName() const { return modelName; }

private:
    std::string name;
    std::string modelName;
};

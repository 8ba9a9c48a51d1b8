// WindowRegistry: which class stands for each WindowName. Every concrete window registers its
// factory once, in its source file:
//
//   QV_REGISTER_WINDOW(ConfirmWindow, WindowName::ConfirmWindow);
//
// WindowManager creates one instance of each registered window when it is made.
#pragma once

#include <functional>
#include <memory>

#include "ui/framework/WindowName.h"

class BaseWindow;

class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<BaseWindow>()>;

    // Sets the factory of `name` and returns the one it replaces (empty when none).
    static Factory Register(WindowName name, Factory factory);
    // A new window for `name`, or null when no class is registered for it.
    static std::unique_ptr<BaseWindow> Create(WindowName name);

    struct Registrar {
        Registrar(WindowName name, Factory factory) { Register(name, std::move(factory)); }
    };
};

#define QV_REGISTER_WINDOW(Class, Name)                                  \
    static const ::WindowRegistry::Registrar qvWindowRegistrar_##Class { \
        Name, [] { return std::unique_ptr<::BaseWindow>(new Class()); }  \
    }

// The CallBack family of event-centre listeners: CallBack<> (no argument) up to
// CallBack<T, W, X, Y, Z>. They are engine callbacks, so a listener is found again by identity
// (its object and member function, or its token) when it is removed.
#pragma once

#include "engine/core/Callback.h"

template <class... Args>
using CallBack = engine::Callback<Args...>;

// LazyPass: a render pass whose programs are built when it is first drawn with, not when the
// display opens: compiling shaders is a large part of start-up on a software rasteriser, and the
// first frames (the loading screen) draw no 3D at all.
#pragma once

#include <string>

#include "engine/log/Log.h"

namespace engine {

template <typename Pass>
class LazyPass {
public:
    // `name` names the pass in the error logged when its programs do not build.
    explicit LazyPass(const char* name) : name_(name) {}

    // The built pass; null when its programs do not build (logged once; nothing is drawn).
    Pass* Get() {
        if (state_ == State::Unbuilt) {
            std::string error;
            state_ = pass_.Init(error) ? State::Ready : State::Failed;
            if (state_ == State::Failed) Log::Error(std::string(name_) + ": " + error);
        }
        return state_ == State::Ready ? &pass_ : nullptr;
    }

private:
    enum class State { Unbuilt, Ready, Failed };

    const char* name_;
    Pass pass_;
    State state_ = State::Unbuilt;
};

}  // namespace engine

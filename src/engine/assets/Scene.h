// Scenes: a template loaded as a scene's content. Unlike an instance, the root keeps the
// name written in the template, as an object placed in the scene by hand would. A scene of
// several root objects is written as a root named "Scene" holding them: they become roots of
// their own where they stand, and the holder is removed. They wake one after another in their
// order, so an object that looks up another root when it wakes comes after it.
#pragma once

#include <string_view>

namespace engine {

class GameObject;

// The name of the root that holds the root objects of a scene.
inline constexpr std::string_view kSceneHolderName = "Scene";

// Instantiates the template at `path` (under the resources root) as scene content; returns its
// (first) root object, null when the template does not exist or holds nothing.
GameObject* LoadScene(std::string_view path);

}  // namespace engine

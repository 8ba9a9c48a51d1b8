// Scenes: a template loaded as a scene's content. Unlike an instance, the root keeps the
// name written in the template, as an object placed in the scene by hand would.
#pragma once

#include <string_view>

namespace engine {

class GameObject;

// Instantiates the template at `path` (under the resources root) as scene content; null when it
// does not exist.
GameObject* LoadScene(std::string_view path);

}  // namespace engine

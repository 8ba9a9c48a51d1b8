// Resources by path: assets under Application::resourcesPath(), loaded by a loader registered
// for their C++ type (which also adds the file extension: a template "UI/Win" is "UI/Win.json")
// and kept in a cache, so each file is loaded once while it is in use; UnloadUnused drops what
// nothing else holds (between levels), so a long run does not keep every level it has seen. A
// path is data: absolute paths and ".." parts are rejected. A missing resource loads as empty and
// is not logged; the caller decides.
//
// Another module makes a type loadable with one line in its source file:
//   static const engine::ResourceLoaderRegistrar<Sprite> spriteLoader(".png", &Sprite::LoadFile);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class GameObject;
class Transform;

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    // The resource of type T at `path` (without extension), or null when there is none.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
    }
    // Whether Load<T>(path) finds a file (or a cached resource), without loading it.
    template <class T>
    static bool Exists(std::string_view path) {
        return ExistsAny(typeid(T), path);
    }
    // Makes T loadable from files ending in `extension`; replaces an earlier loader of T.
    template <class T>
    static void RegisterLoader(std::string extension, Loader<T> load) {
        RegisterAny(typeid(T), std::move(extension),
                    [load = std::move(load)](const std::filesystem::path& file) {
                        return std::shared_ptr<void>(load(file));
                    });
    }

    // Instantiates the template at `path` under `parent`; null, and nothing logged, when the
    // template is missing.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Drops every cached resource that only the cache holds; returns how many went. A later Load
    // reads the file again.
    static size_t UnloadUnused();

    // True for a non-empty relative path without ".." parts.
    static bool IsSafePath(std::string_view path);

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
    static bool ExistsAny(std::type_index type, std::string_view path);
    static void RegisterAny(std::type_index type, std::string extension, AnyLoader load);
};

template <class T>
struct ResourceLoaderRegistrar {
    ResourceLoaderRegistrar(std::string extension, Resources::Loader<T> load) {
        Resources::RegisterLoader<T>(std::move(extension), std::move(load));
    }
};

}  // namespace engine

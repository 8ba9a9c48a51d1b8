#include "engine/assets/Resources.h"

#include <optional>
#include <unordered_map>

#include "engine/app/Application.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// With is_transparent here and std::equal_to<>, the cache can be searched by string_view without
// building a string. This needs equal text to hash equally, which the standard guarantees for
// string and string_view.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

struct LoaderEntry {
    std::string extension;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> load;
    // Loaded resources by path, until UnloadUnused finds them held by nothing else.
    std::unordered_map<std::string, std::shared_ptr<void>, PathHash, std::equal_to<>> cache;
};

struct Registry {
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    // The resources folder the caches were filled from; they are dropped when it changes.
    std::filesystem::path root;
};

// A static inside the function is created on first use, so registrars that run during static
// initialization in other source files find it ready.
Registry& State() {
    static Registry registry;
    return registry;
}

// Call this before touching a cache, since it is what drops entries of a previous resources
// folder. The returned pointer stays valid when other loaders are registered, because
// unordered_map does not move its elements.
LoaderEntry* FindLoader(std::type_index type) {
    Registry& registry = State();
    const std::filesystem::path& root = Application::resourcesPath();
    if (root.native() != registry.root.native()) {
        for (auto& [key, entry] : registry.loaders) entry.cache.clear();
        registry.root = root;
    }
    const auto it = registry.loaders.find(type);
    return it == registry.loaders.end() ? nullptr : &it->second;
}

// The file a resource path names, or nothing when the path is unusable or the file is missing.
std::optional<std::filesystem::path> FileOf(const LoaderEntry& entry, std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (!Resources::IsSafePath(path)) {
        Log::Error("Resources: the path '" + std::string(path) +
                   "' is not a relative path inside the resources folder");
        return std::nullopt;
    }
    // The extension is appended as text, so a dot in the name survives: "UI/Win.v2" with ".json"
    // becomes "UI/Win.v2.json".
    std::filesystem::path file =
        Application::resourcesPath() / (std::string(path) + entry.extension);
    // With an error code, a failed file query counts as a missing file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

}  // namespace

size_t Resources::UnloadUnused() {
    size_t dropped = 0;
    for (auto& [type, entry] : State().loaders) {
        dropped += std::erase_if(entry.cache,
                                 [](const auto& cached) { return cached.second.use_count() == 1; });
    }
    return dropped;
}

// Compares whole parts between slashes: "UI/../Win" fails at its second part, while "UI/a..b"
// passes.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return true;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
    LoaderEntry* entry = FindLoader(type);
    if (!entry) {
        Log::Error("Resources: no loader is registered for the type " + std::string(type.name()));
        return nullptr;
    }
    // The cache can be searched before the path is checked, because only paths that passed FileOf
    // are ever stored.
    if (const auto it = entry->cache.find(path); it != entry->cache.end()) return it->second;
    const std::optional<std::filesystem::path> file = FileOf(*entry, path);
    if (!file) return nullptr;
    std::shared_ptr<void> loaded = entry->load(*file);
    // A null result is not stored, so a file that failed to load is tried again on the next call.
    if (loaded) entry->cache.emplace(std::string(path), loaded);
    return loaded;
}

bool Resources::ExistsAny(std::type_index type, std::string_view path) {
    const LoaderEntry* entry = FindLoader(type);
    if (!entry) return false;
    return entry->cache.contains(path) || FileOf(*entry, path).has_value();
}

// Assigning a new entry also discards the cache of the earlier loader; resources still held
// elsewhere live on.
void Resources::RegisterAny(std::type_index type, std::string extension, AnyLoader load) {
    State().loaders[type] = LoaderEntry{std::move(extension), std::move(load), {}};
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    // Holds the template while it is being instantiated. The call below needs engine:: because
    // this method's own name hides the free function.
    const std::shared_ptr<Template> found = Load<Template>(path);
    return found ? &engine::Instantiate(*found, parent) : nullptr;
}

}  // namespace engine

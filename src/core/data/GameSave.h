// GameSave: the saved game. The registered objects (at run time only the PlayerCtr instance) are
// written as one MS-NRBF graph rooted in GameSave+SaveData to "gamesave.save" in the data
// directory, every 3 seconds of game time by the autosave on "SaveSystem", and read back once at
// start-up: the saved values are copied into the registered objects, so that objects other code
// already refers to stay the same.
//
// Nothing the player earned is lost on the way: a save replaces the file atomically (a crash or a
// kill leaves the previous or the new save), a failed write keeps the previous file and is retried
// by the next autosave, and a file that cannot be used is kept aside under a damaged-file name
// before a new game starts, so the next autosave never overwrites it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serial/AnyObject.h"
#include "engine/serial/List.h"
#include "engine/serial/Reflection.h"

class GameSave {
public:
    using NoParamsCallback = engine::Callback<>;

    // The root record of the file: the registered objects in registration order.
    class SaveData {
    public:
        engine::serial::List<engine::serial::AnyObject> _saveList;
        std::string _version;  // always empty, never compared
    };

    // The autosave: saves at once when it first runs, then every delayTime seconds of game time.
    class AutoSaveSystem;

    static constexpr std::string_view kFileName = "gamesave.save";

    // Stores both callbacks and starts an empty list of registered objects.
    static void Init(NoParamsCallback finishCallBack, NoParamsCallback initNewPlayerCallback);
    // Registers an object whose fields are saved and loaded. Loading copies the saved object into
    // it by assignment; a class with `std::string LoadProblem() const` can refuse a saved object
    // it cannot use (the file is then treated as damaged).
    template <engine::serial::ReflectedClass T>
    static void RegisterData(T& data);
    // Loads and merges the save, or keeps an unusable file aside and takes the new-user path;
    // then runs the finish callback and starts the autosave.
    static void LoadUserData();
    // Copies the loaded objects into the registered ones.
    static void SetUserData();
    // The first loaded object whose class is exactly `type`, or empty.
    static engine::serial::AnyObject GetDataInstanceByType(const engine::serial::ClassInfo& type);
    static void InitNewUserData();
    // Writes the registered objects; false (the previous file kept) when that failed.
    static bool SaveGame();
    static void InitAutoSaveSystem();

    static std::filesystem::path SavePath();
    // The graph read at start-up, if one was loaded.
    static const std::shared_ptr<SaveData>& loadData() { return _loadData; }

private:
    struct Registered {
        std::function<void(const engine::serial::AnyObject& saved)> merge;
        std::function<std::string(const engine::serial::AnyObject& saved)> problem;
    };

    // Reads and checks a saved graph; the reason it cannot be used, or empty once merged.
    static std::string LoadBytes(std::span<const uint8_t> bytes);
    static std::string CheckLoaded();
    static void KeepDamaged(const std::filesystem::path& path, const std::string& reason);
    static void Reset();

    static inline NoParamsCallback _loadFinishCallBack;
    static inline NoParamsCallback _initNewPlayerCallback;
    static inline SaveData _saveData;
    static inline std::shared_ptr<SaveData> _loadData;
    static inline engine::Ref<engine::GameObject> autoSaveInstance;
    static inline std::vector<Registered> registered_;
    // A damaged file that could not be moved aside blocks every save of the run.
    static inline bool saveBlocked_ = false;
    // Nothing is saved before the saved game has been read: a save then would replace the
    // player's progress with an empty graph.
    static inline bool loadDone_ = false;
    // The last save failed (its reason is logged once until a save succeeds again).
    static inline bool saveFailing_ = false;
    static const bool resetRegistered_;
};
QV_SERIAL_CLASS(GameSave::SaveData, "GameSave+SaveData", _saveList, _version);

class GameSave::AutoSaveSystem final : public engine::Component {
    QV_TYPE(AutoSaveSystem)

public:
    float delayTime = 3;

    void Start() override;

private:
    engine::Task AutoSave();
};

template <engine::serial::ReflectedClass T>
void GameSave::RegisterData(T& data) {
    // The registered object is not owned: the list only names it.
    _saveData._saveList.emplace_back(std::shared_ptr<T>(std::shared_ptr<T>(), &data));
    Registered entry;
    entry.merge = [&data](const engine::serial::AnyObject& saved) { data = *saved.As<T>(); };
    if constexpr (requires(const T& t) {
                      { t.LoadProblem() } -> std::convertible_to<std::string>;
                  }) {
        entry.problem = [](const engine::serial::AnyObject& saved) {
            return saved.As<T>()->LoadProblem();
        };
    }
    registered_.push_back(std::move(entry));
}

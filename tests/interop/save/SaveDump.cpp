// save_dump: our side of the save-file peer check against the reference serialiser, and the
// save inspector of the kill test.
//
//   save_dump write <game.bin> <dir>        the game writes a save with every field in use to
//                                           <dir>/gamesave.save (GameSave::SaveGame)
//   save_dump dump <file> <dump.txt>        our reader reads a save file and writes its dump
//   save_dump load <game.bin> <dir> <dump.txt>
//                                           the game loads <dir>/gamesave.save as at start-up
//                                           (GameSave::LoadUserData) and dumps what it holds then;
//                                           fails when the game finds the file unusable
//
// The dump has one line per value, "path = value", in the order of the fields: integers in
// decimal, floats as their IEEE-754 bits ("0x42c80000"), booleans as true/false, texts quoted
// (\\ \" \n \r \t and \u00XX escapes), arrays of numbers in brackets; lists and dictionaries give
// their ".Count" and then their elements ("[2]", "[2].Key", "[2].Value"); an object gives
// "ClassName #n" the first time and "-> #n" when it is met again, so shared objects show.
// SavePeer.cs writes the same dump from the reference serialiser and builds a graph from one.
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "../DumpText.h"
#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/GameSave.h"
#include "core/data/L.h"
#include "core/data/LanguageConfigModel.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/serial/Serialization.h"

namespace {

namespace serial = engine::serial;

std::string Number(const void* value, serial::PrimitiveType type) {
    switch (type) {
        case serial::PrimitiveType::Boolean:
            return *static_cast<const bool*>(value) ? "true" : "false";
        case serial::PrimitiveType::Int32:
            return std::to_string(*static_cast<const int32_t*>(value));
        case serial::PrimitiveType::Int64:
            return std::to_string(*static_cast<const int64_t*>(value));
        case serial::PrimitiveType::Single: {
            char text[16];
            std::snprintf(text, sizeof text, "0x%08x",
                          std::bit_cast<uint32_t>(*static_cast<const float*>(value)));
            return text;
        }
        default:
            return "unsupported " + std::string(serial::PrimitiveName(type));
    }
}

class Dumper {
public:
    std::string Dump(const GameSave::SaveData& data) {
        Object(serial::ClassOf<GameSave::SaveData>(), &data, "");
        return out_;
    }

private:
    void Line(const std::string& path, const std::string& value) {
        out_ += path + " = " + value + "\n";
    }

    void Object(const serial::ClassInfo& type, const void* object, const std::string& path) {
        for (const serial::FieldInfo& field : type.fields()) {
            const std::string name(field.name);
            Value(field.type(), field.cget(object), path.empty() ? name : path + "." + name);
        }
    }

    void Reference(const serial::ClassInfo* type, const void* target, const std::string& path) {
        if (!target) return Line(path, "null");
        const auto [it, fresh] = ids_.try_emplace(target, static_cast<int>(ids_.size()) + 1);
        if (!fresh) return Line(path, "-> #" + std::to_string(it->second));
        Line(path, std::string(type->name()) + " #" + std::to_string(it->second));
        Object(*type, target, path);
    }

    void Value(const serial::TypeOps& type, const void* value, const std::string& path) {
        switch (type.kind) {
            case serial::FieldKind::Primitive:
            case serial::FieldKind::Enum:
                return Line(path, Number(value, type.primitive));
            case serial::FieldKind::String:
                return Line(path, interop::Quoted(*static_cast<const std::string*>(value)));
            case serial::FieldKind::PrimitiveArray: {
                std::string items = "[";
                for (size_t i = 0; i < type.size(value); ++i) {
                    items += (i ? " " : "") + Number(type.at(value, i), type.primitive);
                }
                return Line(path, items + "]");
            }
            case serial::FieldKind::ClassRef:
                return Reference(&type.classInfo(), type.target(value), path);
            case serial::FieldKind::Object: {
                const auto& any = *static_cast<const serial::AnyObject*>(value);
                return Reference(any.type(), any.get(), path);
            }
            case serial::FieldKind::List:
                Line(path + ".Count", std::to_string(type.size(value)));
                for (size_t i = 0; i < type.size(value); ++i) {
                    Value(*type.element, type.at(value, i), path + "[" + std::to_string(i) + "]");
                }
                return;
            case serial::FieldKind::Dictionary:
                Line(path + ".Count", std::to_string(type.size(value)));
                for (size_t i = 0; i < type.size(value); ++i) {
                    const std::string entry = path + "[" + std::to_string(i) + "]";
                    Value(*type.element, type.keyAt(value, i), entry + ".Key");
                    Value(*type.value, type.valueAt(value, i), entry + ".Value");
                }
                return;
            case serial::FieldKind::StringArray:
            case serial::FieldKind::ClassArray:
                return Line(path, "unsupported " + type.fullName);
        }
    }

    std::string out_;
    std::unordered_map<const void*, int> ids_;
};

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The configuration as start-up holds it: the tables, their texts and buffs.
bool LoadConfiguration(const std::string& gameBin) {
    auto data = serial::Deserialize<ConfigData>(ReadFile(gameBin));
    if (!data) {
        std::fprintf(stderr, "save_dump: %s: %s\n", gameBin.c_str(),
                     data.error().Describe().c_str());
        return false;
    }
    ConfigReader::configData = data.value();
    const auto& language = data.value()->Table_Language;
    for (size_t i = 0; i < language.size(); ++i) {
        LanguageConfigModel::Instance().Add(language[i], i + 1 == language.size());
    }
    const auto& buffs = data.value()->Table_Buff;
    for (size_t i = 0; i < buffs.size(); ++i) {
        BuffConfigModel::Instance().Add(buffs[i], i + 1 == buffs.size());
    }
    return true;
}

// A saved field by name, for values no game operation sets (a name, negative volumes). A name the
// class lacks is a mistake in this tool.
template <class T, class C>
T& Field(C& object, std::string_view name) {
    const serial::FieldInfo* field = serial::ClassOf<C>().FindField(name);
    if (!field) {
        std::fprintf(stderr, "save_dump: no saved field %.*s\n", static_cast<int>(name.size()),
                     name.data());
        std::exit(2);
    }
    return *static_cast<T*>(field->get(&object));
}

// A player with every saved field away from its new-player value: currencies, perks, chips,
// three chests (one opening, so shared), premium watches, lucky stamps, marks with Chinese names,
// a battle run with buffs, squad, trial and ad-trial soldiers, settings and counters.
void PlayEverything() {
    PlayerCtr::Instance().Init();
    L::Init();
    SoldierCtr::Instance().Init();
    PlayerModel& p = *PlayerCtr::Instance().GetCurPlayerInfo();
    Field<std::string>(p, "name") = "玩家 \"一号\"\t";
    p.AddRes(ResourcesType::Gold, 123456);
    p.AddRes(ResourcesType::Diamond, 78);
    p.RefreshPerkList(0);
    p.RefreshPerkList(3);
    p.RefreshPerkList(3);
    p.AquireItems(ItemModel(6003, 17));
    p.AquireItems(ItemModel(6010, 2));
    p.UpgradeSoldierLvl(1002);
    for (int32_t type : {1, 0, 1}) p.AddChestInfo(type);
    p.BeginOpenChest(2);
    p.AddChestInstOpenWay(p.GetChestInfoByIndex(0));
    p.AddPremiumSoldierWatchCount(1011);
    p.GetCurLvlLuckyTgtStamp(1004, 7);
    p.RefreshEventSend("LoadingStart");
    p.RefreshEventSend("第一次战斗");
    p.EventSendBefore("LoadingFinish");
    for (int win = 0; win < 6; ++win) p.RefreshCurLvl();
    p.RefreshBattleBuffList(8, false);
    p.RefreshBattleBuffList(16, false);
    p.RefreshBattleBuffList(18, false);
    p.RefreshBattleSquadList(1004);
    p.RefreshBattleSquadList(1011);
    p.RefreshCurUsingTestPreSoldierId(true, 1011);
    p.GetCurBattleTestAdSoldier(1);
    p.RefreshBattleHp(-37.25f, false);
    p.RefreshKillNum(41);
    p.RefreshBattleGold(950);
    p.RefreshMusic(0);
    p.RefreshSound(-5);
    p.HasGuanZhu();
    p.RefreCurDayFloatRwdTimes();
    p.RefreshCurSingleResultWatchAdCount();
    Field<serial::List<int32_t>>(p, "possessOutfit") = {3, -7};
}

// The registered objects as the game saves them.
GameSave::SaveData LiveSave() {
    GameSave::SaveData data;
    data._saveList.emplace_back(
        std::shared_ptr<PlayerCtr>(std::shared_ptr<PlayerCtr>(), &PlayerCtr::Instance()));
    return data;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: save_dump write <game.bin> <dir> | dump <file> <dump.txt> |\n"
                 "       load <game.bin> <dir> <dump.txt>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (args[0] == "dump" && args.size() == 3) {
        auto data = serial::Deserialize<GameSave::SaveData>(ReadFile(args[1]));
        if (!data) {
            std::fprintf(stderr, "save_dump: %s: %s\n", args[1].c_str(),
                         data.error().Describe().c_str());
            return 1;
        }
        return WriteText(args[2], Dumper().Dump(*data.value())) ? 0 : 1;
    }
    const bool write = args[0] == "write" && args.size() == 3;
    const bool load = args[0] == "load" && args.size() == 4;
    if (!write && !load) return Usage();

    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Application::SetPaths(args[2], args[2], args[2]);
    engine::Clock::SetSource([] { return int64_t{1700000000} * 1000; });
    engine::Random::SetSeed(4);
    engine::Engine engine;
    if (!LoadConfiguration(args[1])) return 1;
    GameSave::Init({}, {});
    GameSave::RegisterData(PlayerCtr::Instance());
    if (write) {
        GameSave::LoadUserData();  // an empty directory: the new-user path
        PlayEverything();
        return GameSave::SaveGame() ? 0 : 1;
    }
    bool unusable = false;
    const int listener = engine::Log::AddListener([&unusable](const engine::LogEntry& entry) {
        unusable = unusable || entry.message.find("cannot be used") != std::string::npos;
    });
    GameSave::LoadUserData();
    engine::Log::RemoveListener(listener);
    if (unusable || !GameSave::loadData()) return 1;
    return WriteText(args[3], Dumper().Dump(LiveSave())) ? 0 : 1;
}

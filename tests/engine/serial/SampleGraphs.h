// Sample classes with every kind of field the data files use, and the graphs the reference files
// of data/ hold (built by tests/interop/SerialReference.cs in the same way). Shared by the serial
// tests and the reader's fuzz target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Reflection.h"

namespace serial_sample {

using engine::serial::AnyObject;
using engine::serial::Dictionary;
using engine::serial::List;

// Off is zero and the default of the Mode fields below, so the samples use On and Auto to show
// that a value was really read.
enum class Mode : int32_t { Off = 0, On = 1, Auto = 2 };
QV_SERIAL_ENUM(Mode, "SampleMode");

struct Leaf {
    int32_t id = 0;
    std::string label;
};
QV_SERIAL_CLASS(Leaf, "SampleLeaf", id, label);

struct Kinds {
    bool flag = false;
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f32 = 0;
    double f64 = 0;
    std::string text;
    // These three cover both stored forms of an enumeration: modeInt is bound plainly, while the
    // other two are bound with EnumRecord below. Having two of the record form puts two different
    // values of it, On and Auto, in one stream.
    Mode modeInt = Mode::Off;
    Mode modeRecord = Mode::Off;
    Mode modeRecord2 = Mode::Off;
    std::vector<int32_t> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    // Holds 307 entries in kinds.bin, most of them null, so null runs of several lengths occur.
    // The entries that are set share their Leaf objects with first, leafList, leafById and
    // objects.
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::shared_ptr<Leaf> first;
    std::shared_ptr<Leaf> none;
    AnyObject any;
    List<int32_t> intList;
    List<int32_t> emptyList;
    List<int32_t> emptyList2;
    List<std::string> textList;
    List<std::shared_ptr<Leaf>> leafList;
    List<AnyObject> objects;
    Dictionary<int32_t, int32_t> counts;
    Dictionary<int32_t, int32_t> emptyCounts;
    Dictionary<std::string, bool> marks;
    Dictionary<int32_t, std::shared_ptr<Leaf>> leafById;
    // The inner values must stay 64-bit: the sample stores 123456789012 under keys 1001 and 5, far
    // beyond the range of int32_t.
    Dictionary<int32_t, Dictionary<int32_t, int64_t>> nested;
    Dictionary<int64_t, List<int32_t>> lists;
};
// The interop test compares the written bytes with kinds.bin, so a member added, dropped or
// retyped here needs a new reference file as well.
QV_SERIAL_CLASS(Kinds, "SampleKinds", flag, i8, u8, i16, u16, i32, u32, i64, u64, f32, f64, text,
                modeInt, (modeRecord, EnumRecord), (modeRecord2, EnumRecord), ints, floats, texts,
                leaves, first, none, any, intList, emptyList, emptyList2, textList, leafList,
                objects, counts, emptyCounts, marks, leafById, nested, lists);

struct Row {
    int32_t id = 0;
    float rate = 0;
    std::vector<int32_t> counts;
    std::vector<float> factors;
    int32_t name = 0;
};
QV_SERIAL_CLASS(Row, "SampleRow", id, rate, counts, factors, name);

struct Text {
    int32_t id = 0;
    std::string simpChinese;
    std::string english;
};
QV_SERIAL_CLASS(Text, "SampleText", id, simpChinese, english);

struct Config {
    std::vector<std::shared_ptr<Row>> rows;
    std::vector<std::shared_ptr<Text>> texts;
    std::vector<std::shared_ptr<Row>> empty;
};
QV_SERIAL_CLASS(Config, "SampleConfig", rows, texts, empty);

struct Chest {
    int64_t tgtTime = 0;
    int32_t type = 0;
    int32_t chapter = 0;
    bool beginOpen = false;
    int32_t pos = 0;
    // A shared pointer rather than a value, because two chests in save.bin hold the same Row and
    // must still share it after reading.
    std::shared_ptr<Row> curCV;
};
QV_SERIAL_CLASS(Chest, "SampleChest", tgtTime, type, chapter, beginOpen, pos, curCV);

struct Model {
    int32_t musicVolume = 0;
    Mode curLanguage = Mode::Off;
    std::string name;
    int32_t gold = 0;
    float hp = 0;
    List<int32_t> perk;
    Dictionary<int32_t, int32_t> items;
    List<std::shared_ptr<Chest>> rwdChests;
    std::vector<int32_t> rwdInstOpenWay;
    // In save.bin this is the second element of rwdChests itself, not a copy of it.
    std::shared_ptr<Chest> curOpenChest;
    int64_t curOnlineStamp = 0;
    bool hasGuanZhu = false;
    Dictionary<int32_t, Dictionary<int32_t, int64_t>> luckyUpgradeCD;
    List<int32_t> possessOutfit;
    Dictionary<std::string, bool> eventRec;
};
// Optional lets a record without eventRec be read, leaving the dictionary at its default. A
// missing member without that mark is an error.
QV_SERIAL_CLASS(Model, "SampleModel", musicVolume, curLanguage, name, gold, hp, perk, items,
                rwdChests, rwdInstOpenWay, curOpenChest, curOnlineStamp, hasGuanZhu, luckyUpgradeCD,
                possessOutfit, (eventRec, Optional));

struct Controller {
    Dictionary<int32_t, std::shared_ptr<Model>> playerInfoDic;
    int32_t curId = 0;
    int32_t maxPlayerCount = 0;
    int32_t curStage = 0;
};
QV_SERIAL_CLASS(Controller, "SampleController", playerInfoDic, curId, maxPlayerCount, curStage);

struct Save {
    struct Data {
        // The elements have no fixed class, so a caller asks for the expected one with As. The
        // single element in save.bin is a Controller.
        List<AnyObject> _saveList;
        std::string _version;
    };
};
// .NET joins the name of a nested class to that of its outer class with a plus sign.
QV_SERIAL_CLASS(Save::Data, "SampleSave+Data", _saveList, _version);

// The graphs of data/kinds.bin, data/config.bin and data/save.bin.
std::shared_ptr<Kinds> MakeKinds();
// The builders must match their files down to which pointers are shared, since a shared object is
// stored once and referred to afterwards.
std::shared_ptr<Config> MakeConfig();
std::shared_ptr<Save::Data> MakeSave();

// The directory of the reference files and a file's bytes.
std::filesystem::path DataDirectory();
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace serial_sample

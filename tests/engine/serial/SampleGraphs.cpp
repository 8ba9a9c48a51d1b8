/*
 * Builds three fixed object graphs in memory and gives the serialization tests access to their
 * data folder. Every Make function returns a new graph, but inside one graph several fields hold
 * the same shared pointer, so identity is part of the sample as well as the values. The graphs
 * also contain nulls, empty containers, repeated strings and numbers near the limits of their
 * types. Changing a value or the order of insertions changes what the tests compare against.
 */
#include "SampleGraphs.h"

#include <fstream>
#include <iterator>

namespace serial_sample {
namespace {

std::shared_ptr<Leaf> MakeLeaf(int32_t id, std::string label) {
    auto leaf = std::make_shared<Leaf>();
    leaf->id = id;
    leaf->label = std::move(label);
    return leaf;
}

std::shared_ptr<Row> MakeRow(int32_t id, float rate, std::vector<int32_t> counts,
                             std::vector<float> factors, int32_t name) {
    auto row = std::make_shared<Row>();
    row->id = id;
    row->rate = rate;
    row->counts = std::move(counts);
    row->factors = std::move(factors);
    row->name = name;
    return row;
}

std::shared_ptr<Text> MakeText(int32_t id, std::string simpChinese, std::string english) {
    auto text = std::make_shared<Text>();
    text->id = id;
    text->simpChinese = std::move(simpChinese);
    text->english = std::move(english);
    return text;
}

}  // namespace

std::shared_ptr<Kinds> MakeKinds() {
    // The first and third leaves have equal labels but are separate objects; equal text must not
    // be taken for a shared object.
    auto a = MakeLeaf(1, "alpha");
    auto b = MakeLeaf(2, "beta");
    auto c = MakeLeaf(3, "alpha");
    auto k = std::make_shared<Kinds>();
    k->flag = true;
    k->i8 = -8;
    k->u8 = 200;
    k->i16 = -1600;
    k->u16 = 60000;
    k->i32 = -320000;
    // Above 2147483647, so reading it as signed would turn it negative; the 64-bit unsigned value
    // below exceeds its signed range likewise.
    k->u32 = 4000000000u;
    k->i64 = -6400000000000;
    k->u64 = 18000000000000000000ull;
    k->f32 = 1.5f;
    k->f64 = -2.25;
    k->text = "中文 text";
    k->modeInt = Mode::Auto;
    k->modeRecord = Mode::On;
    k->modeRecord2 = Mode::Auto;
    k->ints = {1, -2, 3};
    k->floats = {0.5f, -0.25f};
    k->texts = {"alpha", "", "中文 text"};
    k->leaves = {a, nullptr, nullptr, nullptr, b};
    // Appends 300 nulls to the 5 entries, a run too long for a one-byte count. With the two
    // entries pushed next the list has 307, and the first leaf returns at index 305.
    k->leaves.resize(k->leaves.size() + 300);
    k->leaves.push_back(a);
    k->leaves.push_back(nullptr);
    k->first = b;
    k->any = c;
    k->intList = {7, 8, 9, 10, 11};
    k->textList = {"beta", "gamma"};
    k->leafList = {c, a};
    // The same leaf as in first, leaves and leafById, held here through an untyped wrapper.
    k->objects = {AnyObject(b)};
    k->counts.insert(5, 50);
    k->counts.insert(-1, 10);
    k->counts.insert(3, 30);
    k->counts.insert(4, 40);
    k->marks.insert("gamma", true);
    k->marks.insert("delta", false);
    k->leafById.insert(2, b);
    // A key with a null value, which is not the same as a key that is absent.
    k->leafById.insert(9, nullptr);
    k->nested[1001].insert(3, -1);
    k->nested[1001].insert(5, 123456789012);
    // Indexing alone creates the entry, so 1002 maps to an empty inner map; 78 gets an empty list
    // the same way below.
    k->nested[1002];
    k->lists[77].push_back(1);
    k->lists[78];
    return k;
}

std::shared_ptr<Config> MakeConfig() {
    auto config = std::make_shared<Config>();
    // The last argument is the id of a text: rows 1 and 3 both use 1001. Row 2 has no counts and
    // row 3 no factors, so empty lists occur too.
    config->rows = {MakeRow(1, 1.25f, {10, 20, 30}, {0.5f}, 1001),
                    MakeRow(2, 2.5f, {}, {1.5f, 2.5f}, 1002), MakeRow(3, -0.75f, {7}, {}, 1001)};
    config->texts = {MakeText(1001, "金币", "Gold"), MakeText(1002, "钻石", "Diamond"),
                     MakeText(1003, "金币", "Gold")};
    return config;
}

std::shared_ptr<Save::Data> MakeSave() {
    // One row object, referred to by both chests.
    auto constvar = MakeRow(0, 4.5f, {600, 1800}, {1.5f}, 4);
    auto model = std::make_shared<Model>();
    model->musicVolume = 20;
    model->curLanguage = Mode::On;
    model->name = "NewPlayer";
    model->gold = 1800;
    model->hp = 100.0f;
    model->perk = {0, 0, 0, 0, 0};
    model->items.insert(2001, 3);
    auto first = std::make_shared<Chest>();
    first->chapter = 1;
    first->curCV = constvar;
    auto second = std::make_shared<Chest>();
    second->tgtTime = 1700000000;
    second->type = 1;
    second->chapter = 2;
    second->beginOpen = true;
    second->pos = 1;
    second->curCV = constvar;
    model->rwdChests = {first, second};
    model->rwdInstOpenWay = {-1, 1, -1, -1};
    // The open chest is the second list entry itself, not a copy, so a change through one is seen
    // through the other.
    model->curOpenChest = second;
    model->curOnlineStamp = 1700000123;
    // Two soldiers with levels 3 to 15 give 2 * 13 = 26 entries.
    for (int32_t soldier : {1001, 1002}) {
        for (int32_t level = 3; level <= 15; ++level)
            model->luckyUpgradeCD[soldier].insert(level, -1);
    }
    model->eventRec.insert("first_battle", true);
    auto controller = std::make_shared<Controller>();
    // The key equals curId below, so the current id leads to this model.
    controller->playerInfoDic.insert(1, model);
    controller->curId = 1;
    controller->maxPlayerCount = 1;
    controller->curStage = 1;
    auto data = std::make_shared<Save::Data>();
    data->_saveList.push_back(AnyObject(controller));
    return data;
}

std::filesystem::path DataDirectory() {
    // The folder is found from this source file's path at compile time, so the source tree must
    // still be there when the tests run.
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line-end bytes unchanged. A file that cannot be opened gives an empty
    // vector, not an error, so callers must check for that.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace serial_sample

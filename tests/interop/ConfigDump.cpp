// config_dump: our side of the configuration peer check against the reference serialiser.
//
//   config_dump dump <file.bin> <dump.txt>   reads a ConfigData with our reader and writes its dump
//   config_dump sample <file.bin>            writes a ConfigData of edge values with our writer
//
// The dump has one line per field, "Table_Item[2].itemName = 13020", after one
// "Table_Item.Length = 21" line per table: integers in decimal, floats as their IEEE-754 bits
// ("0x3dcccccd"), arrays in brackets, texts quoted with \\ \" \n \r \t and \u00XX escapes for the
// other control characters. ConfigPeer.cs writes the same dump from the reference serialiser.
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "DumpText.h"
#include "core/data/ConfigData.h"
#include "engine/serial/Serialization.h"

namespace {

namespace serial = engine::serial;

std::string Number(const void* value, serial::PrimitiveType type) {
    if (type == serial::PrimitiveType::Int32)
        return std::to_string(*static_cast<const int32_t*>(value));
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x",
                  std::bit_cast<uint32_t>(*static_cast<const float*>(value)));
    return text;
}

std::string Value(const serial::TypeOps& type, const void* value) {
    switch (type.kind) {
        case serial::FieldKind::Primitive:
            return Number(value, type.primitive);
        case serial::FieldKind::String:
            return interop::Quoted(*static_cast<const std::string*>(value));
        case serial::FieldKind::PrimitiveArray: {
            std::string out = "[";
            for (size_t i = 0; i < type.size(value); ++i) {
                out += (i ? " " : "") + Number(type.at(value, i), type.primitive);
            }
            return out + "]";
        }
        default:
            return "unsupported " + type.fullName;
    }
}

std::string Dump(const ConfigData& data) {
    std::string out;
    for (const serial::FieldInfo& table : serial::ClassOf<ConfigData>().fields()) {
        const serial::TypeOps& arrayType = table.type();
        const serial::TypeOps& rowType = *arrayType.element;
        const void* rows = table.cget(&data);
        const std::string name(table.name);
        out += name + ".Length = " + std::to_string(arrayType.size(rows)) + "\n";
        for (size_t r = 0; r < arrayType.size(rows); ++r) {
            const void* row = rowType.target(arrayType.at(rows, r));
            const std::string prefix = name + "[" + std::to_string(r) + "].";
            if (!row) {
                out += prefix.substr(0, prefix.size() - 1) + " = null\n";
                continue;
            }
            for (const serial::FieldInfo& field : rowType.classInfo().fields()) {
                out += prefix + std::string(field.name) + " = " +
                       Value(field.type(), field.cget(row)) + "\n";
            }
        }
    }
    return out;
}

// Edge values of every column kind: extreme and negative integers, negative zero, subnormal and
// largest floats, empty and long arrays, empty, escaped, long and non-ASCII texts, a text used
// twice, and several rows per class.
ConfigData Sample() {
    ConfigData data;
    const std::vector<std::string> texts = {"",
                                            "立即打开",
                                            "emoji 😀 and 繁體",
                                            "quote \" backslash \\ newline \n tab \t cr \r",
                                            std::string(300, 'x') + "长",
                                            std::string("control \x01\x1f end"),
                                            "立即打开"};
    for (size_t i = 0; i < texts.size(); ++i) {
        auto row = std::make_shared<Table_Language>();
        row->id = static_cast<int32_t>(i);
        row->simpChinese = texts[i];
        row->english = texts[texts.size() - 1 - i];
        data.Table_Language.push_back(row);
    }
    const std::vector<float> floats = {
        -0.0f,  0.0f, 0.1f, -3.5f, FLT_MAX, -FLT_MAX, std::numeric_limits<float>::denorm_min(),
        FLT_MIN};
    for (int32_t i = 0; i < 3; ++i) {
        auto soldier = std::make_shared<Table_Soldier>();
        soldier->id = i == 0 ? INT32_MIN : (i == 1 ? INT32_MAX : -1);
        soldier->atkRange = floats[static_cast<size_t>(i)];
        soldier->atk = i == 0 ? floats : std::vector<float>{};
        soldier->unlockNum = {INT32_MIN, -1, 0, 1, INT32_MAX};
        for (int32_t level = 0; level < 1000 * i; ++level) soldier->lvlupGold.push_back(level);
        data.Table_Soldier.push_back(soldier);
    }
    auto constants = std::make_shared<Table_Constvar>();
    constants->bossBomdRange = std::numeric_limits<float>::denorm_min();
    data.Table_Constvar.push_back(constants);
    data.Table_Buff.push_back(std::make_shared<Table_Buff>());
    return data;
}

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const char* path, const char* bytes, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "dump" && argc == 4) {
        auto data = serial::Deserialize<ConfigData>(ReadFile(argv[2]));
        if (!data) {
            std::fprintf(stderr, "config_dump: %s: %s\n", argv[2], data.error().Describe().c_str());
            return 1;
        }
        const std::string dump = Dump(*data.value());
        return WriteFile(argv[3], dump.data(), dump.size()) ? 0 : 1;
    }
    if (mode == "sample" && argc == 3) {
        const std::vector<uint8_t> bytes = serial::Serialize(Sample());
        return WriteFile(argv[2], reinterpret_cast<const char*>(bytes.data()), bytes.size()) ? 0
                                                                                             : 1;
    }
    std::fprintf(stderr, "usage: config_dump dump <file.bin> <dump.txt> | sample <file.bin>\n");
    return 2;
}

/*
 * Turns two JSON files into the layer names and the collision matrix, with built-in values as the
 * fallback for each file on its own. Names are loaded first, because the matrix file refers to
 * layers by name and ReadMatrix resolves them through LayerMask. ReadDocument deals with missing
 * and malformed files, then ReadLayers or ReadMatrix checks the content and returns a problem
 * text, empty for success. A file with a problem is dropped as a whole, so values read before the
 * bad entry are not kept.
 */
#include "engine/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A settings file as read: its document, or why it could not be parsed.
struct SettingsFile {
    Json doc;
    bool parsed = false;
};

// Null means the file could not be opened. A file that opens but does not parse still gives an
// object, so that ReadDocument can tell missing from malformed and report each at its own level.
std::shared_ptr<SettingsFile> LoadSettingsFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    auto loaded = std::make_shared<SettingsFile>();
    // The last argument turns exceptions off; a syntax error then gives a discarded value, which
    // the next line tests.
    loaded->doc = Json::parse(in, nullptr, false);
    loaded->parsed = !loaded->doc.is_discarded();
    return loaded;
}

// Constructed during static initialisation, it ties ".json" and SettingsFile to the loader above.
const ResourceLoaderRegistrar<SettingsFile> settingsLoader(".json", &LoadSettingsFile);

// Layer numbers, not names. A pair such as {8, 8} keeps the colliders of one layer from touching
// each other.
constexpr std::pair<int, int> kDefaultIgnoredPairs[] = {{0, 0},   {8, 8},   {9, 9},
                                                        {10, 10}, {11, 11}, {8, 11}};

// Reports a problem with one file, once per run.
void ReportOnce(bool& reported, LogLevel level, const std::string& message) {
    if (reported) return;
    // The flag belongs to the file, not to the message: after the first report, a different
    // problem in the same file stays silent too.
    reported = true;
    Log::Write(level, message);
}

// The document of a settings file, or null (reported once) when it is missing or malformed.
const Json* ReadDocument(std::string_view path, std::shared_ptr<SettingsFile>& holder,
                         bool& reported) {
    // The returned pointer leads into this object, so the caller must keep `holder` alive for as
    // long as it uses the document.
    holder = Resources::Load<SettingsFile>(path);
    const std::string name(path);
    if (!holder) {
        ReportOnce(reported, LogLevel::Info,
                   name + ".json is missing; the built-in physics settings are used");
        return nullptr;
    }
    // Valid JSON such as a list or a number is turned away here as well, so the readers can rely
    // on an object at the top.
    if (!holder->parsed || !holder->doc.is_object()) {
        ReportOnce(reported, LogLevel::Error,
                   name + ".json is not a JSON object; the built-in physics settings are used");
        return nullptr;
    }
    return &holder->doc;
}

// Fills `names` from {"layers": [{"number": n, "name": "..."}, ...]}; the first problem, or
// empty.
std::string ReadLayers(const Json& doc, LayerMask::Names& names) {
    const auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) return "\"layers\" is not an array";
    for (const Json& entry : *layers) {
        // In nlohmann::json, find gives end() on a value that is not an object, so the lookups may
        // come before the is_object test.
        const auto number = entry.find("number");
        const auto name = entry.find("name");
        if (!entry.is_object() || number == entry.end() || !number->is_number_integer() ||
            name == entry.end() || !name->is_string()) {
            return "a layer needs an integer \"number\" and a string \"name\"";
        }
        const int n = number->get<int>();
        if (n < 0 || n >= LayerMask::kLayerCount) return "layer number out of range";
        std::string& slot = names[static_cast<size_t>(n)];
        // A slot that holds text was filled by an earlier entry with the same number.
        if (!slot.empty()) return "layer " + std::to_string(n) + " is named twice";
        slot = name->get<std::string>();
    }
    return {};
}

// Clears the pairs of {"ignoredPairs": [["A", "B"], ...]}; the first problem, or empty.
std::string ReadMatrix(const Json& doc, LayerCollisionMatrix& matrix) {
    const auto pairs = doc.find("ignoredPairs");
    if (pairs == doc.end() || !pairs->is_array()) return "\"ignoredPairs\" is not an array";
    for (const Json& pair : *pairs) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            return "a pair is not two layer names";
        }
        // A name that no layer has comes back negative and is caught below, before it could be
        // used as an index in Set.
        const int a = LayerMask::NameToLayer(pair[0].get<std::string>());
        const int b = LayerMask::NameToLayer(pair[1].get<std::string>());
        if (a < 0 || b < 0) return "unknown layer in " + pair.dump();
        matrix.Set(a, b, false);
    }
    return {};
}

void LoadLayerNames() {
    static bool reported = false;
    std::shared_ptr<SettingsFile> holder;
    const Json* doc = ReadDocument(PhysicsSettings::kLayersPath, holder, reported);
    LayerMask::Names names;
    // With no document the problem is empty as well, which is why the test below asks for `doc`
    // too.
    const std::string problem = doc ? ReadLayers(*doc, names) : std::string();
    if (doc && problem.empty()) {
        LayerMask::SetNames(names);
        return;
    }
    if (doc) {
        ReportOnce(reported, LogLevel::Error,
                   std::string(PhysicsSettings::kLayersPath) + ".json: " + problem +
                       "; the built-in layers are used");
    }
    LayerMask::SetNames(LayerMask::DefaultNames());
}

LayerCollisionMatrix LoadMatrix() {
    static bool reported = false;
    std::shared_ptr<SettingsFile> holder;
    const Json* doc = ReadDocument(PhysicsSettings::kPhysicsPath, holder, reported);
    // ReadDocument has already reported the reason.
    if (!doc) return PhysicsSettings::DefaultMatrix();
    LayerCollisionMatrix matrix;
    // Pairs are cleared in `matrix` as they are read; on a problem this partly cleared matrix is
    // discarded for the default one.
    const std::string problem = ReadMatrix(*doc, matrix);
    if (problem.empty()) return matrix;
    ReportOnce(reported, LogLevel::Error,
               std::string(PhysicsSettings::kPhysicsPath) + ".json: " + problem +
                   "; the built-in collision matrix is used");
    return PhysicsSettings::DefaultMatrix();
}

}  // namespace

LayerCollisionMatrix PhysicsSettings::Load() {
    LoadLayerNames();
    return LoadMatrix();
}

LayerCollisionMatrix PhysicsSettings::DefaultMatrix() {
    LayerCollisionMatrix matrix;
    // Starts from a matrix in which all layers touch and clears the listed pairs: afterwards 8 and
    // 8 do not touch, while 8 and 9 still do.
    for (const auto& [a, b] : kDefaultIgnoredPairs) matrix.Set(a, b, false);
    return matrix;
}

}  // namespace engine

// stagegen <config folder> <resources folder>: writes the battle's stage content: the battle
// template Prefabs/BaseMap, the generated grounds Stage/Map{0,1,2}/Ground0N for the map sizes the
// tables offer, the 45 obstacles Stage/Map{0,1,2}/MultiProps{51..65}, the area, shop and
// helicopter objects, the pick-ups Props/Props_<kind> (the coin's faces in Props/Meshes), the chest
// reward window CommonUI/RewardWindow with its two chest models, the hand-made maps the tables
// reach (with their gates and ponds; the tutorial with its own dressing), and their materials under
// Material/Stage; every run writes the same bytes.
#include <array>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "Areas.h"
#include "BaseMap.h"
#include "Ground.h"
#include "Look.h"
#include "Maps.h"
#include "Pickups.h"
#include "Prop.h"
#include "RewardWindowView.h"
#include "StageBook.h"
#include "StageNeeds.h"
#include "TutorialDressing.h"
#include "configc/TableCompiler.h"

namespace {

using stagegen::StageBook;
using stagegen::StageNeeds;

// Hand-made maps carry this many markers more than the most groups a level can draw.
constexpr int kSpareMarkers = 2;
// Hand-made maps of these sizes and up hold the boss.
constexpr int kFirstBossSize = 4;

std::string Ground(int mapSize) {
    return "Ground0" + std::to_string(mapSize);
}

using stagegen::GateEffect;
using stagegen::GatePlan;

// The gate pairs of the hand-made maps by map size (index 0 holds size 1). The maps of the
// lower difficulties offer no weapon gates: their levels need the hero to collect pick-ups.
struct GateChoice {
    GatePlan left;
    GatePlan right;
};
constexpr std::array<GateChoice, stagegen::kMapSizes> kCustomGates = {{
    {{GateEffect::Add, 2, 4}, {GateEffect::Sub, 1, 2}},
    {{GateEffect::Add, 3, 5}, {GateEffect::Mul, 2, 2}},
    {{GateEffect::Random}, {GateEffect::Add, 2, 3}},
    {{GateEffect::Mul, 2, 3}, {GateEffect::Div, 2, 2}},
    {{GateEffect::Random}, {GateEffect::Mul, 2, 2}},
}};
constexpr std::array<GateChoice, stagegen::kHardMapSizes> kHardGates = {{
    {{GateEffect::Weapon, 0, 0, 1003}, {GateEffect::Add, 2, 4}},
    {{GateEffect::Mul, 2, 2}, {GateEffect::Sub, 2, 3}},
    {{GateEffect::Random}, {GateEffect::Weapon, 0, 0, 1005}},
}};

void AddGates(stagegen::CustomMapLayout& layout, const GateChoice& choice) {
    layout.gates = true;
    layout.leftGate = choice.left;
    layout.rightGate = choice.right;
}

void AddGeneratedMaps(StageBook& book, const StageNeeds& needs) {
    for (int look = 0; look < stagegen::kMapLooks; ++look) {
        const std::string folder = "Stage/Map" + std::to_string(look) + "/";
        book.AddTemplate(folder + Ground(1), stagegen::GeneratedMap(look, 1));
        for (int size : needs.fightingSizes) {
            if (size != 1)
                book.AddTemplate(folder + Ground(size), stagegen::GeneratedMap(look, size));
        }
        for (int code = stagegen::kFirstObstacle; code <= stagegen::kLastObstacle; ++code) {
            stagegen::Prop prop;
            stagegen::LookOf(look).obstacle(prop, code);
            const std::string name = "MultiProps" + std::to_string(code);
            book.AddTemplate(folder + name, prop.Obstacle(name));
        }
    }
}

void AddCustomMaps(StageBook& book, const StageNeeds& needs) {
    for (const auto& [size, groups] : needs.customGroups) {
        stagegen::CustomMapLayout layout{
            Ground(size),           0,     size,  groups + kSpareMarkers,
            size >= kFirstBossSize, false, false, static_cast<uint64_t>(100 + size)};
        AddGates(layout, kCustomGates[static_cast<size_t>(size - 1)]);
        book.AddTemplate("Stage/Map0-1/" + layout.name, stagegen::CustomMap(layout));
    }
    stagegen::CustomMapLayout tutorial{"Ground07", 2,     3,    needs.tutorialGroups + 1,
                                       false,      false, true, 207};
    stagegen::Node tutorialMap = stagegen::CustomMap(tutorial);
    const stagegen::Extent extent = stagegen::ExtentOf(tutorial.mapSize);
    tutorialMap.Child(stagegen::TutorialCover(stagegen::LookOf(tutorial.look), extent));
    tutorialMap.Child(stagegen::TutorialYard(extent));
    book.AddTemplate("Stage/Map2-1/Ground07", tutorialMap);
    for (const auto& [difficulty, groups] : needs.hardGroups) {
        for (int size = 1; size <= stagegen::kHardMapSizes; ++size) {
            stagegen::CustomMapLayout layout{Ground(size),
                                             difficulty % stagegen::kMapLooks,
                                             size,
                                             groups + kSpareMarkers,
                                             size == stagegen::kHardMapSizes,
                                             true,
                                             false,
                                             static_cast<uint64_t>(difficulty * 10 + size)};
            AddGates(layout, kHardGates[static_cast<size_t>(size - 1)]);
            book.AddTemplate("Stage/Map" + std::to_string(difficulty) + "/" + layout.name,
                             stagegen::CustomMap(layout));
        }
    }
}

void AddStageObjects(StageBook& book) {
    book.AddTemplate("Prefabs/BaseMap", stagegen::BaseMap());
    book.AddTemplate("Stage/EnemyArea", stagegen::EnemyArea("EnemyArea"));
    book.AddTemplate("Stage/SpawnArea", stagegen::SpawnArea("SpawnArea"));
    book.AddTemplate("Stage/FinishArea", stagegen::FinishArea("FinishArea"));
    for (int shop : {0, 1, 3}) {
        const stagegen::Node stall = stagegen::Shop(shop);
        book.AddTemplate("Stage/" + stall.name(), stall);
    }
    book.AddTemplate("Stage/Helicopter", stagegen::Helicopter());
    book.AddController(stagegen::HelicopterControllerPath(), stagegen::HelicopterController());
    for (const stagegen::Node& pickup : stagegen::CollectedPickups())
        book.AddTemplate("Props/" + pickup.name(), pickup);
    for (auto& [path, mesh] : stagegen::PickupMeshes()) book.AddMesh(path, std::move(mesh));
    book.AddTemplate("Props/Props_SuitCase", stagegen::LootBox());
    book.AddController(stagegen::LootBoxControllerPath(), stagegen::LootBoxController());
    stagegen::AddRewardWindow(book);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stagegen <config folder> <resources folder>\n");
        return 2;
    }
    const configc::CompileResult config = configc::CompileTables(argv[1]);
    if (!config.data) {
        for (const std::string& error : config.errors)
            std::fprintf(stderr, "stagegen: %s\n", error.c_str());
        return 1;
    }
    StageBook book;
    try {
        const StageNeeds needs = stagegen::NeedsOf(*config.data);
        AddStageObjects(book);
        AddGeneratedMaps(book, needs);
        AddCustomMaps(book, needs);
        book.AddUsedMaterials();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stagegen: %s\n", e.what());
        return 1;
    }
    std::string error;
    if (!book.Write(argv[2], error)) {
        std::fprintf(stderr, "stagegen: %s\n", error.c_str());
        return 1;
    }
    std::printf("stagegen: %zu files\n", book.size());
    return 0;
}

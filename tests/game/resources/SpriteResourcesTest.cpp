// The drawn sprites in assets/resources: every sprite path the game loads (the fixed paths,
// the buff icons by buff type, a portrait per soldier of the shipped configuration and a rank
// badge per rank level) loads as a visible image, the icons a player must tell apart differ,
// and every 9-slice sidecar gives a border that fits its image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "configc/TableCompiler.h"
#include "core/data/GlobalConfig.h"
#include "core/data/ItemModel.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

using engine::Resources;
using engine::Sprite;

// Without QV_ASSETS the path is relative, so the tests then depend on the working directory they
// are started from.
std::filesystem::path AssetsDir() {
    const char* assets = std::getenv("QV_ASSETS");
    return assets ? std::filesystem::path(assets) : std::filesystem::path("assets");
}

class SpriteResourcesTest : public testing_support::EngineTest {
protected:
    // Compiles the tables once for the whole suite, since the tests just read them. Each compile
    // error becomes a failure of its own, but none of them stops this function, so the data is
    // still taken over if there is any.
    static void SetUpTestSuite() {
        configc::CompileResult result = configc::CompileTables(AssetsDir() / "config");
        for (const std::string& error : result.errors) ADD_FAILURE() << error;
        config_ = std::move(result.data);
    }
    // The pointer is static and would otherwise keep the configuration alive until the process
    // ends.
    static void TearDownTestSuite() { config_.reset(); }

    // A fatal failure in SetUp makes the framework skip the test body, which protects the helpers
    // below: they dereference config_ without a check.
    void SetUp() override { ASSERT_NE(config_, nullptr); }

    static std::vector<std::string> SoldierPortraits() {
        std::vector<std::string> paths;
        // The soldier's id is the file name, so soldier 1001 gives
        // "UISprite/Soldier/SoldierIcon/1001". A soldier added to the table is covered without a
        // change here.
        for (const auto& soldier : config_->Table_Soldier) {
            paths.push_back("UISprite/Soldier/SoldierIcon/" + std::to_string(soldier->id));
        }
        return paths;
    }
    // The rank perk is row 4; its badges are named "BuffIcon04_0" + level.
    static std::vector<std::string> RankBadges() {
        std::vector<std::string> paths;
        // Levels count from 0, one per perkNum entry: three entries would give BuffIcon04_00,
        // BuffIcon04_01 and BuffIcon04_02. The zero belongs to the fixed prefix and is not
        // padding, so level 10 would ask for BuffIcon04_010.
        for (size_t level = 0; level < config_->Table_Perk.at(4)->perkNum.size(); ++level) {
            paths.push_back("UISprite/PerkWindow/BuffIcon04_0" + std::to_string(level));
        }
        return paths;
    }
    // Buff types 1..8, then the diamond pop-up.
    static std::vector<std::string> BuffIcons() {
        std::vector<std::string> paths;
        for (int32_t type = 1; type <= 8; ++type)
            paths.push_back(GlobalConfig::GetBuffIconPath(type));
        paths.push_back("UISprite/PerkWindow/BuffIcon11");
        return paths;
    }

    static inline std::shared_ptr<ConfigData> config_;
};

// Steps through the alpha bytes, at offsets 3, 7, 11 and so on of the four-byte pixels. A single
// pixel with alpha 1 is enough, and an empty buffer counts as invisible. The whole texture is
// searched, not just the sprite's rect.
bool AnyPixelVisible(const Sprite& sprite) {
    const std::vector<uint8_t>& rgba = sprite.texture->pixels();
    for (size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 0) return true;
    }
    return false;
}

TEST_F(SpriteResourcesTest, EverySpriteTheGameLoadsIsAVisibleImage) {
    std::vector<std::string> paths = {
        std::string(ItemModel::kImgRes),
        "UISprite/Common/BlueGuy00",
        "UISprite/StickWindow/icon_gold",
        "UISprite/StickWindow/icon_diamond",
        "UISprite/Common/goldStack",
        "UISprite/Common/btn_normal_green",
        "UISprite/Common/btn_red",
        "UISprite/Common/btn_rect_green",
        "UISprite/Common/btn_rect_orange",
        "UISprite/Common/btn_rect_yellow",
        "UISprite/ToBattleWindow/NewSeries/normalChestLvl",
        "UISprite/ToBattleWindow/NewSeries/normalBigFinish",
        "UISprite/ToBattleWindow/NewSeries/curBigLvl",
        "UISprite/ToBattleWindow/NewSeries/normal",
        "UISprite/ToBattleWindow/NewSeries/normalFinish",
        "UISprite/ToBattleWindow/icon_chest00",
        "UISprite/ToBattleWindow/icon_chest01",
        "UISprite/ToBattleWindow/card_random",
        "UISprite/ToBattleWindow/frame_white_chest",
        "UISprite/ToBattleWindow/frame_blue_chest",
    };
    for (const auto& group : {BuffIcons(), SoldierPortraits(), RankBadges()}) {
        paths.insert(paths.end(), group.begin(), group.end());
    }
    // An empty group would add no paths and the loop below would pass without having looked at it.
    EXPECT_FALSE(SoldierPortraits().empty());
    EXPECT_FALSE(RankBadges().empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
        // Fatal, because the checks after it dereference both pointers. The first path that does
        // not load therefore ends the test, and the trace names it.
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_GT(sprite->rect.width, 0);
        EXPECT_GT(sprite->rect.height, 0);
        EXPECT_TRUE(AnyPixelVisible(*sprite));
    }
}

TEST_F(SpriteResourcesTest, IconsOfOneKindAreAllDifferent) {
    for (const auto& group : {BuffIcons(), SoldierPortraits(), RankBadges()}) {
        // Starts empty for each group, so two icons of different kinds may look alike.
        std::vector<std::vector<uint8_t>> images;
        for (const std::string& path : group) {
            const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
            ASSERT_TRUE(sprite) << path;
            // Compares the raw pixel bytes with those of the earlier icons in the group, so a
            // difference in one byte is enough to pass.
            const auto same = std::find(images.begin(), images.end(), sprite->texture->pixels());
            EXPECT_EQ(same, images.end())
                << path << " looks like " << group[static_cast<size_t>(same - images.begin())];
            // Added even after a duplicate was found, which keeps images and group in step: the
            // position found in images is then also the position of the matching path in group.
            images.push_back(sprite->texture->pixels());
        }
    }
}

TEST_F(SpriteResourcesTest, NineSliceBordersParseAndFitTheirImages) {
    const std::filesystem::path root = AssetsDir() / "resources";
    int sidecars = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "UISprite")) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".sprite.json";
        // The size test drops a file called just ".sprite.json", which would leave no sprite name
        // once the suffix is cut off.
        if (file.size() <= suffix.size() || !file.ends_with(suffix)) continue;
        ++sidecars;
        // Turns the file path into a resource path: relative to the resources root, with forward
        // slashes on any platform, and without the 12 characters of the suffix.
        // "UISprite/Common/btn_red.sprite.json" would become "UISprite/Common/btn_red".
        std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        path.resize(path.size() - suffix.size());
        SCOPED_TRACE(path);
        const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
        ASSERT_TRUE(sprite);
        ASSERT_TRUE(sprite->hasBorder());
        // The border is x left, y bottom, z right and w top. The sums must stay strictly below the
        // image size: in an image 40 wide, 20 left and 20 right would fail, as no column is left
        // to stretch.
        const engine::Vector4& b = sprite->border;
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0);
        EXPECT_LT(b.x + b.z, sprite->rect.width) << "left and right leave no middle";
        EXPECT_LT(b.y + b.w, sprite->rect.height) << "bottom and top leave no middle";
    }
    // The game's own 9-slice buttons and frames are among them.
    EXPECT_GE(sidecars, 8);
    // Catches a problem that loading reports to the log while still returning a sprite.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

}  // namespace

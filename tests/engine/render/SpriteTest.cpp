/*
 * Writes small PNG files and optional JSON sidecars into a temporary resource folder, then loads
 * them by path without the extension. The fixture sets up the folder and the resource path first,
 * so a test writes its files and then calls Resources::Load. Image and sidecar share a base name,
 * which is how the border finds its sprite. A separate test covers Texture in memory, without
 * files.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

using engine::Color32;
using engine::LogLevel;
using engine::Resources;
using engine::Sprite;
using engine::Texture;

class SpriteTest : public testing_support::EngineTest {
protected:
    SpriteTest() {
        root_ = dataDir() / "resources";
        // The file writers below do not create folders, so the whole path has to exist before the
        // first write.
        std::filesystem::create_directories(root_ / "UISprite" / "Common");
        engine::Application::SetPaths(dataDir(), dataDir(), root_);
    }

    // A 3 x 2 PNG whose top-left pixel is red and the rest blue (PNG rows run top down).
    void WritePng(const std::string& path) {
        std::vector<uint8_t> rgba(3 * 2 * 4, 0);
        // Makes the six pixels opaque blue; afterwards pixel 0 swaps blue for red and keeps the
        // alpha set here.
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i + 2] = 255;
            rgba[i + 3] = 255;
        }
        rgba[0] = 255;
        rgba[2] = 0;
        // The stride is 3 pixels * 4 bytes = 12. A failed assertion leaves this helper alone, not
        // the calling test.
        ASSERT_TRUE(stbi_write_png((root_ / (path + ".png")).c_str(), 3, 2, 4, rgba.data(), 12));
    }

    void WriteText(const std::string& file, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next load.
        std::ofstream(root_ / file) << text;
    }

    std::filesystem::path root_;
};

TEST_F(SpriteTest, LoadsTheWholeImageBottomRowFirst) {
    WritePng("UISprite/Common/Gold");
    auto sprite = Resources::Load<Sprite>("UISprite/Common/Gold");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width(), 3);
    EXPECT_EQ(sprite->texture->height(), 2);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 3, 2));
    // The rectangle is in pixels, the uv in fractions of the texture; the whole image gives 0 to
    // 1.
    EXPECT_EQ(sprite->uv(), engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(sprite->name, "Gold");
    EXPECT_FALSE(sprite->hasBorder());
    // The PNG's top-left pixel is the texture's (0, height - 1).
    EXPECT_EQ(sprite->texture->GetPixel(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(sprite->texture->GetPixel(0, 0), Color32(0, 0, 255, 255));
    // Compares pointers: the second load must hand back the same object.
    EXPECT_EQ(Resources::Load<Sprite>("UISprite/Common/Gold"), sprite) << "cached";
    EXPECT_TRUE(Resources::Load<Texture>("UISprite/Common/Gold"));
}

TEST_F(SpriteTest, SidecarGivesTheNineSliceBorder) {
    WritePng("UISprite/Common/Frame");
    WriteText("UISprite/Common/Frame.sprite.json", R"({"border": [1, 0, 2, 1.5]})");
    auto sprite = Resources::Load<Sprite>("UISprite/Common/Frame");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->hasBorder());
    EXPECT_EQ(sprite->border, engine::Vector4(1, 0, 2, 1.5f));
}

TEST_F(SpriteTest, MalformedSidecarsAreLoggedAndIgnored) {
    // In turn: too few numbers, not an array, a non-number among the four, a root that is no
    // object, and text that does not parse.
    const char* cases[] = {R"({"border": [1, 2, 3]})", R"({"border": "wide"})",
                           R"({"border": [1, 2, 3, "x"]})", "[1, 2, 3, 4]", "{ not json"};
    int n = 0;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Loads are cached by path, so a reused name would return the first case's sprite and
        // leave the later sidecars unread.
        const std::string name = "UISprite/Common/Bad" + std::to_string(n++);
        WritePng(name);
        WriteText(name + ".sprite.json", text);
        auto sprite = Resources::Load<Sprite>(name);
        // A bad sidecar costs the border, not the image.
        ASSERT_TRUE(sprite);
        EXPECT_FALSE(sprite->hasBorder());
    }
    EXPECT_EQ(CountLog(LogLevel::Error, ".sprite.json is malformed"), 5);
}

TEST_F(SpriteTest, MissingOrDamagedImagesLoadAsEmpty) {
    WriteText("UISprite/Common/Broken.png", "not a png");
    EXPECT_EQ(Resources::Load<Sprite>("UISprite/Common/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("UISprite/Common/Broken"), nullptr);
}

TEST(TextureTest, PixelsRevisionAndBlocks) {
    // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes, so 15 are refused; a width of zero is refused too.
    EXPECT_EQ(Texture::FromRGBA(2, 2, std::vector<uint8_t>(15)), nullptr);
    EXPECT_EQ(Texture::FromRGBA(0, 2, {}), nullptr);

    Texture t(4, 3, Color32(1, 2, 3, 4));
    EXPECT_EQ(t.pixels().size(), 48u);
    EXPECT_EQ(t.GetPixel(3, 2), Color32(1, 2, 3, 4));
    EXPECT_EQ(t.GetPixel(4, 0), Color32()) << "outside reads transparent black";

    uint64_t revision = t.revision();
    // A rising revision lets a holder of the texture notice that its pixels changed.
    t.SetPixel(1, 1, Color32(9, 9, 9, 9));
    EXPECT_GT(t.revision(), revision);
    revision = t.revision();
    EXPECT_FALSE(t.SetPixels(std::vector<uint8_t>(5)));
    EXPECT_EQ(t.revision(), revision) << "a wrong-sized image changes nothing";

    // A 2 x 2 block placed at (3, 2) is clipped to the one pixel inside.
    const uint8_t block[16] = {10, 10, 10, 10, 20, 20, 20, 20, 30, 30, 30, 30, 40, 40, 40, 40};
    // Columns 3 and 4 and rows 2 and 3 are asked for, but the texture ends at (3, 2), so just the
    // block's first pixel fits.
    t.SetPixels(3, 2, 2, 2, block);
    EXPECT_EQ(t.GetPixel(3, 2), Color32(10, 10, 10, 10));
    EXPECT_EQ(t.GetPixel(2, 2), Color32(1, 2, 3, 4));
    // Here the block's last pixel, the one with value 40, is the one that lands inside, at (0, 0).
    // Clipping must skip source pixels as well as target ones.
    t.SetPixels(-1, -1, 2, 2, block);
    EXPECT_EQ(t.GetPixel(0, 0), Color32(40, 40, 40, 40));
}

}  // namespace

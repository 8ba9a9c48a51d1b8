// The chapter art of the launch page (UI/ToBattleWindow/ChapterShow/StageShow00..11): each is a
// small 3D scene that only the page's render camera draws, built from drawing components alone,
// and the twelve scenes look different. Set QV_ART_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::GameObject;

// Loads each chapter's art under the launch page's camera root and checks it twice: by its object
// tree, without drawing, and by its pixels on an offscreen display. The first test walks every
// object of the art for layer and component types; the second renders the page, cuts out the
// camera's rectangle and compares it with the pictures of the chapters before. Both go through
// ShowArt, which needs a live page, and destroy what they made before the next chapter so that two
// arts never share a picture.
constexpr int kChapters = 12;
constexpr const char* kPage = "UI/ToBattleWindow/ToBattleWindow";
constexpr const char* kRoot = "RenderCamera/ChapterShowRoot";

// Pads the number to two digits, so chapter 3 gives a path ending in StageShow03. The longest path
// here is 41 characters, well within the buffer.
std::string ArtPath(int chapter) {
    char path[64];
    std::snprintf(path, sizeof path, "UI/ToBattleWindow/ChapterShow/StageShow%02d", chapter);
    return path;
}

// Shows chapter art `chapter` on a fresh page as the page does: under its root at local zero.
GameObject* ShowArt(GameObject& page, int chapter) {
    // Gives null both when the page has lost its root and when the art fails to load, so callers
    // assert on the result.
    engine::Transform* root = page.transform().Find(kRoot);
    if (!root) return nullptr;
    GameObject* art = engine::Resources::Instantiate(ArtPath(chapter), root);
    // Drops any offset saved in the art itself; the page camera then frames each chapter from the
    // same origin.
    if (art) art->transform().SetLocalPosition({0, 0, 0});
    return art;
}

// Visits the object first and then its children, depth first. The starting object is included, so
// its own layer and components are checked too.
void VisitTree(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    visit(object);
    for (const engine::Transform* child : object.transform().children()) {
        VisitTree(child->gameObject(), visit);
    }
}

class ChapterArtTest : public testing_support::EngineTest {};

TEST_F(ChapterArtTest, OnlyThePageCameraDrawsTheArtAndTheArtOnlyDraws) {
    GameObject* page = engine::Resources::Instantiate(kPage);
    ASSERT_NE(page, nullptr);
    auto* camera = page->transform().Find("RenderCamera")->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        SCOPED_TRACE(ArtPath(chapter));
        GameObject* art = ShowArt(*page, chapter);
        ASSERT_NE(art, nullptr);
        int drawn = 0;
        VisitTree(*art, [&](const GameObject& object) {
            // The mask must equal the single bit of the object's layer: layer 5 needs a mask of
            // exactly 32. A camera that drew a further layer as well would fail, and so would one
            // stray child on another layer.
            EXPECT_EQ(camera->cullingMask, 1 << object.layer()) << object.name();
            for (const auto& component : object.components()) {
                // The casts also accept classes derived from these four. Whatever else hangs on an
                // object, such as a script or a collider, fails the check below with its type
                // name.
                const bool draws = dynamic_cast<const engine::MeshRenderer*>(component.get()) ||
                                   dynamic_cast<const engine::BlobShadow*>(component.get()) ||
                                   dynamic_cast<const engine::ParticleSystem*>(component.get()) ||
                                   dynamic_cast<const engine::Light*>(component.get());
                // Each object has a transform, so it is allowed but not counted as something
                // drawn.
                const bool placement = dynamic_cast<const engine::Transform*>(component.get());
                EXPECT_TRUE(draws || placement)
                    << object.name() << " carries " << component->GetType().name;
                if (draws) ++drawn;
            }
        });
        // At least 21 drawing components are needed; lights and particle systems count as well as
        // meshes.
        EXPECT_GT(drawn, 20) << "a scene, not a panel";
        engine::Object::Destroy(art);
        // Gives the engine a frame to carry out the destruction before the next art goes under the
        // same root.
        Step();
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

constexpr int kShotWidth = 360;
constexpr int kShotHeight = 640;

// The page on a portrait screen of an offscreen display (skipped where none can be made); its
// canvas is left out, so the art shows uncovered.
class ChapterArtDrawingTest
    : public testing_support::OffscreenDisplayTest<kShotWidth, kShotHeight> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        // Matches the screen to the display's size, so that the camera's pixel rectangle can index
        // the frame directly.
        engine::Screen::SetResolution(kShotWidth, kShotHeight, false);
    }

    // The frame's pixels inside the page camera's rectangle, rows bottom to top.
    static std::vector<uint8_t> ArtPixels(const engine::Camera& camera) {
        int w = 0;
        int h = 0;
        const std::vector<uint8_t> frame = engine::Display::ReadFrame(w, h);
        const engine::Rect r = camera.pixelRect();
        std::vector<uint8_t> pixels;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
            // A pixel takes four bytes, so in a frame 360 wide row 2 starts at byte 2880.
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
            // Copies from xMin up to but not including xMax. The rectangle must lie within the
            // frame, or the iterators would run past its end.
            pixels.insert(pixels.end(), frame.begin() + row + static_cast<size_t>(r.xMin()) * 4,
                          frame.begin() + row + static_cast<size_t>(r.xMax()) * 4);
        }
        return pixels;
    }
    // Distinct colours, counted in steps of 16 per channel.
    static size_t Colours(const std::vector<uint8_t>& pixels) {
        std::set<int> colours;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            // Packs the top four bits of red, green and blue into one 12-bit key and ignores
            // alpha: (255, 128, 16) becomes 15, 8, 1, or 3969. Small shading differences within a
            // step of 16 therefore count as one colour.
            colours.insert((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
        }
        return colours.size();
    }
};

TEST_F(ChapterArtDrawingTest, EveryChapterShowsItsOwnScene) {
    std::vector<std::vector<uint8_t>> shots;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        SCOPED_TRACE(ArtPath(chapter));
        // A fresh page for each chapter keeps the art of the last one out of the picture.
        GameObject* page = engine::Resources::Instantiate(kPage);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(ShowArt(*page, chapter), nullptr);
        Step(3);
        const auto& camera =
            *page->transform().Find("RenderCamera")->GetComponent<engine::Camera>();
        // The pixels are copied out while the page still lives, since the camera reference dies
        // with it.
        shots.push_back(ArtPixels(camera));
        EXPECT_GT(Colours(shots.back()), 40u) << "lit scenery and units, not a flat panel";
        // Compares the new picture byte for byte with each earlier one: chapter 3 is held against
        // 0, 1 and 2. Over the whole loop each pair is compared once.
        for (size_t other = 0; other + 1 < shots.size(); ++other) {
            EXPECT_NE(shots[other], shots.back()) << "same picture as chapter " << other;
        }
        // Without the variable nothing is written. The file number is not padded, so chapter 3 is
        // saved as StageShow3.png.
        if (const char* folder = std::getenv("QV_ART_SHOTS")) {
            engine::Display::Screenshot(std::filesystem::path(folder) /
                                        ("StageShow" + std::to_string(chapter) + ".png"));
        }
        engine::Object::Destroy(page);
        Step();
    }
}

}  // namespace

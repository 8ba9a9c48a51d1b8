// What canvases draw: image quads and their kinds, alpha and clipping, nested canvases with
// their own sorting, and rebuilding only after a change.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITest.h"

namespace {

using engine::Color32;
using engine::DrawList2D;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Vector2;

// The screen rectangle of quad `q` of a list.
Rect QuadRect(const DrawList2D& list, size_t q) {
    // The bounds come from the minimum and maximum of the quad's four vertices, so their winding
    // order does not matter. The index is not checked, so a test must first assert that the quad
    // exists.
    const auto& v = list.vertices();
    Vector2 low = v[q * 4].position;
    Vector2 high = low;
    for (size_t i = q * 4; i < q * 4 + 4; ++i) {
        low = Vector2::Min(low, v[i].position);
        high = Vector2::Max(high, v[i].position);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

size_t QuadCount(const DrawList2D& list) {
    return list.vertices().size() / 4;
}

// The 10 pixel border on each side of the 40 x 40 texture leaves a 20 x 20 centre, which gives
// sliced drawing something to stretch.
std::shared_ptr<engine::Sprite> BorderedSprite() {
    auto texture = engine::Texture::FromRGBA(40, 40, std::vector<uint8_t>(40 * 40 * 4, 255));
    auto sprite = engine::Sprite::Create(texture, "Frame");
    sprite->border = engine::Vector4(10, 10, 10, 10);
    return sprite;
}

class CanvasDrawTest : public ui_test::UITest {
protected:
    // Reads only the fixture canvas's list. A nested canvas with its own sorting has to be asked
    // for its own list.
    const DrawList2D& list() { return canvas.drawList(); }
};

TEST_F(CanvasDrawTest, ImagesDrawTheirKindOfQuads) {
    GameObject& object = Add("Image", nullptr, {200, 100}, {0, 0});
    Image& image = object.AddComponent<Image>();
    image.SetColor(engine::Color(1, 0, 0, 1));
    Step();
    ASSERT_EQ(QuadCount(list()), 1u);
    // A 200 x 100 image centred on screen point (360, 640) starts at 360 - 100 = 260 and 640 - 50
    // = 590.
    EXPECT_EQ(QuadRect(list(), 0), Rect(260, 590, 200, 100));
    EXPECT_EQ(list().vertices()[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(list().commands()[0].texture, nullptr);

    image.SetSprite(BorderedSprite());
    image.SetType(Image::Type::Sliced);
    Step();
    // The border cuts the image into three columns and three rows, one quad each. They come row by
    // row, so quad 0 is the lower-left corner and quad 4 the centre.
    ASSERT_EQ(QuadCount(list()), 9u);
    // Corners keep the 10 pixel border; the centre stretches.
    EXPECT_EQ(QuadRect(list(), 0), Rect(260, 590, 10, 10));
    EXPECT_EQ(QuadRect(list(), 4), Rect(270, 600, 180, 80));
    // Only the middle quad goes, 9 - 1 = 8; the frame around it stays.
    image.SetFillCenter(false);
    Step();
    EXPECT_EQ(QuadCount(list()), 8u);

    // Filled ignores the sprite's border and draws a single quad. A quarter of the 200 width is
    // 50, measured from the left edge until the origin changes.
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.25f);
    Step();
    ASSERT_EQ(QuadCount(list()), 1u);
    EXPECT_EQ(QuadRect(list(), 0), Rect(260, 590, 50, 100));
    // The right edge stays at 460, so the quad now starts at 460 - 50 = 410.
    image.SetFillOrigin(Image::kOriginRight);
    Step();
    EXPECT_EQ(QuadRect(list(), 0), Rect(410, 590, 50, 100));
    image.SetFillMethod(Image::FillMethod::Vertical);
    image.SetFillOrigin(Image::kOriginBottom);
    Step();
    EXPECT_EQ(QuadRect(list(), 0), Rect(260, 590, 200, 25));

    // Preserving the square sprite's aspect centres a 100 x 100 square.
    image.SetType(Image::Type::Simple);
    image.SetPreserveAspect(true);
    Step();
    EXPECT_EQ(QuadRect(list(), 0), Rect(310, 590, 100, 100));
    // The native size is written to the rect transform itself, 40 x 40 from the sprite's pixels,
    // whereas preserving the aspect changed only the drawn quad.
    image.SetNativeSize();
    Step();
    EXPECT_EQ(RectOf(object).rect().size(), Vector2(40, 40));
}

TEST_F(CanvasDrawTest, GroupAlphaMultipliesAndZeroAlphaDrawsNothing) {
    GameObject& panel = Add("Panel", nullptr, {300, 300});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    GameObject& child = Add("Child", &panel);
    // The panel has no graphic, so the child's quad is the only one. Its alpha is 0.5 x 0.5 =
    // 0.25, and 0.25 x 255 = 63.75 rounds to 64.
    child.AddComponent<Image>().SetColor(engine::Color(1, 1, 1, 0.5f));
    group.SetAlpha(0.5f);
    Step();
    ASSERT_EQ(QuadCount(list()), 1u);
    EXPECT_EQ(list().vertices()[0].color.a, 64);
    // At zero alpha the quad is left out of the list, not submitted as an invisible one.
    group.SetAlpha(0);
    Step();
    EXPECT_EQ(QuadCount(list()), 0u);
}

TEST_F(CanvasDrawTest, MasksClipWhatLiesBelowThem) {
    GameObject& view = Add("View", nullptr, {200, 200});
    view.AddComponent<Image>();
    auto& mask = view.AddComponent<engine::Mask>();
    // Spans x from 390 to 490 on screen while the view ends at 460, so it is kept but needs the
    // clip. The next object starts at 635, wholly outside, and is dropped.
    Add("Inside", &view, {100, 100}, {80, 0}).AddComponent<Image>();
    Add("Outside", &view, {50, 50}, {300, 0}).AddComponent<Image>();
    Add("Unmasked", &view, {50, 50}, {0, 300}).AddComponent<Image>().SetMaskable(false);
    Step();
    const Rect viewRect(260, 540, 200, 200);
    // The view itself, the part inside, and the graphic that ignores masks.
    ASSERT_EQ(QuadCount(list()), 3u);
    const auto& commands = list().commands();
    // Neighbouring quads with different clip states cannot share a command, so each of the three
    // gets its own. The view's own graphic is not clipped by its mask.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].clipped);
    EXPECT_TRUE(commands[1].clipped);
    EXPECT_EQ(commands[1].clip, viewRect);
    EXPECT_FALSE(commands[2].clipped);

    // Hiding the mask's graphic removes just that quad; the mask keeps dropping the object outside
    // it, so two remain.
    mask.SetShowMaskGraphic(false);
    Step();
    EXPECT_EQ(QuadCount(list()), 2u);
}

TEST_F(CanvasDrawTest, NestedCanvasOverridingSortingDrawsInItsOwnList) {
    Add("Back", nullptr).AddComponent<Image>();
    GameObject& popup = Add("Popup", nullptr);
    auto& nested = popup.AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(7);
    Add("Front", &popup).AddComponent<Image>();
    Step();
    EXPECT_EQ(QuadCount(list()), 1u);
    EXPECT_EQ(QuadCount(nested.drawList()), 1u);
    EXPECT_EQ(nested.drawList().sortingOrder, 7);
    // Sorting on its own gives the canvas a separate list but does not make it a root; it still
    // belongs to the fixture's canvas.
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(nested.rootCanvas(), &canvas);

    // Without the override its graphics go back into the parent's list, which then holds both
    // images.
    nested.SetOverrideSorting(false);
    Step();
    EXPECT_EQ(QuadCount(list()), 2u);
}

TEST_F(CanvasDrawTest, SettledCanvasIsNotRebuiltUntilSomethingChanges) {
    GameObject& object = Add("Image", nullptr);
    Image& image = object.AddComponent<Image>();
    GameObject& raw = Add("Raw", nullptr, {64, 32}, {0, 200});
    raw.AddComponent<engine::RawImage>().SetUVRect(Rect(0, 0, 0.5f, 1));
    Step();
    engine::CanvasTree& tree = canvas.tree();
    // Taken after the first Step, once the new objects have been built in, so that later
    // comparisons see only what the changes below cause.
    const int generation = tree.generation();
    Step(3);
    EXPECT_FALSE(tree.drawDirty);
    EXPECT_EQ(tree.generation(), generation);

    RectOf(object).SetAnchoredPosition({10, 0});
    Step();
    EXPECT_EQ(QuadRect(list(), 0), Rect(320, 590, 100, 100));
    image.SetMaterial(std::make_shared<engine::Material>());
    image.GetComponent<Image>()->material()->SetFloat("_Saturation", 0);
    // The material's value was changed in place, so the image is marked dirty to have the next
    // Step write its draw command again.
    image.SetVerticesDirty();
    Step();
    EXPECT_EQ(list().commands()[0].saturation, 0.0f);
    // Neither the move nor the material change raised the generation, although both reached the
    // draw list.
    EXPECT_EQ(tree.generation(), generation);
    // Vertices 4 to 7 are the second quad, the raw image. Vertices 4 and 6 are opposite corners
    // and carry the ends of its UV rectangle.
    EXPECT_EQ(list().vertices()[4].uv, Vector2(0, 0));
    EXPECT_EQ(list().vertices()[6].uv, Vector2(0.5f, 1));
}

TEST_F(CanvasDrawTest, WorldSpaceCanvasDrawsInItsOwnUnits) {
    GameObject& bar = GameObject::Create("HealthBar", true);
    auto& world = bar.AddComponent<engine::Canvas>();
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    RectOf(bar).SetSizeDelta({2, 0.25f});
    bar.transform().SetPosition({10, 3, 5});
    AddAnchored("Fill", &bar, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        .AddComponent<Image>();
    Step();
    ASSERT_EQ(QuadCount(world.drawList()), 1u);
    EXPECT_TRUE(world.drawList().worldSpace);
    // The fill covers the left half of a 2 x 0.25 canvas, from -1 to 0 across. The vertices are
    // relative to the canvas, so its position of (10, 3, 5) does not show in them.
    EXPECT_EQ(QuadRect(world.drawList(), 0), Rect(-1, -0.125f, 1, 0.25f));
}

}  // namespace

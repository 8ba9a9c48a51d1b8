/*
 * Checks the renderer by the pixels it leaves: a test builds a small scene or submits draw lists,
 * runs Step(), then reads colours back and compares them. MakeCamera(), MakeMesh() and Unlit() set
 * up the scene, Pixel() and Near() judge the picture, and the renderer's stats tell how many draws
 * and instances the frame took. Scene objects stay from one frame to the next, while a submitted
 * canvas list lasts for one Step(). Pixels must be read after Step(), since they come from the
 * last frame. The final test closes the display and checks that frames still run.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Effects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Renderer;
using engine::ShaderKind;
using engine::Vector3;

// Both sides of the surface. The tests use fixed pixels such as (32, 32) for the middle and (62,
// 62) for a corner, so another size would need new coordinates.
constexpr int kSize = 64;

// Renders frames into a 64 x 64 offscreen surface; skipped where no EGL display can be made.
class OffscreenRenderTest : public testing_support::OffscreenDisplayTest<kSize> {
protected:
    void SetUp() override {
        OffscreenDisplayTest::SetUp();
        // A skip in the base SetUp() returns from that function only, so this one has to stop by
        // itself before it touches the screen.
        if (IsSkipped()) return;
        // Sets the full size before each test, because LowerResolutionIsScaledUpToTheSurface
        // changes it to 32 x 32.
        engine::Screen::SetResolution(kSize, kSize, false);
    }

    // A camera at `position` looking along +z (or straight down), clearing to `background`.
    Camera& MakeCamera(const Vector3& position, const Color& background, bool down = false) {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPosition(position);
        if (down) object.transform().SetEulerAngles({90, 0, 0});
        auto& camera = object.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = background;
        // The tag is what lets tests reach this camera through Camera::main(). A test that makes a
        // second camera has to take the tag off again.
        camera.gameObject().SetTag("MainCamera");
        return camera;
    }

    // Adds one renderer in an object of its own. The material is shared, not copied: passing the
    // same pointer to several calls gives them one material, and per-renderer differences then go
    // through property blocks.
    MeshRenderer& MakeMesh(PrimitiveType type, const Vector3& position,
                           std::shared_ptr<Material> material) {
        GameObject& object = GameObject::Create("Mesh");
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.primitive = type;
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<Material> Unlit(const Color& c) {
        return std::make_shared<Material>(ShaderKind::Unlit, c);
    }

    // Pixel (x, y) of the last frame, origin bottom-left.
    Color32 Pixel(int x, int y) {
        int w = 0;
        int h = 0;
        const std::vector<uint8_t> frame = engine::Display::ReadFrame(w, h);
        // Four bytes a pixel, rows from the bottom up: (1, 1) in a frame 64 wide starts at byte (1
        // * 64 + 1) * 4 = 260. Nothing is checked here, so x and y must lie inside the frame and a
        // display must be open, as ReadFrame() gives an empty vector without one.
        const uint8_t* p = &frame[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Allows 3 steps of difference in each colour channel, which takes in the rounding of blended
    // values such as 127.5. Alpha is not compared.
    static bool Near(Color32 a, Color32 b) {
        constexpr int tolerance = 3;
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
};

const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kBlack(0, 0, 0, 255);

TEST_F(OffscreenRenderTest, BoxInFrontOfTheCameraShowsItsColourOverTheBackground) {
    MakeCamera({0, 0, -5}, Color::blue);
    MakeMesh(PrimitiveType::Cube, {0, 0, 0}, Unlit(Color::red));
    Step();
    EXPECT_PRED2(Near, Pixel(32, 32), kRed);
    EXPECT_PRED2(Near, Pixel(1, 1), kBlue);
    EXPECT_PRED2(Near, Pixel(62, 62), kBlue);
    // The background costs no draw call: clearing is not counted, only the box is.
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 1);
}

// A mesh's vertex colours multiply the material's colour: one mesh in one material can show
// several colours, and the material still tints them all.
TEST_F(OffscreenRenderTest, VertexColoursMultiplyTheMaterialColour) {
    MakeCamera({0, 0, -5}, Color::black);
    const Color32 yellow(255, 255, 0, 255);
    auto mesh = std::make_shared<engine::Mesh>();
    for (const engine::MeshVertex& v : engine::Mesh::Primitive(PrimitiveType::Cube)->vertices) {
        // Colours a copy of the vertex, so the built-in cube that the other tests draw stays as it
        // is.
        engine::MeshVertex coloured = v;
        // The face towards the camera yellow, the others blue.
        coloured.color = v.normal == Vector3::back ? yellow : kBlue;
        mesh->vertices.push_back(coloured);
    }
    mesh->indices = engine::Mesh::Primitive(PrimitiveType::Cube)->indices;
    mesh->Changed();
    // The renderer's own mesh wins over its primitive type, so the Cube passed here is only a
    // placeholder. White leaves the vertex colours unchanged, while green keeps just the green
    // channel: (255, 255, 0) times (0, 1, 0) gives (0, 255, 0).
    MakeMesh(PrimitiveType::Cube, {-0.6f, 0, 0}, Unlit(Color::white)).mesh = mesh;
    MakeMesh(PrimitiveType::Cube, {0.6f, 0, 0}, Unlit(Color::green)).mesh = mesh;
    Step();
    EXPECT_PRED2(Near, Pixel(26, 32), yellow);
    EXPECT_PRED2(Near, Pixel(38, 32), kGreen) << "yellow times green";
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 1) << "one mesh, one shader: one draw";
}

TEST_F(OffscreenRenderTest, LitFacesAreShadedByTheLight) {
    MakeCamera({0, 0, -1.5f}, Color::black);
    MakeMesh(PrimitiveType::Sphere, {0, 0, 0}, std::make_shared<Material>(ShaderKind::Lit));
    Step();
    // The default light shines down from the front left: the sphere's upper left is brighter.
    const Color32 upperLeft = Pixel(24, 40);
    const Color32 lowerRight = Pixel(40, 24);
    // The margin of 30 makes sure that a real slope in the shading is seen, not a rounding
    // difference.
    EXPECT_GT(upperLeft.r, lowerRight.r + 30);
    EXPECT_GT(lowerRight.r, 0) << "ambient light reaches the far side";
}

TEST_F(OffscreenRenderTest, SameMeshAndShaderDrawInOneInstancedCall) {
    MakeCamera({0, 0, -30}, Color::black);
    auto shared = Unlit(Color::green);
    MeshRenderer* middle = nullptr;
    for (int i = 0; i < 100; ++i) {
        // Lays out a 10 x 10 grid from -9 to 9 on both axes, two units apart. The row uses integer
        // division: i = 55 gives column 5 and row 5, so that box stands at (1, 1, 0).
        MeshRenderer& r =
            MakeMesh(PrimitiveType::Cube, {(i % 10 - 4.5f) * 2, (i / 10 - 4.5f) * 2, 0}, shared);
        if (i == 55) middle = &r;
    }
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red);
    // The override belongs to this one renderer. The other 99 share its material and stay green,
    // and the different colour must not split the instanced draw.
    middle->SetPropertyBlock(block);
    Step();
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 1);
    EXPECT_EQ(Renderer::Current().stats().instances, 100);
    // Projects the box's centre to find its pixel, so the check doesn't depend on working out the
    // camera's perspective by hand.
    const Vector3 p = Camera::main()->WorldToScreenPoint(middle->transform().position());
    EXPECT_PRED2(Near, Pixel(static_cast<int>(p.x), static_cast<int>(p.y)), kRed);

    // Another material of the same shader joins the draw with its own colour; another shader
    // needs a draw of its own.
    MeshRenderer& blue = MakeMesh(PrimitiveType::Cube, {1, 1, -5}, Unlit(Color::blue));
    Step();
    // The stats cover the last frame alone; a running total would be 2 by now.
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 1);
    const Vector3 b = Camera::main()->WorldToScreenPoint(blue.transform().position());
    EXPECT_PRED2(Near, Pixel(static_cast<int>(b.x), static_cast<int>(b.y)),
                 Color32(0, 0, 255, 255));
    MakeMesh(PrimitiveType::Cube, {0, 0, 5}, std::make_shared<Material>(ShaderKind::Lit));
    Step();
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 2);
}

TEST_F(OffscreenRenderTest, LayerMaskAndFrustumLeaveObjectsOut) {
    Camera& camera = MakeCamera({0, 0, -5}, Color::black);
    MeshRenderer& box = MakeMesh(PrimitiveType::Cube, {0, 0, 0}, Unlit(Color::red));
    MakeMesh(PrimitiveType::Cube, {0, 50, 0}, Unlit(Color::red));  // off screen
    box.gameObject().SetLayer(8);
    // Clears bit 8 and leaves the other layers visible. The box is straight ahead of the camera,
    // so the mask alone can keep it out.
    camera.cullingMask = ~(1 << 8);
    Step();
    EXPECT_PRED2(Near, Pixel(32, 32), kBlack);
    // Zero instances covers both ways out: the first box goes by its layer, the second by standing
    // 50 units up, outside the view.
    EXPECT_EQ(Renderer::Current().stats().instances, 0);
}

// Renderers that can leave no pixel are not drawn at all.
TEST_F(OffscreenRenderTest, RenderersScaledToNothingOrFadedOutAreLeftOut) {
    MakeCamera({0, 0, -5}, Color::black);
    MakeMesh(PrimitiveType::Cube, {0, 0, 0}, Unlit(Color::red));
    MakeMesh(PrimitiveType::Cube, {1, 0, 0}, Unlit(Color::green))
        .transform()
        .SetLocalScale(Vector3::zero);
    engine::MaterialPropertyBlock faded;
    // An alpha of zero drops the renderer even though its material is opaque. With the zero-scaled
    // box gone too, one instance of the three is left.
    faded.SetFloat("_Alpha", 0.0f);
    MakeMesh(PrimitiveType::Cube, {-1, 0, 0}, Unlit(Color::green)).SetPropertyBlock(faded);
    Step();
    EXPECT_PRED2(Near, Pixel(32, 32), kRed);
    EXPECT_EQ(Renderer::Current().stats().instances, 1);
}

TEST_F(OffscreenRenderTest, BlobShadowDarkensTheGroundUnderItsObject) {
    MakeCamera({0, 10, 0}, Color::black, true);
    MakeMesh(PrimitiveType::Plane, {0, 0, 0}, Unlit(Color::white))
        .transform()
        .SetLocalScale({3, 1, 3});
    // The object has no mesh, so the dark spot in the middle can only come from the shadow. Pixel
    // (2, 2) lies beyond its radius and has to stay white.
    auto& shadow = GameObject::Create("Unit").AddComponent<engine::BlobShadow>();
    shadow.radius = 2.0f;
    shadow.opacity = 1.0f;
    Step();
    EXPECT_LT(Pixel(32, 32).r, 40);
    EXPECT_GT(Pixel(2, 2).r, 250);
}

TEST_F(OffscreenRenderTest, TransparentMaterialsBlendOverWhatIsBehind) {
    MakeCamera({0, 0, -5}, Color::blue);
    auto glass = std::make_shared<Material>(ShaderKind::Transparent, Color(1, 0, 0, 0.5f));
    MakeMesh(PrimitiveType::Quad, {0, 0, 0}, glass);
    Step();
    const Color32 mixed = Pixel(32, 32);
    EXPECT_GT(mixed.r, 30);
    // Half of the blue background remains: 255 * 0.5 = 127.5. Red is only checked against a low
    // floor.
    EXPECT_NEAR(mixed.b, 128, 3);
}

// "_Alpha" in a property block fades one renderer of an opaque material: it is drawn blended,
// after the opaque ones, so what stands behind it shows through whatever order they were made in.
TEST_F(OffscreenRenderTest, AFadedRendererBlendsOverOpaqueOnesBehindIt) {
    MakeCamera({0, 0, -5}, Color::blue);
    // Made before the cube behind it on purpose: drawing in order of creation would blend the quad
    // with the background and miss the cube.
    MeshRenderer& faded = MakeMesh(PrimitiveType::Quad, {0, 0, 0}, Unlit(Color::red));
    faded.transform().SetLocalScale({2, 2, 1});
    MakeMesh(PrimitiveType::Cube, {0, 0, 2}, Unlit(Color::green))
        .transform()
        .SetLocalScale({1, 4, 1});
    engine::MaterialPropertyBlock block;
    block.SetFloat("_Alpha", 0.5f);
    faded.SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(faded.drawnColor().a, 0.5f);
    Step();
    // The cube is narrower than the quad, so one frame shows both cases: the middle pixel has
    // green behind it, and (24, 32) has only the blue background.
    EXPECT_PRED2(Near, Pixel(32, 32), Color32(128, 127, 0, 255)) << "half red over green";
    EXPECT_PRED2(Near, Pixel(24, 32), Color32(128, 0, 127, 255)) << "half red over blue";
    // The fade multiplies the block's own colour alpha; back at 1 the quad is opaque again.
    block.SetColor("_Color", Color(1, 0, 0, 0.5f));
    faded.SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(faded.drawnColor().a, 0.25f);
    // Clearing removes the half-transparent "_Color" as well. If it stayed, an "_Alpha" of 1 would
    // still give 0.5 * 1 = 0.5 and the quad would be blended.
    block.Clear();
    block.SetFloat("_Alpha", 1.0f);
    faded.SetPropertyBlock(block);
    Step();
    EXPECT_PRED2(Near, Pixel(32, 32), kRed);
}

// One flash strength and the colour a pure red box should show with it.
struct FlashCase {
    float intensity;
    Color32 drawn;
};

// "_Indensity" whitens the drawn colour by k / (1 + k), per instance: renderers flashed by
// different amounts still share one draw.
TEST_F(OffscreenRenderTest, AFlashWhitensEachInstanceByItsIntensity) {
    // Strength 1 mixes in 1 / 2 of white, raising green and blue from 0 to 128; strength 3 mixes
    // in 3 / 4, giving 191. At -1 the formula would divide by zero, and the expected result is
    // plain red, as for 0.
    const std::vector<FlashCase> cases = {
        {0.0f, Color32(255, 0, 0, 255)},
        {1.0f, Color32(255, 128, 128, 255)},
        {3.0f, Color32(255, 191, 191, 255)},
        {-1.0f, Color32(255, 0, 0, 255)},
    };
    MakeCamera({0, 0, -10}, Color::black);
    auto red = Unlit(Color::red);
    std::vector<MeshRenderer*> boxes;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Spaces the four boxes evenly about the middle, at x = -2.25, -0.75, 0.75 and 2.25.
        boxes.push_back(
            &MakeMesh(PrimitiveType::Cube, {static_cast<float>(i) * 1.5f - 2.25f, 0, 0}, red));
        engine::MaterialPropertyBlock block;
        block.SetFloat("_Indensity", cases[i].intensity);
        boxes.back()->SetPropertyBlock(block);
    }
    Step();
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].intensity);
        const Vector3 p = Camera::main()->WorldToScreenPoint(boxes[i]->transform().position());
        EXPECT_PRED2(Near, Pixel(static_cast<int>(p.x), static_cast<int>(p.y)), cases[i].drawn);
    }
}

TEST_F(OffscreenRenderTest, CanvasQuadsDrawWhereTheySayWithTintClipAndOrder) {
    auto texture = engine::Texture::FromRGBA(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    // Point filtering keeps each half of the quad in one flat colour; smoothing would mix red and
    // blue between the two texels.
    texture->filterMode = engine::FilterMode::Point;
    engine::DrawList2D back;
    const engine::Rect full(0, 0, 1, 1);
    back.AddRect({8, 8, 16, 16}, full, Color32(0, 255, 0, 255), nullptr, nullptr);
    back.AddRect({32, 0, 32, 32}, full, Color32(255, 255, 255, 255), texture.get(), nullptr);
    const engine::Rect clip(0, 40, 32, 24);
    // The quad spans x 0 to 64 and the clip ends at x = 32, so (16, 48) is painted and (48, 48) is
    // not.
    back.AddRect({0, 40, 64, 16}, full, Color32(255, 255, 0, 255), nullptr, &clip);
    engine::DrawList2D front;
    front.sortingOrder = 1;
    front.AddRect({12, 12, 4, 4}, full, Color32(0, 0, 255, 255), nullptr, nullptr);

    // Submitted before the list that belongs below it, so only the sorting order can bring the
    // small blue quad to the top.
    Renderer::Current().SubmitCanvas(front);
    Renderer::Current().SubmitCanvas(back);
    Step();
    EXPECT_PRED2(Near, Pixel(20, 20), kGreen);
    EXPECT_PRED2(Near, Pixel(13, 13), kBlue) << "the higher sorting order is on top";
    EXPECT_PRED2(Near, Pixel(4, 4), kBlack);
    EXPECT_PRED2(Near, Pixel(40, 16), kRed) << "left texel on the left";
    EXPECT_PRED2(Near, Pixel(56, 16), kBlue);
    EXPECT_PRED2(Near, Pixel(16, 48), Color32(255, 255, 0, 255));
    EXPECT_PRED2(Near, Pixel(48, 48), kBlack) << "outside the clip";

    // Nothing is submitted for this second frame, so the quads must be gone. The test has no
    // camera either, which leaves black.
    Step();
    EXPECT_PRED2(Near, Pixel(20, 20), kBlack) << "lists are drawn in the frame they are submitted";
}

TEST_F(OffscreenRenderTest, RenderTextureOfASecondCameraIsSampledByTheCanvas) {
    MakeCamera({0, 0, -5}, Color::black);
    auto target = std::make_shared<engine::RenderTexture>(32, 32);
    Camera& preview = MakeCamera({100, 0, -5}, Color::blue);
    // MakeCamera() tagged this camera as the main one too; the tag is removed so that
    // Camera::main() can only mean the first.
    preview.gameObject().SetTag("Untagged");
    preview.targetTexture = target;
    preview.depth = -1;
    MakeMesh(PrimitiveType::Cube, {100, 0, 0}, Unlit(Color::green));
    engine::DrawList2D ui;
    // Stretches the 32 x 32 target over the whole surface, so pixel (32, 32) samples its middle
    // and (2, 2) its corner. The blue expected there is the second camera's background; the main
    // camera clears to black.
    ui.AddRect({0, 0, kSize, kSize}, {0, 0, 1, 1}, Color32(255, 255, 255, 255), target.get(),
               nullptr);
    Renderer::Current().SubmitCanvas(ui);
    Step();
    EXPECT_PRED2(Near, Pixel(32, 32), kGreen);
    EXPECT_PRED2(Near, Pixel(2, 2), kBlue);
}

TEST_F(OffscreenRenderTest, WorldSpaceCanvasIsDrawnWithTheMainCamera) {
    MakeCamera({0, 0, -5}, Color::blue);
    engine::DrawList2D label;
    label.worldSpace = true;
    label.transform = engine::Matrix4x4::Translate({0, 1, 0});
    // The rectangle is in world units around the list's transform, so it covers y from 0.5 to 1.5.
    // Pixel (32, 20), below the middle of the screen, must still show the background.
    label.AddRect({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, Color32(0, 255, 0, 255), nullptr, nullptr);
    Renderer::Current().SubmitCanvas(label);
    Step();
    const Vector3 p = Camera::main()->WorldToScreenPoint({0, 1, 0});
    EXPECT_PRED2(Near, Pixel(static_cast<int>(p.x), static_cast<int>(p.y)), kGreen);
    EXPECT_PRED2(Near, Pixel(32, 20), kBlue);
}

TEST_F(OffscreenRenderTest, ParticlesAndLinesAreDrawnFacingTheCamera) {
    Camera& camera = MakeCamera({0, 0, -5}, Color::black);
    engine::BillboardList particles;
    particles.billboards.push_back({{0, -1, 0}, 2.0f, 0.0f, Color32(0, 255, 0, 255)});
    engine::LineStrip line;
    line.points = {{-3, 1, 0}, {0, 1.2f, 0}, {3, 1, 0}};
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = Color32(255, 0, 0, 255);
    Renderer::Current().SubmitBillboards(particles);
    Renderer::Current().SubmitLine(line);
    Step();
    const Vector3 dot = camera.WorldToScreenPoint({0, -1, 0});
    EXPECT_GT(Pixel(static_cast<int>(dot.x), static_cast<int>(dot.y)).g, 200);
    // Halfway along the first segment, from (-3, 1) to (0, 1.2), which gives (-1.5, 1.1).
    const Vector3 onLine = camera.WorldToScreenPoint({-1.5f, 1.1f, 0});
    EXPECT_PRED2(Near, Pixel(static_cast<int>(onLine.x), static_cast<int>(onLine.y)), kRed);
    EXPECT_PRED2(Near, Pixel(32, 2), kBlack);
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 2);
}

TEST_F(OffscreenRenderTest, NeighbouringDotListsShareADrawCallAndKeepTheirOrder) {
    Camera& camera = MakeCamera({0, 0, -5}, Color::black);
    engine::BillboardList under;
    under.billboards.push_back({{0, 0, 0}, 2.0f, 0.0f, Color32(0, 255, 0, 255)});
    engine::BillboardList over;
    over.billboards.push_back({{0, 0, 0}, 2.0f, 0.0f, Color32(255, 0, 0, 255)});
    engine::LineStrip line;
    line.points = {{-3, 2, 0}, {3, 2, 0}};
    // Both dots have the same place and size, so the order of these two calls alone decides which
    // one is on top.
    Renderer::Current().SubmitBillboards(under);
    Renderer::Current().SubmitBillboards(over);
    Renderer::Current().SubmitLine(line);
    Step();
    const Vector3 middle = camera.WorldToScreenPoint({0, 0, 0});
    const Color32 drawn = Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
    // A dot is opaque only at its very middle, so a little of the one below shows.
    EXPECT_GT(drawn.r, 200) << "the list submitted later is drawn over the earlier one";
    EXPECT_LT(drawn.g, 40);
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 2) << "both dot lists, then the line";
}

TEST_F(OffscreenRenderTest, TexturedBillboardsShowTheirTextureOutToTheCorners) {
    Camera& camera = MakeCamera({0, 0, -5}, Color::black);
    auto texture = engine::Texture::FromRGBA(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    texture->filterMode = engine::FilterMode::Point;
    engine::BillboardList sprites;
    sprites.texture = texture.get();
    sprites.billboards.push_back({{0, 0, 0}, 2.0f, 0.0f, Color32(255, 255, 255, 255)});
    Renderer::Current().SubmitBillboards(sprites);
    Step();
    const auto at = [&](float x, float y) {
        const Vector3 p = camera.WorldToScreenPoint({x, y, 0});
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_PRED2(Near, at(-0.5f, 0), kRed) << "left texel on the left";
    EXPECT_PRED2(Near, at(0.5f, 0), kBlue);
    // The sprite is 2 units wide and reaches 1 unit each way. This point is about 1.2 units from
    // its centre: inside the square, but outside a circle of radius 1.
    EXPECT_PRED2(Near, at(-0.85f, 0.85f), kRed) << "not cut round like a dot";
}

TEST_F(OffscreenRenderTest, LowerResolutionIsScaledUpToTheSurface) {
    engine::Screen::SetResolution(32, 32, true);
    EXPECT_EQ(engine::Screen::width(), kSize);
    // The surface keeps its 64 pixels while the scene is rendered at 32, so the pixel checks below
    // still use coordinates of the full surface.
    EXPECT_EQ(engine::Screen::renderWidth(), 32);
    Camera& camera = MakeCamera({0, 0, -5}, Color::blue);
    // The camera fills the right half of the screen, x 32 to 64 on the surface, which puts the
    // middle of its view at x = 48.
    camera.rect = {0.5f, 0, 0.5f, 1};
    MakeMesh(PrimitiveType::Cube, {0, 0, 0}, Unlit(Color::red));
    Step();
    EXPECT_PRED2(Near, Pixel(48, 32), kRed);
    EXPECT_PRED2(Near, Pixel(62, 2), kBlue);
    EXPECT_PRED2(Near, Pixel(10, 32), kBlack) << "no camera covers the left half";
}

TEST_F(OffscreenRenderTest, ScreenshotWritesTheFrameTopRowFirst) {
    engine::DrawList2D ui;
    // The quad fills y 32 to 64 counted from the bottom, the upper half of the picture. A file
    // written bottom row first would start with black.
    ui.AddRect({0, 32, kSize, 32}, {0, 0, 1, 1}, Color32(255, 0, 0, 255), nullptr, nullptr);
    Renderer::Current().SubmitCanvas(ui);
    Step();
    const auto file = dataDir() / "shot.png";
    ASSERT_TRUE(engine::Display::Screenshot(file));
    int w = 0;
    int h = 0;
    int channels = 0;
    // Turns off stb_image's flipping for this thread, so that the rows arrive in the order the
    // file holds them.
    stbi_set_flip_vertically_on_load_thread(0);
    // The 4 asks for RGBA whatever the file stores, which the byte offsets below rely on.
    unsigned char* png = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kSize);
    EXPECT_EQ(h, kSize);
    EXPECT_EQ(png[0], 255) << "the top row is red";
    EXPECT_EQ(png[3], 255) << "opaque";
    EXPECT_EQ(png[(static_cast<size_t>(h - 1) * w) * 4], 0) << "the bottom row is black";
    stbi_image_free(png);
    // The folder was never created, so the write has to fail and be reported as false.
    EXPECT_FALSE(engine::Display::Screenshot(dataDir() / "no-dir" / "shot.png"));
}

using HeadlessRenderTest = testing_support::EngineTest;

TEST_F(HeadlessRenderTest, WithoutADisplayNothingIsDrawnAndFramesRun) {
    // Closes the display first, so every call after it runs with nothing to draw on. Submitting,
    // stepping, reading a frame and taking a screenshot must all return normally.
    engine::Display::Close();
    Renderer& renderer = Renderer::Current();
    EXPECT_FALSE(renderer.available());
    engine::DrawList2D ui;
    ui.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, Color32(255, 0, 0, 255), nullptr, nullptr);
    renderer.SubmitCanvas(ui);
    GameObject::Create("Camera").AddComponent<Camera>();
    Step(2);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    int w = 0;
    int h = 0;
    EXPECT_TRUE(engine::Display::ReadFrame(w, h).empty());
    EXPECT_FALSE(engine::Display::Screenshot(dataDir() / "unused.png"));
    EXPECT_TRUE(engine::Display::PumpEvents());
}

}  // namespace

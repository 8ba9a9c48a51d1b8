/*
 * Checks how particle systems and line renderers become the billboard lists and line strips that
 * EffectsSubmitter holds for drawing. The first tests build effects, step some frames so that
 * particles exist, call Collect and compare the lists with their sources in content, number and
 * order. The last one leaves collecting to the engine's own frames and reads pixels from an
 * offscreen picture instead.
 */
#include <gtest/gtest.h>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectsSubmitter.h"
#include "support/OffscreenDisplayTest.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::EffectsSubmitter;
using engine::GameObject;
using engine::LineRenderer;
using engine::ParticleSystem;
using engine::Vector3;

ParticleSystem& MakeParticles(const Vector3& at, const Color& color) {
    GameObject& object = GameObject::Create("Sparks");
    object.transform().SetPosition(at);
    auto& system = object.AddComponent<ParticleSystem>();
    // Without a starting speed the particles stay around the emitter, so the drawing test knows
    // where to look for them.
    system.SetStartSpeed(0.0f);
    system.SetStartSize(1.5f);
    system.SetStartColor(color);
    // Particles are emitted over time, so a new system has nothing to draw until frames have been
    // stepped.
    system.SetEmissionRate(60.0f);
    return system;
}

LineRenderer& MakeLine(std::vector<Vector3> points, const Color& color) {
    auto& line = GameObject::Create("Beam").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetStartWidth(0.5f);
    // Different from the start width, so that swapped ends would show in the strip.
    line.SetEndWidth(0.25f);
    line.SetStartColor(color);
    line.SetEndColor(color);
    return line;
}

class EffectsSubmitTest : public testing_support::EngineTest {};

TEST_F(EffectsSubmitTest, ParticlesBecomeBillboardsAndLinesStripsInWorldSpace) {
    ParticleSystem& sparks = MakeParticles({1, 2, 3}, Color::green);
    sparks.gameObject().SetLayer(5);
    LineRenderer& beam = MakeLine({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, Color::red);
    // The points now count from the object's transform, and Collect must turn them into world
    // positions: with the object at x = 10, the point {1, 1, 0} becomes {11, 1, 0}.
    beam.SetUseWorldSpace(false);
    beam.transform().SetPosition({10, 0, 0});
    Step(10);
    ASSERT_GT(sparks.particleCount(), 0);

    EffectsSubmitter& submitter = EffectsSubmitter::Current();
    submitter.Collect();
    ASSERT_EQ(submitter.billboards().size(), 1u);
    const engine::BillboardList& list = submitter.billboards()[0];
    EXPECT_EQ(list.layer, 5);
    // A fatal check, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(list.billboards.size(), sparks.particles().size());
    for (size_t i = 0; i < list.billboards.size(); ++i) {
        EXPECT_EQ(list.billboards[i].position, sparks.particles()[i].position);
        EXPECT_FLOAT_EQ(list.billboards[i].size, 1.5f);
        EXPECT_EQ(list.billboards[i].color, Color32(0, 255, 0, 255));
    }
    ASSERT_EQ(submitter.lines().size(), 1u);
    const engine::LineStrip& strip = submitter.lines()[0];
    EXPECT_EQ(strip.points, (std::vector<Vector3>{{10, 0, 0}, {11, 0, 0}, {11, 1, 0}}));
    EXPECT_FLOAT_EQ(strip.startWidth, 0.5f);
    EXPECT_FLOAT_EQ(strip.endWidth, 0.25f);
    EXPECT_EQ(strip.startColor, Color32(255, 0, 0, 255));
}

TEST_F(EffectsSubmitTest, OnlyEnabledEffectsOfActiveObjectsWithSomethingToDrawCount) {
    MakeParticles({}, Color::white);
    MakeLine({{0, 0, 0}, {1, 0, 0}}, Color::white);
    // From here on, effects that must be left out: an inactive object, a disabled line, a line of
    // a single point and a system that emits nothing.
    MakeParticles({}, Color::white).gameObject().SetActive(false);
    MakeLine({{0, 0, 0}, {1, 0, 0}}, Color::white).SetEnabled(false);
    MakeLine({{0, 0, 0}}, Color::white);
    MakeParticles({}, Color::white).SetEmissionEnabled(false);
    GameObject& parent = GameObject::Create("Parent");
    // This one does count: an active parent does not hide its child, which makes two lines with
    // the plain one above.
    MakeLine({{0, 0, 0}, {1, 0, 0}}, Color::white)
        .transform()
        .SetParent(&parent.transform(), false);
    Step(10);

    EffectsSubmitter& submitter = EffectsSubmitter::Current();
    submitter.Collect();
    EXPECT_EQ(submitter.billboards().size(), 1u);
    EXPECT_EQ(submitter.lines().size(), 2u) << "children count too";
    parent.SetActive(false);
    // Collected again without a step: the change of the parent shows at once, and the lists are
    // rebuilt, not added to.
    submitter.Collect();
    EXPECT_EQ(submitter.lines().size(), 1u);
}

TEST_F(EffectsSubmitTest, ListsFollowTheOrderEffectsWereEnabledIn) {
    const Color colors[] = {Color::red, Color::green, Color::blue};
    std::vector<ParticleSystem*> systems;
    for (const Color& color : colors) systems.push_back(&MakeParticles({}, color));
    LineRenderer& first = MakeLine({{0, 0, 0}, {1, 0, 0}}, Color::red);
    MakeLine({{0, 0, 0}, {1, 0, 0}}, Color::green);
    // Reduces a collection to one colour per effect, the particle systems first and then the
    // lines, so one list shows the order of both.
    const auto order = [] {
        EffectsSubmitter& submitter = EffectsSubmitter::Current();
        submitter.Collect();
        std::vector<Color32> out;
        for (const engine::BillboardList& list : submitter.billboards()) {
            // Taking the front is allowed because a system without particles gets no list.
            out.push_back(list.billboards.front().color);
        }
        for (const engine::LineStrip& line : submitter.lines()) out.push_back(line.startColor);
        return out;
    };
    const Color32 red(255, 0, 0, 255);
    const Color32 green(0, 255, 0, 255);
    const Color32 blue(0, 0, 255, 255);
    Step(10);
    EXPECT_EQ(order(), (std::vector<Color32>{red, green, blue, red, green}));

    systems[1]->SetEnabled(false);
    first.gameObject().SetActive(false);
    Step(10);
    EXPECT_EQ(order(), (std::vector<Color32>{red, blue, green})) << "the rest keep their order";

    systems[1]->SetEnabled(true);
    first.gameObject().SetActive(true);
    // Gives the system that was switched on again time to have particles, without which it would
    // be missing from the lists.
    Step(10);
    // Each kind is ordered by itself: among the particles green moves behind blue, among the lines
    // red moves behind green.
    EXPECT_EQ(order(), (std::vector<Color32>{red, blue, green, green, red}))
        << "enabled again: drawn last";
}

class EffectsSubmitOffscreenTest : public testing_support::OffscreenDisplayTest<64> {};

TEST_F(EffectsSubmitOffscreenTest, SubmittedEffectsAppearInTheFrame) {
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -5});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black;
    // The result is dropped; the call is made for the submitter to be in place before the frames
    // run, as this test never calls Collect itself.
    EffectsSubmitter::Current();
    MakeParticles({0, -1, 0}, Color::green);
    MakeLine({{-3, 1, 0}, {3, 1, 0}}, Color::red);
    Step(3);

    const std::vector<uint8_t> frame = Frame();
    // Projecting through the camera gives the pixel to read without fixing the field of view here.
    const Vector3 dot = camera.WorldToScreenPoint({0, -1, 0});
    // A point halfway along the left part of the line, away from the middle column where the
    // particles are.
    const Vector3 onLine = camera.WorldToScreenPoint({-1.5f, 1, 0});
    // Screen points count rows from the bottom.
    const uint8_t* green = Pixel(frame, static_cast<int>(dot.x), 63 - static_cast<int>(dot.y));
    // The frame's 64 rows run from the top, so screen row 0 is frame row 63.
    const uint8_t* red = Pixel(frame, static_cast<int>(onLine.x), 63 - static_cast<int>(onLine.y));
    // Bytes are in red, green, blue order; lower bounds are used, as the drawn colour need not
    // reach full strength.
    EXPECT_GT(green[1], 150);
    EXPECT_GT(red[0], 200);
    // A band of 64 by 8 pixels that neither effect reaches must stay black like the background.
    EXPECT_EQ(Lit(frame, {0, 0, 64, 8}), 0) << "nothing else";
}

}  // namespace

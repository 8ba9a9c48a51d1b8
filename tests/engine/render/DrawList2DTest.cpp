/*
 * Checks how a 2D draw list batches quads into commands and lays out its vertices and indices.
 * Rectangles or free quads go in, and the tests read back commands, vertices and indices. A quad
 * joins the last command while texture, clip and saturation match it, otherwise it opens a new
 * one.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color32;
using engine::DrawList2D;
using engine::Rect;

TEST(DrawList2DTest, QuadsMergeWhileTextureClipAndSaturationStayTheSame) {
    engine::Texture a(1, 1);
    engine::Texture b(1, 1);
    const Rect uv(0, 0, 1, 1);
    const Rect clip(0, 0, 50, 50);
    const Rect otherClip(0, 0, 60, 50);
    const Color32 white(255, 255, 255, 255);
    DrawList2D list;
    list.AddRect({0, 0, 10, 10}, uv, white, &a, nullptr);
    list.AddRect({10, 0, 10, 10}, uv, white, &a, nullptr);           // merges
    list.AddRect({20, 0, 10, 10}, uv, white, &b, nullptr);           // new texture
    list.AddRect({30, 0, 10, 10}, uv, white, &b, &clip);             // clipped
    list.AddRect({40, 0, 10, 10}, uv, white, &b, &clip);             // merges
    list.AddRect({50, 0, 10, 10}, uv, white, &b, &otherClip);        // another clip
    list.AddRect({60, 0, 10, 10}, uv, white, &b, &otherClip, 0.0f);  // greyed
    list.AddRect({70, 0, 10, 10}, uv, white, &a, nullptr);           // back to the first texture

    // The eight quads fall into runs of 2, 1, 2, 1, 1 and 1. Quads with texture a at both ends
    // stay apart, because merging them would change the draw order.
    ASSERT_EQ(list.commands().size(), 6u);
    const auto& c = list.commands();
    EXPECT_EQ(c[0].texture, &a);
    EXPECT_EQ(c[0].indexCount, 12u);
    // Two merged quads of six indices each come first, so the second command starts at 12.
    EXPECT_EQ(c[1].firstIndex, 12u);
    EXPECT_FALSE(c[1].clipped);
    EXPECT_TRUE(c[2].clipped);
    EXPECT_EQ(c[2].clip, clip);
    EXPECT_EQ(c[2].indexCount, 12u);
    EXPECT_EQ(c[3].clip, otherClip);
    EXPECT_EQ(c[4].saturation, 0.0f);
    EXPECT_EQ(c[5].texture, &a);
    EXPECT_EQ(c[5].firstIndex + c[5].indexCount, list.indices().size());
    EXPECT_EQ(list.vertices().size(), 32u);
}

TEST(DrawList2DTest, QuadCornersCarryTheirTextureCoordinates) {
    DrawList2D list;
    const engine::Vector2 corners[4] = {{0, 0}, {0, 8}, {4, 8}, {4, 0}};
    // The texture rectangle is x, y, width, height: 0.25 + 0.5 gives the right edge 0.75, and 0.5
    // + 0.25 the far edge 0.75.
    list.AddQuad(corners, {0.25f, 0.5f, 0.5f, 0.25f}, Color32(1, 2, 3, 4), nullptr, nullptr);
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].uv, engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(v[1].uv, engine::Vector2(0.25f, 0.75f));
    EXPECT_EQ(v[2].uv, engine::Vector2(0.75f, 0.75f));
    EXPECT_EQ(v[3].uv, engine::Vector2(0.75f, 0.5f));
    EXPECT_EQ(v[2].color, Color32(1, 2, 3, 4));
    EXPECT_EQ(list.indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.vertices().empty());
}

}  // namespace

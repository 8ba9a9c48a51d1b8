/*
 * Covers loading materials from JSON and overriding their values per renderer. The fixture points
 * the application at a temporary resource folder, Write puts material files there, and the tests
 * load them through Resources by path without the extension. The last test needs no files: it
 * shares one material between two renderers and gives one of them a property block.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Material;
using engine::ShaderKind;

class MaterialTest : public testing_support::EngineTest {
protected:
    // The resource root is set before a test body runs, so files written later are found by Load.
    MaterialTest() {
        root_ = dataDir() / "resources";
        std::filesystem::create_directories(root_ / "Material");
        engine::Application::SetPaths(dataDir(), dataDir(), root_);
    }
    // Write("Bad0", ...) creates Material/Bad0.mat.json, which is loaded as "Material/Bad0".
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "Material" / (name + ".mat.json")) << text;
    }
    std::filesystem::path root_;
};

TEST_F(MaterialTest, LoadsShaderColourAndProperties) {
    Write("ImgTrans", R"({"shader": "transparent", "color": "#FF000080",
                          "colors": {"_Tint": [0, 1, 0]}, "floats": {"_Saturation": 1}})");
    auto material = engine::Resources::Load<Material>("Material/ImgTrans");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name, "ImgTrans");
    EXPECT_EQ(material->shader, ShaderKind::Transparent);
    EXPECT_TRUE(material->transparent());
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(material->GetColor("_Color").a, 128.0f / 255.0f, 1e-6f);
    // An array of three numbers is accepted and gets alpha 1.
    EXPECT_EQ(material->GetColor("_Tint"), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), 1.0f);
    EXPECT_TRUE(material->HasProperty("_Saturation"));
    EXPECT_FALSE(material->HasProperty("_Glow"));
    material->SetFloat("_Saturation", 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), 0.0f);
    // "_Color" and the color field are one value, so setting it by name shows in the field.
    material->SetColor("_Color", Color::blue);
    EXPECT_EQ(material->color, Color::blue);
}

TEST_F(MaterialTest, MalformedMaterialsAreLoggedAndEmpty) {
    // The first four are well-formed JSON with an unknown shader, a colour word, too few
    // components and a text where a number belongs. "[]" parses but is no object, and "{" does not
    // parse at all.
    const char* cases[] = {R"({"shader": "glass"})",
                           R"({"color": "red"})",
                           R"({"color": [1, 2]})",
                           R"({"floats": {"_A": "x"}})",
                           "[]",
                           "{"};
    int n = 0;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A name of its own for each case, Bad0 to Bad5, keeps one load from being answered by
        // another.
        const std::string name = "Bad" + std::to_string(n++);
        Write(name, text);
        EXPECT_EQ(engine::Resources::Load<Material>("Material/" + name), nullptr);
    }
    // One error per case, so a file that is reported twice fails here too.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "malformed"), 6);
}

TEST_F(MaterialTest, PropertyBlockOverridesTheSharedColourForOneRenderer) {
    auto shared = std::make_shared<Material>(ShaderKind::Lit, Color::white);
    auto& a = engine::GameObject::Create("A").AddComponent<engine::MeshRenderer>();
    auto& b = engine::GameObject::Create("B").AddComponent<engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    engine::MaterialPropertyBlock block;
    a.GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", Color(1, 0, 0, 0.5f));
    block.SetFloat("_Flash", 2.0f);
    // The renderer draws with the block's colour from here on, while the material that b also uses
    // keeps its own.
    a.SetPropertyBlock(block);
    EXPECT_EQ(a.drawnColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(b.drawnColor(), Color::white);
    EXPECT_EQ(shared->color, Color::white) << "the shared material is left untouched";

    engine::MaterialPropertyBlock read;
    a.GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Flash"), 2.0f);
    // Setting an empty block removes the override, and the shared colour shows again.
    a.SetPropertyBlock({});
    EXPECT_FALSE(a.HasPropertyBlock());
    EXPECT_EQ(a.drawnColor(), Color::white);
}

}  // namespace

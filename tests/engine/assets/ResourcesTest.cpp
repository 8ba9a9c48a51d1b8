/*
 * Loads resources by type and path from the test's resources folder and checks caching, missing
 * files and refused paths. Text files get a loader of their own, registered at program start, to
 * show that the requested type decides which file a path means. A missing resource gives null in
 * silence, while a path that is not allowed gives null with an error, and the tests tell the two
 * apart by the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetsTest.h"
#include "engine/assets/Resources.h"

using engine::LogLevel;
using engine::Resources;
using engine::Template;

namespace {

// A second loadable type, registered the way other modules register theirs.
struct TextAsset {
    std::string text;
    // Reads the first line only, without its line break.
    static std::shared_ptr<TextAsset> LoadFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        return std::make_shared<TextAsset>(TextAsset{line});
    }
};
const engine::ResourceLoaderRegistrar<TextAsset> textLoader(".txt", &TextAsset::LoadFile);

class ResourcesTest : public assets_test::AssetsTest {};

TEST_F(ResourcesTest, LoadsEachResourceOnceByTypeAndPath) {
    const auto panel = Resources::Load<Template>("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    // Equal pointers: the second request returns the object already loaded instead of reading the
    // file again.
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Panel"), panel);
    EXPECT_NE(Resources::Load<Template>("Prefabs/Leaf"), panel);

    const auto text = Resources::Load<TextAsset>("Notes/Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "hello from a text resource");
    // Paths carry no extension; the type supplies it. Notes/Hello exists as text and Prefabs/Panel
    // as a template, so asking for either as the other type finds nothing.
    EXPECT_EQ(Resources::Load<Template>("Notes/Hello"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/Panel"), nullptr);
}

TEST_F(ResourcesTest, InstantiatesATemplateByPath) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject* leaf = Resources::Instantiate("Prefabs/Leaf", &parent.transform());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->name(), "Leaf(Clone)");
    EXPECT_EQ(leaf->transform().parent(), &parent.transform());
    // The parent is in place before Awake runs; "-" stands for the target the leaf does not have.
    EXPECT_EQ(assets_test::Journal(), std::vector<std::string>{"leaf:Parent:-"});
}

TEST_F(ResourcesTest, MissingResourcesAreEmptyAndNotLogged) {
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Nope"), nullptr);
    EXPECT_EQ(Resources::Load<Template>(""), nullptr);
    // This path names a folder, which is no resource either.
    EXPECT_EQ(Resources::Load<Template>("Prefabs"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Prefabs/Nope"), nullptr);
    EXPECT_EQ(world().roots().size(), 0u);
    EXPECT_TRUE(log().empty());
}

// The resources folder sits inside a folder that also holds a template; no path reaches it.
TEST_F(ResourcesTest, PathsLeavingTheResourcesFolderAreRejected) {
    const std::filesystem::path root = dataDir() / "Resources";
    std::filesystem::create_directories(root / "Sub");
    // A real template just above the root. Without it the paths below would give null merely
    // because nothing is there.
    std::ofstream(dataDir() / "Secret.json") << R"({"name": "Secret"})";
    std::ofstream(root / "Inside.json") << R"({"name": "Inside"})";
    engine::Application::SetPaths(dataDir(), dataDir(), root);
    // The plain path loads while the one with ".." gives null, so the two results differ. Sub was
    // created above, so the path would lead to the file if it were followed.
    ASSERT_NE(Resources::Load<Template>("Sub/../Inside"), Resources::Load<Template>("Inside"))
        << "'..' must be refused even when the file lies inside";

    const std::string absolute = (dataDir() / "Secret").string();
    for (const std::string& path : {std::string("../Secret"), std::string("Sub/../../Secret"),
                                    std::string("Sub/.."), absolute}) {
        SCOPED_TRACE(path);
        ClearLog();
        EXPECT_EQ(Resources::Load<Template>(path), nullptr);
        EXPECT_EQ(Resources::Instantiate(path), nullptr);
        // One error from Load and one from Instantiate: a refusal is reported for each call.
        EXPECT_EQ(CountLog(LogLevel::Error, "not a relative path inside the resources folder"), 2);
    }
}

}  // namespace

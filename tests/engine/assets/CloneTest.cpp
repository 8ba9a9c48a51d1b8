/*
 * Clones a live object tree and checks that the copy takes over current values, points to its own
 * parts and wakes in the right order. The fixture builds a panel from a template and then changes
 * it, so a clone made from the template instead of the live object would show. Copies are compared
 * by path through At and Probe, and the wake order is read from the Awake journal.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetsTest.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"

using assets_test::AssetProbe;
using assets_test::Journal;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

using Strings = std::vector<std::string>;

// A live panel (from the template, then changed at run time) beside an outside object.
class CloneTest : public assets_test::AssetsTest {
protected:
    CloneTest()
        : outside_(GameObject::Create("Outside")),
          original_(*engine::Resources::Instantiate("Prefabs/Panel")) {
        AssetProbe& probe = Probe(original_, "");
        probe.count = 42;
        probe.baseValue = 9;
        probe.labels = {"x", "y"};
        // One reference leads out of the tree and one into it, so a single list covers both the
        // kept and the remapped case.
        probe.targets = {engine::Ref<GameObject>(&outside_), &At(original_, "Body")};
        probe.prefab = engine::Resources::Load<engine::Template>("Prefabs/Leaf");
        Probe(original_, "Body/Icon").peer = &outside_.AddComponent<AssetProbe>();
        Probe(original_, "Body").SetEnabled(false);
        At(original_, "Model").transform().SetLocalPosition({4.0f, 5.0f, 6.0f});
        // Building the panel has already written Awake entries; dropping them leaves only those of
        // the clones.
        Journal().clear();
    }

    static GameObject& At(GameObject& root, std::string_view path) {
        // The path must exist, since the result is not checked. An empty path gives the root
        // itself.
        return root.transform().Find(path)->gameObject();
    }
    static AssetProbe& Probe(GameObject& root, std::string_view path) {
        return *At(root, path).GetComponent<AssetProbe>();
    }

    GameObject& outside_;
    GameObject& original_;
};

TEST_F(CloneTest, CopiesTheTreeWithCurrentValues) {
    GameObject& copy = engine::Instantiate(original_);
    // The suffix is added to the current name, which already carries one from the template
    // instance.
    EXPECT_EQ(copy.name(), "Panel(Clone)(Clone)");
    EXPECT_EQ(At(copy, "Body/Icon").name(), "Icon");
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_EQ(copy.tag(), "Window");
    EXPECT_FALSE(At(copy, "Hidden").activeSelf());
    EXPECT_EQ(At(copy, "Model").transform().localPosition(), Vector3(4.0f, 5.0f, 6.0f));
    auto* body = dynamic_cast<engine::RectTransform*>(&At(copy, "Body").transform());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->anchoredPosition(), Vector2(10.0f, -20.0f));

    const AssetProbe& probe = Probe(copy, "");
    EXPECT_EQ(probe.count, 42);
    EXPECT_EQ(probe.baseValue, 9);
    EXPECT_EQ(probe.labels, (Strings{"x", "y"}));
    // The template is shared between original and copy, not cloned along.
    EXPECT_EQ(probe.prefab, Probe(original_, "").prefab);
    EXPECT_FALSE(Probe(copy, "Body").enabled());
    EXPECT_FALSE(Probe(copy, "Hidden").enabled());
    EXPECT_TRUE(Probe(copy, "Body/Icon").enabled());
    EXPECT_EQ(Probe(original_, "").count, 42);
}

TEST_F(CloneTest, RemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
    GameObject& copy = engine::Instantiate(original_);
    const AssetProbe& probe = Probe(copy, "");
    EXPECT_EQ(probe.target.get(), &At(copy, "Body/Icon"));
    EXPECT_EQ(probe.peer.get(), &Probe(copy, "Body/Icon"));
    ASSERT_EQ(probe.targets.size(), 2u);
    EXPECT_EQ(probe.targets[0].get(), &outside_);
    EXPECT_EQ(probe.targets[1].get(), &At(copy, "Body"));
    EXPECT_EQ(Probe(copy, "Body").box.get(), &At(copy, "Body/Icon").transform());
    EXPECT_EQ(Probe(copy, "Body").peer.get(), &probe);
    // This peer sits on the outside object, so the copy still points to the same component as the
    // original.
    EXPECT_EQ(Probe(copy, "Body/Icon").peer.get(), outside_.GetComponent<AssetProbe>());
}

TEST_F(CloneTest, WakesLikeATemplateInstanceUnderItsParent) {
    GameObject& list = GameObject::Create("List", true);
    GameObject& hidden = At(original_, "Hidden");
    GameObject& row = engine::Instantiate(hidden, &list.transform());
    EXPECT_EQ(row.transform().parent(), &list.transform());
    // Hidden is inactive and so is its copy, so nothing wakes until the row is activated.
    EXPECT_EQ(Journal(), Strings{});
    row.SetActive(true);
    // The target is the panel's root, which lies outside the cloned subtree, so it still names the
    // original. The parent entry "List" shows that the row was attached before it woke.
    EXPECT_EQ(Journal(), (Strings{"hidden:List:Panel(Clone)", "inner:Hidden(Clone):-"}));
    EXPECT_FALSE(hidden.activeSelf());

    Journal().clear();
    engine::Instantiate(original_, &list.transform());
    // Parents wake before their children, and targets already name the copy's objects. The probe
    // on Body is disabled but still wakes; the one under the inactive Hidden does not.
    EXPECT_EQ(Journal(), (Strings{"root:List:Icon", "body:Panel(Clone)(Clone):Panel(Clone)(Clone)",
                                  "icon:Body:Body"}));
}

}  // namespace

/*
 * Checks the tree of transforms: lookup, sibling order, placement under a new parent, component
 * searches, scene unload and inherited activity. The tests build small trees, mostly through the
 * Child helper, and compare addresses, since the objects found must be the very ones created.
 * Several of them deactivate an object to separate searches that see inactive objects from those
 * that skip them.
 */
#include <gtest/gtest.h>

#include "engine/core/Recorder.h"
#include "engine/math/Quaternion.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

class HierarchyTest : public testing_support::EngineTest {
protected:
    // Passing false keeps the child's local placement, so it takes over the parent's position,
    // rotation and scale.
    GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& c = GameObject::Create(name);
        c.transform().SetParent(&parent.transform(), false);
        return c;
    }
};

TEST_F(HierarchyTest, LookupByIndexNameAndPath) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = Child(root, "A");
    GameObject& b = Child(root, "B");
    GameObject& leaf = Child(b, "Leaf");
    // Makes B and Leaf inactive in the hierarchy, which is what tells the searches below apart.
    b.SetActive(false);

    EXPECT_EQ(root.transform().GetChild(1), &b.transform());
    // An index past the last child gives null, not an error.
    EXPECT_EQ(root.transform().GetChild(2), nullptr);
    EXPECT_EQ(root.transform().Find("A"), &a.transform());
    EXPECT_EQ(root.transform().Find("B/Leaf"), &leaf.transform());  // inactive included
    EXPECT_EQ(root.transform().Find("B/None"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/A"), &a);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // scene search sees active objects only
    // The fixture's own Find reaches the inactive leaf by its full path, unlike GameObject::Find.
    EXPECT_EQ(Find("Root/B/Leaf"), &leaf);
}

TEST_F(HierarchyTest, SiblingOrder) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = Child(root, "A");
    GameObject& b = Child(root, "B");
    GameObject& c = Child(root, "C");
    // The order goes from A B C to C A B, and then to C B A once A is moved last.
    c.transform().SetAsFirstSibling();
    a.transform().SetAsLastSibling();
    EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    // An index beyond the end is clamped to the last place, which gives C A B.
    b.transform().SetSiblingIndex(99);
    EXPECT_EQ(root.transform().GetChild(2), &b.transform());
}

// The parent is moved, turned and scaled all at once, so a conversion that forgets one of the
// three gives a wrong position or scale.
TEST_F(HierarchyTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().SetPosition(Vector3(10, 0, 0));
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale(Vector3(2, 2, 2));

    GameObject& kept = GameObject::Create("K");
    kept.transform().SetPosition(Vector3(1, 2, 3));
    // Keeping the world placement means new local values: under a parent of scale 2 the local
    // scale has to become 0.5 for the world scale to stay 1.
    kept.transform().SetParent(&parent.transform(), true);
    EXPECT_EQ(kept.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(kept.transform().lossyScale(), Vector3(1, 1, 1));

    GameObject& local = GameObject::Create("L");
    local.transform().SetLocalPosition(Vector3(0, 0, 1));
    local.transform().SetParent(&parent.transform(), false);
    EXPECT_EQ(local.transform().localPosition(), Vector3(0, 0, 1));
    // Forward of a parent turned 90 degrees about y is +x; scale 2 doubles the offset.
    EXPECT_EQ(local.transform().position(), Vector3(12, 0, 0));
    // An object's own position is the origin of its local space, so the inverse must undo all that
    // the parent adds.
    EXPECT_EQ(local.transform().InverseTransformPoint(local.transform().position()), Vector3::zero);
}

TEST_F(HierarchyTest, ReparentingUnderADescendantIsRefused) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = Child(a, "B");
    // B already hangs below A, so accepting this would close a loop with no root. The call leaves
    // A where it was, at the top.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST_F(HierarchyTest, ComponentQueries) {
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = Child(root, "Hidden");
    hidden.AddComponent<core_test::Recorder>();
    hidden.SetActive(false);
    GameObject& shown = Child(root, "Shown");
    auto& visible = shown.AddComponent<core_test::Recorder>();

    // Hidden comes first among the children, so getting the second one proves that inactive
    // objects are passed over. The list version includes them when given true.
    EXPECT_EQ(root.GetComponentInChildren<core_test::Recorder>(), &visible);
    EXPECT_EQ(root.GetComponentsInChildren<core_test::Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<core_test::Recorder>(true).size(), 2u);
    // The search upwards begins at the component's own object, so Shown's transform is found
    // before Root's.
    EXPECT_EQ(visible.GetComponentInParent<Transform>(), &shown.transform());
    EXPECT_EQ(world().FindObjectOfType<core_test::Recorder>(), &visible);
}

TEST_F(HierarchyTest, TagsAndSceneUnload) {
    GameObject& player = GameObject::Create("Player");
    player.SetTag("Player");
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.DontDestroyOnLoad();
    EXPECT_EQ(GameObject::FindWithTag("Player"), &player);
    // New objects carry the tag "Untagged"; Player has given it up, which leaves Keeper.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 1u);
    world().UnloadScene();
    // The roots are checked after a full frame, when the unloaded objects are gone.
    Step();
    // ASSERT stops the test here if the list is empty, since the next line indexes into it.
    ASSERT_EQ(world().roots().size(), 1u);
    EXPECT_EQ(world().roots()[0], &keeper);
}

TEST_F(HierarchyTest, DeactivatingAParentDeactivatesChildrenInHierarchy) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = Child(root, "C");
    root.SetActive(false);
    // The child's own flag is untouched; just the state it inherits changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    GameObject& moved = GameObject::Create("M");
    moved.transform().SetParent(&child.transform());
    EXPECT_FALSE(moved.activeInHierarchy());
    // Detached from the inactive branch, the object is active again without a call to SetActive,
    // because its own flag stayed true.
    moved.transform().SetParent(nullptr);
    EXPECT_TRUE(moved.activeInHierarchy());
}

}  // namespace

/*
 * Builds objects from templates and checks the resulting tree, the order in which the probes wake
 * and where their references lead. Most tests share the panel loaded by the fixture, so the names,
 * layers and numbers expected here must agree with the resource "Prefabs/Panel"; one test parses
 * its own text instead. Probes report to the shared Journal as they wake, so its entries show the
 * order of the Awake calls and what each probe could already see.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetsTest.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"

using assets_test::AssetProbe;
using assets_test::Journal;
using engine::GameObject;
using engine::Template;
using engine::Vector2;
using engine::Vector3;

namespace {

using Strings = std::vector<std::string>;

class TemplateInstantiateTest : public assets_test::AssetsTest {
protected:
    // A fatal assertion cannot be used in a constructor, so each test that needs panel_ asserts
    // that it is not null before using it.
    TemplateInstantiateTest() : panel_(engine::Resources::Load<Template>("Prefabs/Panel")) {}

    // A full-screen UI parent, as a canvas would be.
    static GameObject& MakeHost() {
        // The second argument has to give the object a RectTransform, since the static_cast on the
        // next line does not check the type.
        GameObject& host = GameObject::Create("Host", true);
        static_cast<engine::RectTransform&>(host.transform()).SetSizeDelta({720.0f, 1280.0f});
        return host;
    }
    // Needs a path that exists and an object with an AssetProbe; neither step checks for null.
    AssetProbe& ProbeAt(std::string_view path) { return *Find(path)->GetComponent<AssetProbe>(); }

    std::shared_ptr<Template> panel_;
};

TEST_F(TemplateInstantiateTest, BuildsTheTreeWithNamesFlagsAndPlacements) {
    ASSERT_NE(panel_, nullptr);
    GameObject& host = MakeHost();
    GameObject& root = engine::Instantiate(*panel_, &host.transform());

    // The instance's name gets "(Clone)" appended, so the paths looked up below carry it too.
    EXPECT_EQ(root.name(), "Panel(Clone)");
    EXPECT_EQ(root.transform().parent(), &host.transform());
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.tag(), "Window");
    // Collected by a lambda called on the spot so that the list can be const. Comparing whole
    // lists checks the number of children and their order together.
    const Strings childNames = [&] {
        Strings names;
        for (const engine::Transform* c : root.transform().children()) {
            names.push_back(c->gameObject().name());
        }
        return names;
    }();
    EXPECT_EQ(childNames, (Strings{"Body", "Hidden", "Model"}));
    ASSERT_NE(Find("Host/Panel(Clone)/Body/Icon"), nullptr);
    // Inner keeps its own active flag, but Hidden above it is off, so Inner is not active in the
    // hierarchy.
    EXPECT_FALSE(Find("Host/Panel(Clone)/Hidden")->activeSelf());
    EXPECT_TRUE(Find("Host/Panel(Clone)/Hidden/Inner")->activeSelf());
    EXPECT_FALSE(Find("Host/Panel(Clone)/Hidden/Inner")->activeInHierarchy());

    // The root stretches over the host, so the top-left anchored body sits at its corner.
    auto& rootRect = static_cast<engine::RectTransform&>(root.transform());
    // The root takes its size from the host's 720 by 1280; with another host size the body's
    // position below would change too.
    EXPECT_EQ(rootRect.rect().size(), Vector2(720.0f, 1280.0f));
    // A dynamic_cast, because whether Body got a RectTransform is itself part of the check; a
    // plain Transform gives null.
    auto* body = dynamic_cast<engine::RectTransform*>(&Find("Host/Panel(Clone)/Body")->transform());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->pivot(), Vector2(0.0f, 1.0f));
    EXPECT_EQ(body->sizeDelta(), Vector2(200.0f, 100.0f));
    // Measured from the middle of a 720 by 1280 root, the top-left corner is at (-360, 640). The
    // expected point is 10 to the right of it and 20 below, and it is Body's own top-left corner
    // because the pivot is (0, 1).
    EXPECT_EQ(body->localPosition(), Vector3(-350.0f, 620.0f, 0.0f));

    GameObject& model = *Find("Host/Panel(Clone)/Model");
    // A UI tree may hold objects with a plain Transform, so here the cast has to fail.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(&model.transform()), nullptr);
    EXPECT_EQ(model.layer(), 8);
    EXPECT_EQ(model.tag(), "Player");
    EXPECT_EQ(model.transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(model.transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    // The rotation is tested by its effect: a quarter turn about the y axis carries forward onto
    // right.
    EXPECT_EQ(model.transform().TransformDirection(Vector3::forward), Vector3::right);
}

TEST_F(TemplateInstantiateTest, AwakeSeesParentsAndFieldsAndSkipsInactiveObjects) {
    ASSERT_NE(panel_, nullptr);
    GameObject& host = MakeHost();
    engine::Instantiate(*panel_, &host.transform());
    // An entry gives the probe's label, its parent's name and the name of an object it refers to.
    // The root wakes first yet already names Icon, which wakes last, so references are filled in
    // before the first Awake. Hidden and Inner are absent because they are inactive.
    EXPECT_EQ(Journal(),
              (Strings{"root:Host:Icon", "body:Panel(Clone):Panel(Clone)", "icon:Body:Body"}));

    // Drops the entries made by Instantiate, leaving just those caused by SetActive below.
    Journal().clear();
    Find("Host/Panel(Clone)/Hidden")->SetActive(true);
    // Activating Hidden wakes its inner object as well, parent before child; "-" stands for no
    // reference.
    EXPECT_EQ(Journal(), (Strings{"hidden:Panel(Clone):Panel(Clone)", "inner:Hidden:-"}));
    // This probe has just written its entry although it is disabled, so Awake depends on the
    // object being active and not on the component being enabled.
    EXPECT_FALSE(ProbeAt("Host/Panel(Clone)/Hidden").enabled());
    EXPECT_TRUE(ProbeAt("Host/Panel(Clone)/Hidden/Inner").enabled());
}

TEST_F(TemplateInstantiateTest, UnderAnInactiveParentNothingWakesUntilActivated) {
    ASSERT_NE(panel_, nullptr);
    GameObject& pool = GameObject::Create("Pool");
    // Has to come before Instantiate, or the probes would wake while the instance is being made.
    pool.SetActive(false);
    GameObject& root = engine::Instantiate(*panel_, &pool.transform());
    // The instance's own flag stays on; the inactive pool alone holds it back.
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(Journal(), Strings{});
    pool.SetActive(true);
    // The delayed wake gives the same order as a direct one, and just the parent's name in the
    // first entry differs.
    EXPECT_EQ(Journal(),
              (Strings{"root:Pool:Icon", "body:Panel(Clone):Panel(Clone)", "icon:Body:Body"}));
}

TEST_F(TemplateInstantiateTest, ReferencesLeadToTheObjectsOfTheirOwnInstance) {
    ASSERT_NE(panel_, nullptr);
    GameObject& first = engine::Instantiate(*panel_);
    GameObject& second = engine::Instantiate(*panel_);
    for (GameObject* root : {&first, &second}) {
        // Both roots have the same name, so the instance id tells them apart in a failure message.
        SCOPED_TRACE(root->GetInstanceID());
        // Searches below this root, whereas a search by name through the whole scene could land on
        // the other instance.
        GameObject* icon = &root->transform().Find("Body/Icon")->gameObject();
        GameObject* body = &root->transform().Find("Body")->gameObject();
        const AssetProbe& rootProbe = *root->GetComponent<AssetProbe>();
        const AssetProbe& bodyProbe = *body->GetComponent<AssetProbe>();
        // References inside the template lead both down the tree (root to icon) and up it (body to
        // root). Were they resolved once and shared, the second instance would point into the
        // first and fail here.
        EXPECT_EQ(rootProbe.target.get(), icon);
        EXPECT_EQ(rootProbe.peer.get(), icon->GetComponent<AssetProbe>());
        EXPECT_EQ(bodyProbe.target.get(), root);
        EXPECT_EQ(bodyProbe.peer.get(), &rootProbe);
        EXPECT_EQ(bodyProbe.box.get(), &icon->transform());
    }
}

TEST_F(TemplateInstantiateTest, SetsFieldsOfEveryKind) {
    const auto parsed = Template::Parse(R"({ "children": [ { "name": "Other" } ],
        "components": [ { "type": "AssetProbe", "fields": {
            "baseValue": 7, "flag": true, "count": -3, "big": 9000000000, "ratio": 0.5,
            "precise": 0.125, "label": "héllo 你好", "mood": 2, "size": [1, 2],
            "offset": [1, 2, 3], "packed": [1, 2, 3, 4], "turn": [0, 90, 0],
            "tint": [1, 0.5, 0, 1], "hexTint": "#FF000080", "area": [1, 2, 3, 4],
            "counts": [4, 5, 6], "labels": ["a", "b"], "prefab": "Prefabs/Leaf",
            "targets": [ { "ref": "Other" }, null, { "ref": "." } ], "box": null } } ] })",
                                        "Kinds");
    ASSERT_NE(parsed, nullptr);
    GameObject& root = engine::Instantiate(*parsed);
    // A field that could not be set would log an error, so zero errors means the whole text was
    // accepted.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    const AssetProbe& p = *root.GetComponent<AssetProbe>();
    EXPECT_EQ(p.baseValue, 7);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, -3);
    // 9000000000 is above 4294967295, so reading it through a 32-bit integer would lose the value.
    EXPECT_EQ(p.big, 9000000000);
    EXPECT_FLOAT_EQ(p.ratio, 0.5f);
    EXPECT_DOUBLE_EQ(p.precise, 0.125);
    EXPECT_EQ(p.label, "héllo 你好");
    // An enum field is written as its number; 2 selects Angry.
    EXPECT_EQ(p.mood, assets_test::Mood::Angry);
    EXPECT_EQ(p.size, Vector2(1.0f, 2.0f));
    EXPECT_EQ(p.offset, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(p.packed, engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    // The text gives angles in degrees. Applying the rotation to a vector avoids comparing its
    // components, which can differ in sign for the same turn.
    EXPECT_EQ(p.turn * Vector3::forward, Vector3::right);
    EXPECT_EQ(p.tint, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // The last pair of hex digits is the alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
    EXPECT_EQ(p.hexTint, engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(p.area.x, 1.0f);
    EXPECT_EQ(p.area.height, 4.0f);
    EXPECT_EQ(p.counts, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(p.labels, (Strings{"a", "b"}));
    // Compares pointers, so the field must hold the very template that Load hands out and not a
    // second one with the same contents.
    EXPECT_EQ(p.prefab, engine::Resources::Load<Template>("Prefabs/Leaf"));
    ASSERT_EQ(p.targets.size(), 3u);
    EXPECT_EQ(p.targets[0].get(), &root.transform().GetChild(0)->gameObject());
    // A null in the list keeps its place; if it were dropped, the next reference would move to
    // index 1 and the size would be 2.
    EXPECT_EQ(p.targets[1], nullptr);
    // "." leads to the root, which here is also the object holding the probe.
    EXPECT_EQ(p.targets[2].get(), &root);
    EXPECT_EQ(p.box, nullptr);
}

TEST_F(TemplateInstantiateTest, BeforeWakeAdjustsTheInstanceBeforeAwake) {
    ASSERT_NE(panel_, nullptr);
    // The callback runs once the tree and its fields are set, as GetComponent finds the probe
    // there, but before any Awake: the first journal entry already carries the new label.
    engine::Instantiate(*panel_, nullptr, [](GameObject& root) {
        root.GetComponent<AssetProbe>()->label = "changed";
    });
    // Calling front() on an empty vector is undefined, so an empty journal must end the test
    // first.
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "changed:-:Icon");
}

}  // namespace

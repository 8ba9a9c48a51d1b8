/*
 * Feeds faulty JSON through Template::Parse and engine::Instantiate and checks both what is logged
 * and what still gets built. A fault inside a well-formed object leaves a usable template, while
 * text that is no JSON object gives a null one. The checks count error entries exactly, so the log
 * is cleared wherever a loop runs several cases in one test.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetsTest.h"
#include "engine/assets/Instantiate.h"

using assets_test::AssetProbe;
using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::Template;

namespace {

class TemplateErrorsTest : public assets_test::AssetsTest {};

struct BadChild {
    // Goes to SCOPED_TRACE, so a failing check names its row.
    const char* what;
    // The JSON of the root's only child, "A"; the root has no components.
    const char* child;
    // Expected in the one error logged, besides "Template 'Broken', object 'Broken/A'".
    const char* message;
};

// Each template has one fault; it is logged once, naming where it is, and the rest still loads:
// "A" exists and its probe (where there is one) has the valid fields set.
TEST_F(TemplateErrorsTest, EachFaultIsLoggedWithItsPlaceAndTheRestLoads) {
    // Rows with an AssetProbe also set label to "ok" beside the bad field, which lets the loop
    // tell one skipped field from a probe left unset. On ranges: 3000000000 is a whole number but
    // lies above 2147483647, the largest 32-bit int, so it gets the same message as the string
    // "four".
    const BadChild cases[] = {
        {"unknown component type", R"({"name": "A", "components": [{"type": "NoSuchComponent"}]})",
         ", component 'NoSuchComponent': no component type"},
        {"transform given as a component",
         R"({"name": "A", "components": [{"type": "Transform"}]})", ", component 'Transform'"},
        {"unknown field",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"nope": 1, "label": "ok"}}]})",
         ", component 'AssetProbe', field 'nope'"},
        {"string for an int",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"count": "four", "label": "ok"}}]})",
         ", field 'count': expected a 32-bit integer"},
        {"int out of range",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"count": 3000000000, "label": "ok"}}]})",
         ", field 'count': expected a 32-bit integer"},
        {"fraction for an int",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"count": 1.5, "label": "ok"}}]})",
         ", field 'count'"},
        {"short vector",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"offset": [1, 2], "label": "ok"}}]})",
         ", field 'offset': expected [x, y, z]"},
        {"bad hex colour",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"tint": "#12345", "label": "ok"}}]})",
         ", field 'tint'"},
        {"bad list element",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"counts": [1, "x"], "label": "ok"}}]})",
         ", field 'counts'"},
        {"missing path",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"target": {"ref": "Missing/Child"}, "label": "ok"}}]})",
         ", field 'target': no object at the path 'Missing/Child'"},
        {"no such component on the target",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"peer": {"ref": ""}, "label": "ok"}}]})",
         ", field 'peer': the object at '' has no component 'AssetProbe'"},
        {"component of the wrong type",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"peer": {"ref": "A", "component": "Transform"}, "label": "ok"}}]})",
         "has no component 'Transform' that is a 'AssetProbe'"},
        {"component named for an object reference",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"target": {"ref": "A", "component": "AssetProbe"}, "label": "ok"}}]})",
         ", field 'target'"},
        {"missing resource",
         R"({"name": "A", "components": [{"type": "AssetProbe",
             "fields": {"prefab": "Prefabs/Nope", "label": "ok"}}]})",
         ", field 'prefab': there is no resource 'Prefabs/Nope'"},
        {"unknown object key", R"({"name": "A", "actve": false})", ", key 'actve': unknown key"},
        {"wrong kind of object key", R"({"name": "A", "layer": "UI"})", ", key 'layer'"},
    };
    for (const BadChild& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the errors of earlier rows would add up and the exact counts below would
        // fail from the second row on.
        ClearLog();
        // The child's text is spliced in unescaped, so each row has to be one complete JSON
        // object. The layer row becomes {"name": "Broken", "children": [{"name": "A", "layer":
        // "UI"}]}.
        const auto parsed = Template::Parse(
            std::string(R"({"name": "Broken", "children": [)") + c.child + "]}", "Broken");
        ASSERT_NE(parsed, nullptr);
        GameObject& root = engine::Instantiate(*parsed);
        // With a total of one, the next two counts must both match that same entry: one pins down
        // the place, the other the cause. A follow-up error caused by the first fault would fail
        // here.
        EXPECT_EQ(CountLog(LogLevel::Error), 1);
        EXPECT_EQ(CountLog(LogLevel::Error, "Template 'Broken', object 'Broken/A'"), 1);
        EXPECT_EQ(CountLog(LogLevel::Error, c.message), 1);
        // Stops the test here because GetChild(0) below needs a child to exist.
        ASSERT_EQ(root.transform().childCount(), 1);
        const GameObject& a = root.transform().GetChild(0)->gameObject();
        EXPECT_EQ(a.name(), "A");
        // Rows that carry no AssetProbe, such as the bad object keys, have no field to compare and
        // pass over this.
        if (const auto* probe = a.GetComponent<AssetProbe>()) {
            EXPECT_EQ(probe->label, "ok");
        }
        Object::Destroy(&root);
    }
}

// Parse reports the unknown field once. If Instantiate reported it as well, the two instances
// would bring the count to 3.
TEST_F(TemplateErrorsTest, ErrorsAreLoggedOnceWhenParsedNotOnEveryInstance) {
    const auto parsed = Template::Parse(
        R"({"components": [{"type": "AssetProbe", "fields": {"nope": 1}}]})", "Once");
    ASSERT_NE(parsed, nullptr);
    engine::Instantiate(*parsed);
    engine::Instantiate(*parsed);
    EXPECT_EQ(CountLog(LogLevel::Error), 1);
}

TEST_F(TemplateErrorsTest, TextThatIsNoJsonObjectGivesNoTemplate) {
    // Three ways to fail: an object cut off before its end, valid JSON whose top level is an
    // array, and no text at all.
    for (const char* text : {R"({"name": "A",)", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        ClearLog();
        // The result is null rather than an empty template, so callers can tell this from a
        // template that merely lost a field.
        EXPECT_EQ(Template::Parse(text, "Bad"), nullptr);
        EXPECT_EQ(CountLog(LogLevel::Error, "Template 'Bad'"), 1);
    }
}

}  // namespace

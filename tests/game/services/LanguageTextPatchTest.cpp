/*
 * Tests the component that turns a label holding a text id into the text of that id. The fixture
 * first fills the language table, then each test builds a label whose content is set before the
 * patch is added, because the replacement happens when the patch is enabled.
 */
#include "core/services/LanguageTextPatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/LanguageConfigModel.h"
#include "core/data/Table_Language.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/ServicesTest.h"

namespace {

class LanguageTextPatchTest : public ServicesTest {
protected:
    LanguageTextPatchTest() {
        // The last two rows form a chain: id 77 has the text "100", which is itself the id of
        // another row. A second lookup would therefore show.
        const std::vector<std::pair<int32_t, std::string>> rows = {
            {1047, "开始战斗"}, {12, "金币不足"}, {-3, "负数"}, {77, "100"}, {100, "错"}};
        for (size_t i = 0; i < rows.size(); ++i) {
            auto row = std::make_shared<Table_Language>();
            row->id = rows[i].first;
            row->simpChinese = row->english = rows[i].second;
            LanguageConfigModel::Instance().Add(row, i + 1 == rows.size());
        }
    }

    // A text showing `content` with the patch on it (enabled once when added).
    engine::Text& PatchedText(const std::string& content) {
        engine::GameObject& object = engine::GameObject::Create("Label", true);
        auto& text = object.AddComponent<engine::Text>();
        text.SetText(content);
        object.AddComponent<LanguageTextPatch>();
        return text;
    }
};

TEST_F(LanguageTextPatchTest, ATextIdIsReplacedByItsTextAndAnythingElseIsLeftAlone) {
    // Blanks around the number and a single sign are accepted. Text after the number, a fraction,
    // a double sign or a value beyond 32 bits such as 99999999999 leaves the label as it was.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1047", "开始战斗"}, {" 12 ", "金币不足"}, {"+12", "金币不足"},
        {"-3", "负数"},       {"abc", "abc"},       {"", ""},
        {"12a", "12a"},       {"1.5", "1.5"},       {"99999999999", "99999999999"},
        {"+-3", "+-3"},
    };
    for (const auto& [content, shown] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(PatchedText(content).text(), shown);
    }
}

TEST_F(LanguageTextPatchTest, AReplacedTextIsNotLookedUpAgainWhenEnabledAgain) {
    for (const char* content : {"1047", "77"}) {
        SCOPED_TRACE(content);
        engine::Text& text = PatchedText(content);
        const std::string first = text.text();
        auto* patch = text.GetComponent<LanguageTextPatch>();
        // Switching off and on runs the enabling step a second time. For 77 the label must stay at
        // "100" and not move on to the text of row 100.
        patch->SetEnabled(false);
        patch->SetEnabled(true);
        EXPECT_EQ(text.text(), first);
    }
}

}  // namespace

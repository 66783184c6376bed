/*
 * Writes a small set of tables and variables into the test's folder and looks texts up in them,
 * directly and through a label. A lookup goes by locale, then falls back to English, and fills in
 * the variables named in braces.
 */
#include "engine/localization/localized_label.h"
#include "engine/localization/variables.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

class StringTablesTest : public EngineTest {
protected:
    StringTablesTest() {
        Resources::SetRoot(folder.Path());
        Files::Replace(folder.Path() / "string_variables.json", R"({"common": {"Level": 1}})");
        Files::Replace(folder.Path() / "Strings/Menu.json", R"({
            "en": {"level": "Level {common.Level}", "braces": "} {[WORD]} {common.None} {{common.Level}} {"},
            "fr": {"level": "Niveau {common.Level}"}})");
    }
};

TEST_F(StringTablesTest, FallsBackToEnglishAndLeavesOtherBracesAlone) {
    StringTables::SelectLocale("fr");
    // French has no "braces", so the English text is used. Only the inner pair of
    // "{{common.Level}}" is replaced, which gives "{1}"; an unknown variable keeps its braces.
    EXPECT_EQ(StringTables::Find("Menu", "braces"), "} {[WORD]} {common.None} {1} {");
    // A missing key gives the key itself and a log line, while a missing table throws.
    EXPECT_EQ((LocalizedString{"Menu", "absent"}.Text()), "absent");
    EXPECT_TRUE(log.Has("absent"));
    EXPECT_THROW(StringTables::Find("Attic", "level"), ResourceError);
}

TEST_F(StringTablesTest, LabelFollowsTheLocaleAndTheVariables) {
    SceneObject& object = Scenes::Create("Title");
    const auto& label = object.Add<Label>();
    object.Add<LocalizedLabel>(LocalizedString{"Menu", "level"});
    EXPECT_EQ(label.text, "Level 1");

    // No frame is run between the change and the check, so the label must be updated within the
    // call.
    VariableGroup::Named("common")->Find<IntVariable>("Level")->SetValue(12);
    EXPECT_EQ(label.text, "Level 12");
    StringTables::SelectLocale("fr");
    EXPECT_EQ(label.text, "Niveau 12");
}

}  // namespace
}  // namespace glimmora

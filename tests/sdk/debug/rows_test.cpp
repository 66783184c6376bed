/*
 * Feeds text into the debugger's parameter rows as a user would and checks what is shown, stored
 * and coloured. The fixture starts the SDK first and builds rows by hand, wiring the labels and
 * the field before the row is set up with its key and value.
 */
#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "sdk/debug/rows/debugger_rows.h"
#include "sdk/debug/rows/remote_param_override.h"
#include "sdk/sdk_run.h"

namespace glimmora {
namespace {

class DebuggerRows : public SdkTest {
protected:
    DebuggerRows() { Prepare().Start(); }

    static Label& NewLabel() { return Scenes::Create("Text").Add<Label>("", 20, kWhite); }

    template <class Value>
    static TextField& NewField(const std::string& key, Value value) {
        const BuildScope scope;
        SceneObject& object = Scenes::Create("Row");
        auto& row = object.Add<RemoteParamOverride>();
        row.toggleButton = object.Add<Button>();
        row.remoteParamKey = NewLabel();
        row.inputField = object.Add<TextField>();
        row.inputField->label = NewLabel();
        row.SetupRemoteParam(key, value);
        return *row.inputField;
    }
};

// The shown text must parse back to the identical float under each culture, even where the decimal
// sign is a comma, and for very small and very large values.
TEST_F(DebuggerRows, AFloatRowReadsBackWhatItShowsInEveryLanguage) {
    for (const char* culture :
         {"cs", "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "ru", "sk", "sl", "tr"}) {
        Locale::SetCulture(culture);
        for (const float value : {1234.5f, -0.125f, 1e-7f, 1e20f}) {
            // A stored override comes before the value passed in. Without the delete, the row for
            // -0.125 would still show 1234.5.
            Prefs::Delete("capping");
            TextField& field = NewField("capping", value);
            // The text is copied first because the handler may rewrite the label it came from.
            field.editEnded.Raise(std::string(field.label->text));
            EXPECT_EQ(Prefs::GetFloat("capping"), value) << culture;
        }
    }
}

TEST_F(DebuggerRows, ABoolTypedAsTextIsTakenInAnyCaseOrRefused) {
    TextField& field = NewField("show_banner", true);
    EXPECT_EQ(field.label->text, "True");
    field.editEnded.Raise("fALSE");
    // The refused input writes an error into the label and leaves the earlier false in force.
    field.editEnded.Raise("yes");
    EXPECT_FALSE(NorvikSdk::GetRemoteConfigData()->ShowBanner());
    EXPECT_THAT(field.label->text, testing::HasSubstr("Failed to set bool from input 'yes'"));
    EXPECT_EQ(NewField("show_banner", true).label->text, "False") << "The stored override comes first.";
}

TEST_F(DebuggerRows, AReadOnlyRowColoursOnlyTrueAndFalse) {
    const auto colorOf = [](const std::string& value) {
        auto& row = Scenes::Create("Row").Add<NorvikDebuggerRemoteParam>();
        row.remoteParamKey = NewLabel();
        row.remoteParamValue = NewLabel();
        row.SetupRemoteParam("key", value);
        return row.remoteParamValue->color;
    };
    EXPECT_GT(colorOf("True").g, colorOf("True").r);
    EXPECT_GT(colorOf("False").r, colorOf("False").g);
    // Other text keeps the white that the label was created with.
    EXPECT_EQ(colorOf("12"), kWhite);
}

}  // namespace
}  // namespace glimmora

/*
 * Writes small JSON files into a temporary folder and reads them back as a tutorial. `Read` wraps
 * the given actions into a sequence and goes through the settings file that the constructor wrote,
 * so a case supplies just the part it is about. One case checks the values that come out, the
 * other the message of the error for each kind of mistake.
 */
#include "tutorial/data/tutorial_file.h"

#include <fstream>

#include "engine/platform/resources.h"
#include "tutorial/actions/screen_actions.h"
#include "tutorial/tutorial_test.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

class TutorialFile : public EngineTest {
protected:
    TutorialFile() {
        Resources::SetRoot(folder.Path());
        Write("settings.json", R"({"tutorials": [{"Name": "ftue", "Sequence": "lessons.json"}]})");
    }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    void Write(const char* name, const std::string& text) { std::ofstream(folder.Path() / name) << text; }

    /// As the actions of the second step.
    std::shared_ptr<const TutorialSequence> Read(const std::string& actions) {
        // The empty first step gives the actions a step index other than 0, so that `steps[1]` in
        // a message proves the index is counted. The text is spliced in unchecked, which lets a
        // case pass broken JSON.
        Write("lessons.json", R"({"steps": [{"actions": []}, {"actions": [)" + actions + "]}]}");
        // The names given here turn "Hint" in a file into the target type 7.
        return ReadTutorialSettings("settings.json", {.targets = {{{7, "Hint"}}}})->GetTutorial("ftue");
    }

    // `extra` goes between the brackets as it is, so it may hold several entries with commas
    // between them.
    static std::string ShowCta(const std::string& extra) {
        return R"({"kind": "ShowCtaAction", "ctas": [{"targetProvider": {"value": "Hint"}, "extraDatas": [)" +
               extra + "]}]}";
    }
};

TEST_F(TutorialFile, GivesDefaultsAndSharesSettings) {
    Write("soft.json", R"({"Value": {"smoothness": 0.9, "EaseIn": "OutBack"}})");
    const std::string soft = R"({"kind": "CtaVignetteData", "setting": "soft.json"})";
    const auto sequence = Read(ShowCta(soft + "," + soft) + R"(,
        {"kind": "SetTutorialFlagAction", "name": "hide", "skip": true, "flags": ["HideHint", "HideRotate"]})");

    EXPECT_EQ(sequence->name, "lessons");
    const auto& holders = *sequence->steps.at(1).actions;
    // The first False comes from `skip`; the second is the action's own `enabled`, which the file
    // leaves out.
    EXPECT_EQ(holders.at(1).ToString(),
              "hide (False) => Set Flag Action : enabled : False :  HideHint, HideRotate,");
    const CtaData& cta = *dynamic_cast<ShowCtaAction&>(*holders[0].action).ctas.at(0);
    EXPECT_EQ(cta.GetTargetProvider<EnumCtaTargetProvider>()->value.id, 7);
    const auto vignette = [&](std::size_t i) {
        return &dynamic_cast<const CtaVignetteData&>(*cta.extraDatas.at(i)).Value();
    };
    // Compares addresses: two effects that name the same setting file get one shared object, not
    // two equal ones.
    EXPECT_EQ(vignette(0), vignette(1));
    EXPECT_EQ(vignette(0)->EaseIn, Ease::OutBack);
    // Not given in the file, so it keeps its default.
    EXPECT_FLOAT_EQ(vignette(0)->DurationIn, 0.7f);
}

TEST_F(TutorialFile, IsRefusedWithTheFileStepAndFieldNamed) {
    Write("odd.json", R"({"Value": {"EaseIn": "Sideways"}})");
    // The quote opened here is closed in each case, after the field's name: the second case
    // expects `lessons.json: "steps[1].actions[0].kind" is missing`.
    const std::string action = R"(lessons.json: "steps[1].actions[0].)";
    const std::string extra = action + "ctas[0].extraDatas[0].";
    const std::pair<std::string, std::string> cases[]{
        {R"({"kind": "Dance"})", action + R"(kind" is "Dance", which is not one of: ShowCtaAction)"},
        {"{}", action + R"(kind" is missing)"},
        {R"({"kind": "WaitForSeconds", "seconds": "two"})", action + R"(seconds" must be a number)"},
        {R"({"kind": "SetTutorialFlagAction", "flags": ["Hide"]})", action + R"(flags" is wrong: "Hide")"},
        {R"({"kind": "WaitForGridGeneration", "checkinstant": false})",
         action + R"(checkinstant" is unknown)"},
        {ShowCta(R"({"kind": "CtaVignetteData", "data": {"Smoothness": 0.5}})"),
         extra + R"(data.Smoothness" is unknown)"},
        {R"({"kind": "ShowCtaAction", "ctas": [{}]})", action + R"(ctas[0].targetProvider" is missing)"},
        {R"({"kind": "ShowGuidanceAction", "guidances": [{"Prefab": "Card"}]})",
         action + R"(guidances[0].Prefab" is "Card")"},
        {ShowCta(R"({"kind": "CtaSingleMaskData", "data": {"Mask": "no.svg"}})"),
         extra + R"(data.Mask" is "no.svg", which does not exist)"},
        {ShowCta(R"({"kind": "CtaVignetteData", "setting": "odd.json"})"),
         R"(odd.json: "Value.EaseIn" must be)"},
        {"{,}", "lessons.json: [json.exception.parse_error"},
    };
    for (const auto& [actions, message] : cases) {
        // Clang 14 cannot capture a structured binding.
        const std::string& text = actions;
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<ResourceError>(HasSubstr(message))) << text;
    }
}

}  // namespace
}  // namespace glimmora

/*
 * Feeds text commands to the driver over a small hand-built scene and checks the JSON answers line
 * by line. The form holds one object for each case of interest: a button that quits, a covered
 * button, a text field, a transparent label and one off the screen. Each test starts with this
 * form freshly loaded.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "playthrough/playthrough.h"

namespace glimmora {
namespace {

// Takes y as the distance down from the top, while the transform counts upwards, hence the minus
// sign.
RectTransform FromTopLeft(float x, float y) {
    return RectTransform::Pinned(Anchor::kTopLeft, {x, -y}, {200, 100});
}

void BuildForm() {
    SceneObject& form = Scenes::Create("Form");
    form.Add<Canvas>();

    SceneObject& exit = form.AddChild("Exit", FromTopLeft(10, 20));
    exit.Add<Button>().clicked.Subscribe(exit, Host::Quit);
    exit.AddChild("Caption").Add<Label>("<b>Leave</b>");

    form.AddChild("Covered", FromTopLeft(10, 200)).Add<Button>();
    // Has the same rectangle as Covered and is added later, so it lies on top. That is why the
    // listing calls Covered not pressable.
    SceneObject& field = form.AddChild("Field", FromTopLeft(10, 200));
    field.Add<TextField>().label = field.Add<Label>();

    // Neither this transparent label nor the one ending at x = -300 may appear in the listing.
    form.AddChild("Faded").Add<Label>("Faded", 30, kClear);
    form.AddChild("Outside", FromTopLeft(-500, 0)).Add<Label>("Outside");
}

class DriverCommands : public Playthrough {
protected:
    DriverCommands() {
        // The initializer of player runs before this body, so the game has been started by the
        // time the scene is loaded.
        Scenes::Register("Form", BuildForm);
        Scenes::Load("Form");
    }

    /// The answers, one a line.
    std::vector<Json> Serve(const std::string& script) {
        std::istringstream input(script);
        std::stringstream output;
        ServeCommands(player, input, output);
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    Player& player = Start();
};

TEST_F(DriverCommands, ScreenListsWhatAPlayerSeesFromTheTopLeft) {
    // The tap lands inside Field and gives it the focus that typing needs. The double space checks
    // that the text is taken as it stands, not split into words.
    EXPECT_EQ(Serve("wait 0.1\ntap 50 250\ntype far too long for  its field\nscreen\n").back(),
              Json::parse(R"({
        "ok": true, "scene": "Form", "items": [
            {"path": "Form/Exit", "rect": [10, 20, 200, 100], "pressable": true},
            {"path": "Form/Exit/Caption", "rect": [10, 20, 200, 100], "text": "Leave", "overflow": false,
             "missing_glyphs": 0},
            {"path": "Form/Covered", "rect": [10, 200, 200, 100], "pressable": false},
            {"path": "Form/Field", "rect": [10, 200, 200, 100], "text": "far too long for  its field",
             "overflow": true, "missing_glyphs": 0}]})"));
    EXPECT_TRUE(player.CanPress("Leave"));
    EXPECT_FALSE(player.CanPress("xit"));
    EXPECT_EQ(player.TextOf("Exit"), "Leave");
}

TEST_F(DriverCommands, PreferencesKeepTheirType) {
    // The answer is compared as text, so 2.0 must not come back as 2, nor 0.1 with extra digits.
    for (const std::string value : {"-3", "0.1", "2.0", R"("two words")"}) {
        EXPECT_EQ(Serve("set-pref key " + value + "\npref key\n").back()["value"].dump(), value);
    }
    EXPECT_TRUE(Serve("pref absent").back().at("value").is_null());
}

TEST_F(DriverCommands, WrongCommandIsAnsweredAndTakesNoFrame) {
    // The last value is 2 to the power of 32, too large for a 32-bit integer.
    for (const std::string line :
         {"", "jump", "\xFF", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "up 1", "type unfocused",
          "shot", "set-pref key bare", "set-pref key true", "set-pref key 4294967296"}) {
        const Json answer = Serve(line + '\n').at(0);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // Half a second is 30 frames at 60 a second. Any frame run by the wrong commands would raise
    // the count.
    EXPECT_EQ(Serve("wait 0.5\nstats\n").back()["frames"], 30);
}

TEST_F(DriverCommands, GameThatQuitsEndsTheScript) {
    // The tap hits Exit, which quits, so the script ends there and stats gets no answer.
    const std::vector<Json> answers = Serve("wait 0.1\ntap 50 50\nstats\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers.back(), Json::parse(R"({"ok": true, "quit": true})"));
}

}  // namespace
}  // namespace glimmora

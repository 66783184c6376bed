/*
 * Checks how the platform's locale settings turn into a language, letter case, sort order, and
 * date and number text. The culture is shared static state, so each test that depends on it sets
 * it first, and later expectations hold for the culture set last.
 */
#include "engine/platform/locale.h"

#include <cstdlib>

#include "support/engine_test.h"

namespace glimmora {
namespace {

using namespace std::chrono;

TEST(Locale, LanguageComesFromTheFirstVariableThatIsSet) {
    const struct {
        const char *language, *all, *messages, *lang;
        // An empty variable counts as unset, so row two passes over LANGUAGE to LC_ALL. A set but
        // unsupported one still decides: sv_SE gives Unknown, not English.
        SystemLanguage expected;
    } cases[] = {
        {"sl:de", "fr_FR", "it_IT", "es_ES", SystemLanguage::Slovenian},
        {"", "fr_FR@euro", "it_IT", "es_ES", SystemLanguage::French},
        {"", "", "ja_JP.UTF-8", "es_ES", SystemLanguage::Japanese},
        {"", "", "", "sv_SE", SystemLanguage::Unknown},
        {"", "C.UTF-8", "", "es_ES", SystemLanguage::English},
        {"", "", "", "", SystemLanguage::English},
    };
    for (const auto& each : cases) {
        // The environment belongs to the whole process, so a child keeps these changes from later
        // tests.
        InOwnProcess([&] {
            setenv("LANGUAGE", each.language, 1);
            setenv("LC_ALL", each.all, 1);
            setenv("LC_MESSAGES", each.messages, 1);
            setenv("LANG", each.lang, 1);
            EXPECT_EQ(Locale::DeviceLanguage(), each.expected) << Locale::Culture();
        });
    }
}

TEST(Locale, CaseAndOrderFollowTheCulture) {
    Locale::SetCulture("de_DE");
    EXPECT_EQ(Locale::ToUpper("straße, été, мир, iı"), "STRAßE, ÉTÉ, МИР, II");
    EXPECT_LT(Locale::Compare("Äpfel", "birnen"), 0);
    EXPECT_LT(Locale::Compare("chata", "hrad"), 0);

    Locale::SetCulture("cs-CZ");
    // Czech sorts "ch" as a letter of its own after "h", so the order reverses from German.
    EXPECT_GT(Locale::Compare("chata", "hrad"), 0);

    Locale::SetCulture("tr");
    EXPECT_EQ(Locale::ToUpper("iı"), "İI");
    EXPECT_EQ(Locale::ToLower("İI"), "iı");
    // The language passed in overrides the Turkish culture still set.
    EXPECT_EQ(Locale::ToUpper("iı", SystemLanguage::English), "II");
}

TEST(Locale, DatesAreReadBackInEveryCulture) {
    const LocalTime time = local_days(2026y / March / 1) + 13h + 5min + 9s;
    for (const char* culture : {"cs", "de", "en_GB", "es", "fr", "it", "nl", "pl", "pt_BR", "ru", "sk", "sl",
                                "tr", "ja", "ko", "ar_EG", "th_TH", "xx", "en_US"}) {
        Locale::SetCulture(culture);
        EXPECT_EQ(Locale::ParseDateTime(Locale::FormatDateTime(time)), time) << culture;
    }
    // Relies on en_US being last in the loop above, as do the texts below.
    EXPECT_EQ(Locale::FormatDateTime(time), "3/1/2026 1:05:09 PM");
    // No date is that long, whatever it would read as: the parser's cost grows with the square of the length.
    const std::string padded = "3/1/" + std::string(1 << 20, '0') + "2026 1:05:09 PM";
    for (const std::string text :
         {"", "soon", "3/1/2026", "2/30/2026 1:05:09 PM", "3/1/2026 1:05:09 PM!", padded.c_str()}) {
        EXPECT_EQ(Locale::ParseDateTime(text), std::nullopt) << text.substr(0, 30);
    }
}

TEST(Locale, NumbersUseTheCulturesDecimalSign) {
    Locale::SetCulture("de_DE");
    EXPECT_EQ(Locale::FormatNumber(1234.56, 1), "1234,6");
    EXPECT_EQ(Locale::ParseNumber(" -1,5 "), -1.5);
    const std::string padded = std::string(1 << 20, '0') + "1,5";
    // With a decimal comma, "1.5" is refused rather than read as 15.
    for (const std::string text : {"", "1.5", "1,5x", "NaN", "∞", padded.c_str()})
        EXPECT_EQ(Locale::ParseNumber(text), std::nullopt) << text.substr(0, 30);
}

}  // namespace
}  // namespace glimmora

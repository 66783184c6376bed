/*
 * Formats and parses text, numbers and times through ICU, in the manner of one culture that the
 * whole process shares. `Device` holds it: read from the environment at first use, and replaced by
 * `SetCulture`. Formats are built anew for each call, so a new culture counts from the next one,
 * while the collator is kept and goes with its culture. ICU set-up that fails throws
 * `std::runtime_error`; input that does not parse gives an empty optional.
 */
#include "engine/platform/locale.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

#include "engine/base/strings.h"

namespace glimmora::Locale {
namespace {

constexpr UChar32 kDottedCapitalI = U'İ';
constexpr UChar32 kDotlessSmallI = U'ı';

/// Collects the outcome of ICU calls. `Check` throws when one of them has failed.
class Status {
public:
    // ICU functions do nothing when handed a code that already failed, so one `Check` can cover
    // several calls in a row.
    operator UErrorCode&() { return _code; }
    void Check() const {
        if (U_FAILURE(_code)) throw std::runtime_error(std::string("Locale data: ") + u_errorName(_code));
    }

private:
    UErrorCode _code = U_ZERO_ERROR;
};

// Bytes that are not valid UTF-8 become U+FFFD, so such text does not come back from `FromIcu` as
// it was.
icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

std::string_view NameFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

icu::Locale ParseName(std::string_view name) {
    // Leaves out the encoding, the modifier and the further choices of a list.
    const std::string bare(name.substr(0, name.find_first_of(".@:")));
    const icu::Locale locale(bare.c_str());
    const bool namesNoLanguage = bare.empty() || bare == "C" || bare == "POSIX" || locale.isBogus();
    // Only language and country are kept: "pt_BR.UTF-8" gives pt and BR, and a LANGUAGE of "de:en"
    // gives de alone.
    return namesNoLanguage ? icu::Locale::getUS() : icu::Locale(locale.getLanguage(), locale.getCountry());
}

struct DeviceCulture {
    icu::Locale locale = ParseName(NameFromEnvironment());
    /// Made at the first comparison, and kept because a sort makes many.
    std::unique_ptr<icu::Collator> collator;
};

DeviceCulture& Device() {
    static DeviceCulture culture;
    return culture;
}

template <class Map>
std::string MapLetters(std::string_view text, Map map) {
    const icu::UnicodeString source = ToIcu(text);
    icu::UnicodeString result;
    // Steps by code point, not by UTF-16 unit, so a surrogate pair reaches `map` as one letter.
    for (int at = 0; at < source.length(); at = source.moveIndex32(at, 1))
        result.append(map(source.char32At(at)));
    return FromIcu(result);
}

/// Works in GMT, so that a local time passes through unshifted.
std::unique_ptr<icu::SimpleDateFormat> DateTimeFormat() {
    Status status;
    icu::Locale locale = Device().locale;
    // Without this a Thai culture would count Buddhist years, 2569 for 2026. It is set on a copy,
    // which leaves the shared locale as it was.
    locale.setKeywordValue("calendar", "gregorian", status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // Must come before `patterns` is used, which may be null after a failure.
    status.Check();

    icu::UnicodeString pattern = patterns->getBestPattern(u"yMd", status);
    pattern.append(u' ').append(patterns->getBestPattern(u"jms", status));
    // Some locale data puts a narrow no-break space before AM or PM; a plain one is written and
    // expected instead.
    pattern.findAndReplace(u"\u202F", u" ");
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    status.Check();
    format->setTimeZone(*icu::TimeZone::getGMT());
    // A date such as February 30 is refused rather than rolled over into March.
    format->setCalendarLenient(false);
    return format;
}

std::unique_ptr<icu::NumberFormat> NumberFormat() {
    Status status;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(Device().locale, status));
    status.Check();
    // Holds for parsing too: in US English "1,234" stops at the comma, and `ParseWhole` then
    // refuses it.
    format->setGroupingUsed(false);
    return format;
}

/// Far more than the longest date or number of any culture, some 70 bytes. ICU's parsers cost the square of
/// the length, so a stored text of a megabyte would hold the game for seconds.
constexpr std::size_t kMaxParsedBytes = 128;

/// Empty unless the format takes all of the text.
std::optional<icu::Formattable> ParseWhole(const icu::Format& format, std::string_view text) {
    text = Strings::Trim(text);
    if (text.size() > kMaxParsedBytes) return std::nullopt;
    const icu::UnicodeString source = ToIcu(text);
    icu::Formattable value;
    icu::ParsePosition position;
    format.parseObject(source, value, position);
    // A failed parse leaves the position at 0, which would pass for success on an empty text,
    // hence the first test. "12x" stops at 2 of 3 and is refused.
    if (source.isEmpty() || position.getIndex() != source.length()) return std::nullopt;
    return value;
}

}  // namespace

std::string Culture() {
    return Strings::ReplaceAll(Device().locale.getName(), "_", "-");
}

void SetCulture(std::string_view name) {
    // Replaces the whole struct, so the old culture's collator goes too and `Compare` makes a new
    // one.
    Device() = {ParseName(name)};
}

SystemLanguage DeviceLanguage() {
    return LanguageOfCode(Device().locale.getLanguage());
}

std::string ToUpper(std::string_view text) {
    return ToUpper(text, DeviceLanguage());
}

std::string ToLower(std::string_view text) {
    return ToLower(text, DeviceLanguage());
}

std::string ToUpper(std::string_view text, SystemLanguage language) {
    const bool turkish = language == SystemLanguage::Turkish;
    // Only "i" needs an exception, since `u_toupper` already turns "ı" into "I".
    return MapLetters(text, [=](UChar32 c) { return turkish && c == U'i' ? kDottedCapitalI : u_toupper(c); });
}

std::string ToLower(std::string_view text, SystemLanguage language) {
    const bool turkish = language == SystemLanguage::Turkish;
    return MapLetters(text, [=](UChar32 c) { return turkish && c == U'I' ? kDotlessSmallI : u_tolower(c); });
}

int Compare(std::string_view a, std::string_view b) {
    Status status;
    DeviceCulture& device = Device();
    if (!device.collator) device.collator.reset(icu::Collator::createInstance(device.locale, status));
    status.Check();
    return device.collator->compareUTF8(a, b, status);
}

std::string FormatDateTime(LocalTime time) {
    icu::UnicodeString text;
    return FromIcu(DateTimeFormat()->format(static_cast<UDate>(time.time_since_epoch().count()), text));
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
    const auto value = ParseWhole(*DateTimeFormat(), text);
    if (!value) return std::nullopt;
    // The pattern ends at seconds, so milliseconds given to `FormatDateTime` do not come back.
    return LocalTime(std::chrono::milliseconds(std::llround(value->getDate())));
}

std::string FormatNumber(double value, int decimals) {
    const auto format = NumberFormat();
    format->setMinimumFractionDigits(decimals);
    format->setMaximumFractionDigits(decimals);
    // ICU's default rounds ties to the even digit: 2.5 without decimals would give "2", and here
    // gives "3".
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    return FromIcu(format->format(value, text));
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ParseWhole(*NumberFormat(), text);
    if (!value) return std::nullopt;
    Status status;
    const double number = value->getDouble(status);
    // ICU can also read the signs for infinity and not-a-number, which are refused here.
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace glimmora::Locale

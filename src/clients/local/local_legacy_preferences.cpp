/*
 * Plays back old preferences from a text file, one value a line, and then reports completion. The
 * file is read during the call, so its errors reach the caller, while the receiver hears the
 * values later through the responder.
 */
#include "clients/local/local_legacy_preferences.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"

namespace glimmora {
namespace {

void Replay(std::string_view line, const ILegacyPreferencesClient::Receiver& receiver) {
    // Cuts at the first space only: "Int session:4" gives the kind Int and the text "session:4",
    // and further spaces stay in the value.
    const std::size_t gap = line.find(' ');
    const auto kind = FindEnum<LegacyValueKind>(line.substr(0, gap));
    if (kind && gap != std::string_view::npos) {
        receiver.onValue(*kind, line.substr(gap + 1));
    } else if (!line.empty()) {
        Log::Warning("A line of the old preferences does not begin with a kind of value, and is skipped");
    }
}

}  // namespace

LocalLegacyPreferences::LocalLegacyPreferences(const JsonRecord& section)
    : _responder("old preferences", section),
      _file(section.Get<std::string>("file", "legacy_preferences.txt")) {}

bool LocalLegacyPreferences::CreatePlugin(const std::string& /*className*/) {
    return _responder.ConfiguredFailure() != Failure::Error;
}

void LocalLegacyPreferences::GetSharedPreferences(Receiver receiver) {
    const std::filesystem::path file = Host::DataFolder() / _file;
    // Reading a pipe would wait for ever.
    if (const char* kind = Files::NotAFile(file)) {
        throw std::runtime_error(fmt::format("{} is {}, not a file", file.string(), kind));
    }
    // With no file the text is empty, and the receiver hears only of completion.
    const std::string text = Files::Read(file, kMaxBytes).value_or("");
    // The lambda owns the text, as the lines are views into it.
    _responder.OnMainThread([text, receiver = std::move(receiver)](bool /*success*/) {
        for (const std::string_view line : Strings::Split(text, '\n')) Replay(Strings::Trim(line), receiver);
        receiver.onComplete();
    });
}

}  // namespace glimmora

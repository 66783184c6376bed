/*
 * Loads a settings resource and, through it, the sequences that it names. One TutorialReader
 * serves the whole load, so its places and its cache of shared settings carry over from file to
 * file. The calls nest: ReadFile parses the settings, and its callback calls ReadSequence, which
 * calls ReadFile again for the sequence and ReadStep for its steps.
 */
#include "tutorial/data/tutorial_file.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/resources.h"
#include "tutorial/data/tutorial_reader.h"

namespace glimmora {
namespace {

TutorialStep ReadStep(const JsonRecord& record, TutorialReader& reader) {
    TutorialStep step;
    record.Read("debugSummary", step.debugSummary);
    record.Read("IsCheckpoint", step.IsCheckpoint);
    record.Read("IsStepTrigger", step.IsStepTrigger);
    // A step without a list could never be left.
    step.actions.emplace();
    for (const JsonRecord& entry : record.Needing("actions").List("actions")) {
        // Braces evaluate in order, so name and skip are read before ReadAction gets the same
        // record.
        step.actions->push_back({.name = entry.Get<std::string>("name"),
                                 .enabled = !entry.Get<bool>("skip"),
                                 .action = reader.ReadAction(entry)});
    }
    record.RefuseUnread();
    return step;
}

std::shared_ptr<TutorialSequence> ReadSequence(const std::string& path, TutorialReader& reader) {
    auto sequence = std::make_shared<TutorialSequence>();
    // The stem is the file name without folder and extension: "tutorials/intro.json" gives
    // "intro".
    sequence->name = std::filesystem::path(path).stem();
    TutorialReader::ReadFile(path, [&](const JsonRecord& file) {
        for (const JsonRecord& step : file.Needing("steps").List("steps")) {
            sequence->steps.push_back(ReadStep(step, reader));
        }
        file.RefuseUnread();
    });
    return sequence;
}

}  // namespace

std::shared_ptr<TutorialSettings> ReadTutorialSettings(const std::string& path,
                                                       const TutorialCatalogue& catalogue) {
    using Kind = TutorialReader::Kind<EventProvider>;
    TutorialReader reader(catalogue);
    auto settings = std::make_shared<TutorialSettings>();
    TutorialReader::ReadFile(path, [&](const JsonRecord& file) {
        file.Read("IsDebug", settings->IsDebug);
        if (file.Has("eventProvider")) {
            settings->eventProvider = reader.ReadKind<EventProvider>(
                file.Child("eventProvider"), {Kind::Plain<GAEventProvider>("GAEventProvider")});
        }
        // Places come before the tutorials, whose guidances look them up by name in the reader.
        for (const JsonRecord& place : file.List("places")) reader.ReadPlace(place);
        for (const JsonRecord& pair : file.Needing("tutorials").List("tutorials")) {
            std::string name = pair.Needing("Name").Get<std::string>("Name");
            auto sequence = ReadSequence(TutorialReader::ReadPath(pair, "Sequence"), reader);
            pair.RefuseUnread();
            settings->tutorials.push_back({std::move(name), std::move(sequence)});
        }
        file.RefuseUnread();
    });
    return settings;
}

// Files nest, so an error from a sequence also passes through the ReadFile of the settings.
// Catching ResourceError first keeps that outer call from putting its own path in front of the one
// already named.
void TutorialReader::ReadFile(const std::string& path, const std::function<void(const JsonRecord&)>& read) {
    try {
        read(JsonRecord::Parse(Resources::ReadText(path)));
    } catch (const ResourceError&) {
        throw;  // It names its own file.
    } catch (const std::exception& error) {
        throw ResourceError(fmt::format("{}: {}", path, error.what()));
    }
}

std::string TutorialReader::ReadPath(const JsonRecord& record, std::string_view key) {
    auto path = record.Needing(key).Get<std::string>(key);
    // Checked here so that the message points at the member that holds the path.
    if (!Resources::Exists(path)) record.Refuse(key, fmt::format("is \"{}\", which does not exist", path));
    return path;
}

}  // namespace glimmora

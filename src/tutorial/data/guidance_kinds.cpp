/*
 * Builds the messages of a tutorial. ReadGuidance picks a view template, an optional place and two
 * optional texts, which ReadText ties to a string table entry and to the values filled into it.
 * ReadPlace stores named positions in the reader's places map, where ReadGuidance looks them up,
 * so a place has to be read before a guidance that names it.
 */
#include "tutorial/data/tutorial_reader.h"

namespace glimmora {
namespace {

void ReadPlaceholder(const JsonRecord& record, std::string& key) {
    record.Read("key", key);
    if (key.empty()) record.Refuse("key", "must not be empty");
}

void FillColor(LocalizationColorProvider& value, const JsonRecord& record, TutorialReader& reader) {
    ReadPlaceholder(record, value.key);
    // ReadProvider demands "color" when there is no "setting", so a record with neither has to
    // leave early for the colour to stay optional.
    if (!record.Has("color") && !record.Has("setting")) return;
    value.color = reader.ReadProvider<Color>(
        record, "color",
        [](const JsonRecord& parent, std::string_view key) { return parent.Get<Color>(key); });
}

void FillWord(WordLocalizationDynamicValueProvider& value, const JsonRecord& record, TutorialReader&) {
    ReadPlaceholder(record, value.key);
}

/// Empty when the guidance has no such text.
std::shared_ptr<ALocalizationProvider> ReadText(const JsonRecord& guidance, std::string_view member,
                                                TutorialReader& reader) {
    if (!guidance.Has(member)) return nullptr;
    const JsonRecord record = guidance.Child(member);
    auto text = std::make_shared<StringTableLocalizationProvider>();
    text->key = {.table = record.Get<std::string>("table", "Tutorial"),
                 .key = record.Needing("key").Get<std::string>("key")};
    // Looking the entry up now makes a misspelt key fail on loading, with the path of the field,
    // rather than when the message is due.
    if (!StringTables::Find(text->key.table, text->key.key)) {
        record.Refuse("key", "is not in the string table " + text->key.table);
    }
    for (const JsonRecord& value : record.List("dynamicValueProvider")) {
        text->dynamicValueProvider.push_back(reader.ReadKind<LocalizationDynamicValueProvider>(
            value,
            {{"LocalizationColorProvider", FillColor}, {"WordLocalizationDynamicValueProvider", FillWord}}));
    }
    record.RefuseUnread();
    return text;
}

}  // namespace

void TutorialReader::ReadPlace(const JsonRecord& record) {
    auto provider = std::make_shared<GuidanceDefaultPositionProvider>();
    record.Read("position", provider->position);
    record.Read("padding", provider->padding);
    // A second place of the same name replaces the first.
    places[record.Needing("name").Get<std::string>("name")] = provider;
    record.RefuseUnread();
}

std::shared_ptr<AGuidanceData> TutorialReader::ReadGuidance(const JsonRecord& record) {
    auto guidance = std::make_shared<DefaultGuidanceData>();
    guidance->Prefab = Choose(record, "Prefab", catalogue.guidances);
    // Guidances that name the same place share one provider object.
    if (record.Has("place")) guidance->positionProvider = Choose(record, "place", places);
    guidance->title = ReadText(record, "title", *this);
    guidance->content = ReadText(record, "content", *this);
    record.Read("backgroundAlpha", guidance->backgroundAlpha);
    record.Read("CloseOnClick", guidance->CloseOnClick);
    record.Read("BlockCLick", guidance->BlockCLick);
    record.Read("ClearOnNextStep", guidance->ClearOnNextStep);
    record.Read("ShowCta", guidance->ShowCta);
    record.RefuseUnread();
    return guidance;
}

}  // namespace glimmora

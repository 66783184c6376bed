/*
 * Turns the highlight part of a tutorial file into objects: the target, and the masks, vignettes
 * and pointers shown on it. ReadCta reads the target first, then lets ReadKind pick a fill
 * function by the record's "kind". That function hands a reader to ReadProvider, which runs it on
 * the inline "data" or on a shared setting resource. Records are closed with RefuseUnread after
 * their last read, because members still unread by then count as mistakes.
 */
#include "tutorial/cta/prefab_transforms.h"
#include "tutorial/data/tutorial_reader.h"

namespace glimmora {
namespace {

// Leaves the field's default when the member is absent. A name that EaseNamed does not know is
// refused, and since Refuse does not return, the optional is dereferenced only when it holds a
// value.
void ReadEase(const JsonRecord& record, std::string_view key, Ease& field) {
    if (!record.Has(key)) return;
    const std::optional<Ease> ease = EaseNamed(record.Get<std::string>(key));
    if (!ease) record.Refuse(key, "must be the name of an ease, such as InOutSine");
    field = *ease;
}

// The check comes after the read, so it covers the default as well as a value from the file; 0 is
// refused along with negative numbers.
void ReadPeriod(const JsonRecord& record, float& field) {
    record.Read("duration", field);
    if (field <= 0) record.Refuse("duration", "must be above 0");
}

// Takes the base struct so that masks, bands and vignettes share one set of members. It leaves
// RefuseUnread to the callers, which still have members of their own to read from the same record.
void ReadTiming(const JsonRecord& record, TargetControllerData& data) {
    record.Read("DurationIn", data.DurationIn);
    record.Read("DurationOut", data.DurationOut);
    record.Read("Duration", data.Duration);
    ReadEase(record, "EaseIn", data.EaseIn);
    ReadEase(record, "EaseOut", data.EaseOut);
    record.Read("StartSizeX", data.StartSizeX);
    record.Read("StartSizeY", data.StartSizeY);
    record.Read("alpha", data.alpha);
}

// The parameters fit what ReadProvider passes: the kind's own record with "data" when the value is
// inline, or the root of a setting resource with "Value".
SingleMaskData ReadSingleMask(const JsonRecord& parent, std::string_view key) {
    const JsonRecord record = parent.Child(key);
    SingleMaskData data;
    ReadTiming(record, data);
    data.Mask = Sprite(TutorialReader::ReadPath(record, "Mask"));
    record.RefuseUnread();
    return data;
}

BandMaskData ReadBandMask(const JsonRecord& parent, std::string_view key) {
    const JsonRecord record = parent.Child(key);
    BandMaskData data;
    ReadTiming(record, data);
    data.ExtremityTexture = Sprite(TutorialReader::ReadPath(record, "ExtremityTexture"));
    data.LengthTexture = Sprite(TutorialReader::ReadPath(record, "LengthTexture"));
    ReadEase(record, "CircleEase", data.CircleEase);
    ReadEase(record, "BandEase", data.BandEase);
    record.Read("circleToBandDurationRatio", data.circleToBandDurationRatio);
    record.RefuseUnread();
    return data;
}

VignetteData ReadVignette(const JsonRecord& parent, std::string_view key) {
    const JsonRecord record = parent.Child(key);
    VignetteData data;
    ReadTiming(record, data);
    record.Read("smoothness", data.smoothness);
    record.RefuseUnread();
    return data;
}

void FillSweep(CtaCoverRectTransformPrefab& sweep, const JsonRecord& record, TutorialReader&) {
    ReadPeriod(record, sweep.duration);
    ReadEase(record, "ease", sweep.ease);
    record.Read("mode", sweep.mode);
}

void FillPulse(ScaleTransformPrefab& pulse, const JsonRecord& record, TutorialReader&) {
    ReadPeriod(record, pulse.duration);
    record.Read("strength", pulse.strength);
}

PrefabData ReadPointer(const JsonRecord& record, TutorialReader& reader) {
    using Movement = TutorialReader::Kind<ACtaTransformPrefab>;
    PrefabData data;
    data.Prefab = TutorialReader::Choose(record, "Prefab", reader.catalogue.pointers);
    record.Read("Prefab", data.prefabName);
    for (const JsonRecord& movement : record.List("transformProviders")) {
        // The fill entries get their class from the function's first parameter, while Plain has to
        // be told it. Plain kinds still refuse members other than "kind".
        data.transformProviders.push_back(reader.ReadKind<ACtaTransformPrefab>(
            movement, {{"CtaCoverRectTransformPrefab", FillSweep},
                       Movement::Plain<FlipTransformPrefab>("FlipTransformPrefab"),
                       Movement::Plain<MatchTransformPrefab>("MatchTransformPrefab"),
                       {"ScaleTransformPrefab", FillPulse}}));
    }
    record.RefuseUnread();
    return data;
}

void FillSingleMask(CtaInvertedMaskData& extra, const JsonRecord& record, TutorialReader& reader) {
    extra.data = CtaSingleMaskData{reader.ReadProvider<SingleMaskData>(record, "data", ReadSingleMask)};
}

void FillBandMask(CtaInvertedMaskData& extra, const JsonRecord& record, TutorialReader& reader) {
    extra.data = BandCtaMaskData{reader.ReadProvider<BandMaskData>(record, "data", ReadBandMask)};
}

void FillVignette(CtaVignetteData& extra, const JsonRecord& record, TutorialReader& reader) {
    extra.provider = reader.ReadProvider<VignetteData>(record, "data", ReadVignette);
}

void FillPointer(CtaPrefabData& extra, const JsonRecord& record, TutorialReader& reader) {
    // ReadPointer needs the reader for its nested kinds, and ReadProvider does not pass one on,
    // hence the lambda.
    extra.provider =
        reader.ReadProvider<PrefabData>(record, "data", [&](const JsonRecord& parent, std::string_view key) {
            return ReadPointer(parent.Child(key), reader);
        });
}

}  // namespace

std::shared_ptr<ACtaTargetProvider> TutorialReader::ReadTargetProvider(const JsonRecord& record) {
    // Files name a target, whereas the provider stores its id: with an entry of id 7 named "Shop",
    // the value "Shop" gives DynamicEnum{7}.
    const IdNamePair& type = Choose(record, "value", catalogue.targets.enums, &IdNamePair::name);
    auto provider = std::make_shared<EnumCtaTargetProvider>(DynamicEnum{type.id});
    record.Read("maxTarget", provider->maxTarget);
    record.Read("ignoreAlreadyTargetedTarget", provider->ignoreAlreadyTargetedTarget);
    record.RefuseUnread();
    return provider;
}

std::shared_ptr<CtaData> TutorialReader::ReadCta(const JsonRecord& record) {
    auto cta = std::make_shared<CtaData>();
    cta->targetProvider = ReadTargetProvider(record.Needing("targetProvider").Child("targetProvider"));
    record.Read("ClearOnNextStep", cta->ClearOnNextStep);
    for (const JsonRecord& extra : record.Needing("extraDatas").List("extraDatas")) {
        cta->extraDatas.push_back(ReadKind<CtaExtraData>(extra, {{"CtaSingleMaskData", FillSingleMask},
                                                                 {"BandCtaMaskData", FillBandMask},
                                                                 {"CtaVignetteData", FillVignette},
                                                                 {"CtaPrefabData", FillPointer}}));
    }
    record.RefuseUnread();
    return cta;
}

}  // namespace glimmora

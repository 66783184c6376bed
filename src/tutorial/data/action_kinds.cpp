/*
 * Builds tutorial actions from JSON records. `ReadAction` matches the record's kind against a
 * table, and the filler listed there copies the fields into the new action. Nested calls to
 * action, guidances and target providers go back through the `TutorialReader`. A new action needs
 * an entry in the table, and a filler if it has fields to read.
 */
#include "tutorial/actions/word_actions.h"
#include "tutorial/data/tutorial_reader.h"

namespace glimmora {
namespace {

void FillDelay(WaitForSeconds& action, const JsonRecord& record, TutorialReader&) {
    record.Read("seconds", action.seconds);
}

// Shared by the waits, whose one common field sits in `AWaitForAction`. For a wait that keeps the
// base `CheckValue`, such as `WaitForClickOnRotate`, the check is true from the start, so its
// record has to turn `checkInstant` off to really wait.
template <class Wait>
void FillWait(Wait& action, const JsonRecord& record, TutorialReader&) {
    record.Read("checkInstant", action.checkInstant);
}

void FillSceneWait(WaitForSceneTransition& action, const JsonRecord& record, TutorialReader& reader) {
    // The table lists this filler in place of `FillWait`, so the common field has to be read from
    // here.
    FillWait(action, record, reader);
    // Asked for through `Needing`, unlike `checkInstant`, because without scene names there is
    // nothing to wait for.
    record.Needing("values").Read("values", action.values);
}

void FillShowCta(ShowCtaAction& action, const JsonRecord& record, TutorialReader& reader) {
    record.Read("clearPrevious", action.clearPrevious);
    // Appended in the order of the record, which `AddCtas` keeps when it copies a list into the
    // model.
    for (const JsonRecord& cta : record.Needing("ctas").List("ctas"))
        action.ctas.push_back(reader.ReadCta(cta));
}

void FillShowGuidance(ShowGuidanceAction& action, const JsonRecord& record, TutorialReader& reader) {
    record.Read("closePrevious", action.closePrevious);
    for (const JsonRecord& guidance : record.Needing("guidances").List("guidances")) {
        action.guidances.push_back(reader.ReadGuidance(guidance));
    }
}

void FillBlockClick(SetBlockClickAction& action, const JsonRecord& record, TutorialReader& reader) {
    record.Read("enabled", action.enabled);
    // Not asked for through `Needing`: a block without exempt targets still makes sense, and takes
    // the touches anywhere in the blocker's rectangle.
    for (const JsonRecord& target : record.List("ignoredTargets")) {
        action.ignoredTargets.push_back(reader.ReadTargetProvider(target));
    }
}

void FillFlags(SetTutorialFlagAction& action, const JsonRecord& record, TutorialReader&) {
    record.Read("enabled", action.enabled);
    record.Needing("flags").Read("flags", action.flags);
}

void FillTargetedWord(SetTargetedWordAction& action, const JsonRecord& record, TutorialReader&) {
    record.Read("preventOther", action.preventOther);
    const JsonRecord word = record.Child("wordProvider");
    word.Read("type", action.wordProvider.type);
    word.Read("direction", action.wordProvider.direction);
    word.Read("onlyWordHinted", action.wordProvider.onlyWordHinted);
    word.Read("notFound", action.wordProvider.notFound);
    // The child is a record of its own, so it gets its own check for keys that the four reads
    // above did not take, such as a misspelt `notFound`.
    word.RefuseUnread();
}

void FillInteractable(SetGridInteractableAction& action, const JsonRecord& record, TutorialReader&) {
    // The action's default is true, so a record that locks the grid has to say false.
    record.Read("interactable", action.interactable);
}

}  // namespace

std::shared_ptr<TutorialAction> TutorialReader::ReadAction(const JsonRecord& record) {
    using Action = Kind<TutorialAction>;
    // The names are what tutorial data spells out, so renaming one breaks the records that use it.
    // An entry with a filler gets its action type from the filler's first parameter, which is why
    // `FillWait` is listed with its template argument. `Plain` is for actions without a filler and
    // takes the type directly.
    return ReadKind<TutorialAction>(
        record, {
                    {"ShowCtaAction", FillShowCta},
                    Action::Plain<CloseCtasAction>("CloseCtasAction"),
                    {"ShowGuidanceAction", FillShowGuidance},
                    Action::Plain<CloseGuidancesAction>("CloseGuidancesAction"),
                    {"SetBlockClickAction", FillBlockClick},
                    {"SetTutorialFlagAction", FillFlags},
                    {"SetTargetedWordAction", FillTargetedWord},
                    {"SetGridInteractableAction", FillInteractable},
                    Action::Plain<ResetPlayerInventory>("ResetPlayerInventory"),
                    Action::Plain<SaveCurrentProgressionAction>("SaveCurrentProgressionAction"),
                    {"WaitForSeconds", FillDelay},
                    {"WaitForSceneTransition", FillSceneWait},
                    {"WaitForGuidanceOpenedAction", &FillWait<WaitForGuidanceOpenedAction>},
                    {"WaitForGuidanceClosedAction", &FillWait<WaitForGuidanceClosedAction>},
                    {"WaitForClickOnHint", &FillWait<WaitForClickOnHint>},
                    {"WaitForClickOnRotate", &FillWait<WaitForClickOnRotate>},
                    {"WaitForGridGeneration", &FillWait<WaitForGridGeneration>},
                    {"WaitForWordFound", &FillWait<WaitForWordFound>},
                });
}

}  // namespace glimmora

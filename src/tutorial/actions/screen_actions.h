/*
 * Defines the tutorial actions that change the screen or the flags at once, and two that wait for
 * a guidance to open or close. An immediate action gets its replay rule from its base: LiveAction
 * skips Act in a replay, while ReplayedAction runs it in both cases. Either way the returned task
 * is already complete.
 */
#pragma once

#include "engine/base/enum_names.h"
#include "tutorial/actions/wait_actions.h"
#include "tutorial/cta/click_blocker.h"
#include "tutorial/cta/cta_data.h"
#include "tutorial/flow/tutorial_flags.h"
#include "tutorial/guidance/guidance_model.h"

namespace glimmora {

/// Acts at once, and not in a replay.
class LiveAction : public TutorialAction {
public:
    // Final, so a derived action supplies Act and cannot change the replay rule.
    Task<> Process(bool isReplay) final;

protected:
    virtual void Act() = 0;
};

/// Acts at once, in a replay too, because later steps rely on it.
class ReplayedAction : public TutorialAction {
public:
    Task<> Process(bool isReplay) final;

protected:
    virtual void Act() = 0;
};

class ShowCtaAction : public LiveAction {
public:
    CtaList ctas;
    // False adds to the earlier ones, unlike closePrevious in ShowGuidanceAction, which starts as
    // true.
    bool clearPrevious = false;

protected:
    void Act() override;
};

class CloseCtasAction : public LiveAction {
protected:
    void Act() override;
};

class ShowGuidanceAction : public LiveAction {
public:
    GuidanceList guidances;
    bool closePrevious = true;

protected:
    void Act() override;
};

class CloseGuidancesAction : public LiveAction {
protected:
    void Act() override { GuidanceModel::ClearGuidances(); }
};

class WaitForGuidanceOpenedAction : public WaitForEvent<std::shared_ptr<const AGuidanceData>> {
public:
    WaitForGuidanceOpenedAction() : WaitForEvent(GuidanceModel::Opened) {}
};

class WaitForGuidanceClosedAction : public WaitForEvent<std::shared_ptr<const AGuidanceData>> {
public:
    WaitForGuidanceClosedAction() : WaitForEvent(GuidanceModel::Closed) {}
};

/// Turns the click blocker on or off.
class SetBlockClickAction : public ReplayedAction {
public:
    // The default turns the blocker off; ignoredTargets is used only when this is true.
    bool enabled = false;
    TargetProviders ignoredTargets;

protected:
    void Act() override;
};

/// Sets or clears flags.
template <NamedEnum T>
class SetFlagAction : public ReplayedAction {
public:
    bool enabled = false;
    std::vector<T> flags;

    // Flags named A and B end the text as " A, B,", with the last comma kept.
    std::string ToString() const override {
        std::string text = std::string("Set Flag Action : enabled : ") + Strings::BoolText(enabled) + " : ";
        for (const T flag : flags) text += " " + NameOf(flag) + ",";
        return text;
    }

protected:
    void Act() override { FlagManager<T>::SetFlag(enabled, flags); }
};

using SetTutorialFlagAction = SetFlagAction<TutorialFlags>;

}  // namespace glimmora

#pragma once

#include "engine/scene/scene_object.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

/// From its first frame on, switches an object, a component or both with a condition of the tutorial. Given
/// neither, it switches its own object.
class ATutorialSwitch : public Component {
public:
    Ref<SceneObject> target;
    Ref<Component> targetBehaviour;
    /// On while the condition does not hold.
    bool revert = false;

protected:
    virtual Event<>& ConditionChanged() const = 0;
    virtual bool Condition() const = 0;

    void OnCreate() override {
        if (!target && !targetBehaviour) target = Object();
    }

    void OnStart() override {
        ConditionChanged().Subscribe(*this, &ATutorialSwitch::Apply);
        Apply();
    }

private:
    void Apply() {
        const bool on = Condition() != revert;
        if (target) target->SetActive(on);
        if (targetBehaviour) targetBehaviour->SetEnabled(on);
    }
};

/// Follows a flag. The end of a tutorial changes no flag, so a tutorial clears those that it has set.
template <class T>
class SetActiveOnFlag : public ATutorialSwitch {
public:
    T flag{};

protected:
    Event<>& ConditionChanged() const override { return FlagManager<T>::OnFlagChanged; }
    bool Condition() const override { return TutorialModel::GetFlag(flag); }
};

using SetActiveOnTutorialFlag = SetActiveOnFlag<TutorialFlags>;

/// Follows whether a tutorial runs.
class SetActiveDuringFtue : public ATutorialSwitch {
protected:
    Event<>& ConditionChanged() const override { return TutorialModel::Updated; }
    bool Condition() const override { return TutorialModel::IsInTutorial(); }
};

}  // namespace glimmora

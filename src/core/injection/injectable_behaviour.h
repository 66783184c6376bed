#pragma once

#include "core/injection/injector.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

/// A component whose `Inject` fields are filled when it is created, with its scene object as their owner.
/// `Base` is the kind of component that it is. An override of `OnCreate` calls this one first.
template <std::derived_from<Component> Base = Component>
class InjectableBehaviour : public Base, public Injectable {
protected:
    void OnCreate() override {
        Injector::Resolve(*this, this->Object());
        Base::OnCreate();
    }
};

}  // namespace glimmora

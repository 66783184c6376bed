#pragma once

#include <map>
#include <typeindex>

#include "tutorial/cta/cta_data.h"

namespace glimmora {

/// Draws one kind of extra.
class AShowCtaExtra : public Component {
public:
    virtual std::type_index GetExtraType() const = 0;
    virtual void AddCta(const CtaData& mainData, const CtaExtraData& extra) = 0;
    /// Closes everything that it shows for that call to action.
    virtual void RemoveCta(const CtaData& mainData) = 0;
};

template <class Extra>
class ShowCtaExtra : public AShowCtaExtra {
public:
    std::type_index GetExtraType() const final { return typeid(Extra); }
    void AddCta(const CtaData& mainData, const CtaExtraData& extra) final {
        StartCta(mainData, static_cast<const Extra&>(extra));
    }

protected:
    virtual void StartCta(const CtaData& mainData, const Extra& extra) = 0;
};

/// Keeps the screen in step with `CtaModel`, through the displayers on its object and the active ones below.
/// An extra whose kind has no displayer draws nothing.
class ShowCtas : public Component {
protected:
    void OnCreate() override;

private:
    void RegisterDisplayers(const SceneObject& object);
    AShowCtaExtra* DisplayerOf(const CtaExtraData& extra) const;
    void OnCtasUpdated();
    void OnTutorialUpdated();
    void Add(const std::shared_ptr<CtaData>& cta);
    void Remove(const std::shared_ptr<CtaData>& cta);

    std::map<std::type_index, Ref<AShowCtaExtra>> _showExtraCtas;
    /// Those that are shown.
    CtaList _lastCtas;
};

}  // namespace glimmora

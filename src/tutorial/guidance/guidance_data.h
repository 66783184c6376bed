#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "tutorial/guidance/localization_providers.h"

namespace glimmora {

class AGuidanceView;

/// Places the centre of a view, measured from the middle of the bottom edge of its parent.
class GuidancePositionProvider {
public:
    virtual ~GuidancePositionProvider() = default;
    virtual Vec2 GetPosition(const SceneObject& view) const = 0;
};

enum class GuidanceDefaultPosition { None, Bottom, Center, Top };
constexpr auto EnumNames(GuidanceDefaultPosition) {
    return std::array{"None", "Bottom", "Center", "Top"};
}

/// At the bottom, at the top or in the middle.
class GuidanceDefaultPositionProvider : public GuidancePositionProvider {
public:
    GuidanceDefaultPosition position = GuidanceDefaultPosition::None;
    /// From the edge, or upwards from the middle.
    int padding = 50;

    Vec2 GetPosition(const SceneObject& view) const override;
};

/// One message of the tutorial.
class AGuidanceData {
public:
    virtual ~AGuidanceData() = default;

    /// Of the modal behind it.
    float backgroundAlpha = 0.7f;
    bool CloseOnClick = true;
    /// The modal takes touches even though a tap does not close it.
    bool BlockCLick = false;
    /// Closes it when the tutorial moves to another step.
    bool ClearOnNextStep = true;
    /// The step that queued it.
    int StartStepIndex = 0;
    Template<AGuidanceView&> Prefab;
    /// Without one, the view goes to the middle.
    std::shared_ptr<const GuidancePositionProvider> positionProvider;

    Vec2 GetPosition(const SceneObject& view) const;

protected:
    AGuidanceData() = default;
};

/// A message with a title and a text, both optional.
class DefaultGuidanceData : public AGuidanceData {
public:
    std::shared_ptr<const ALocalizationProvider> title;
    std::shared_ptr<const ALocalizationProvider> content;
    /// Shows the blinking invitation to tap.
    bool ShowCta = false;

    std::string GetTitle() const { return title ? title->GetLocalizedString() : ""; }
    std::string GetContent() const { return content ? content->GetLocalizedString() : ""; }
};

using GuidanceList = std::vector<std::shared_ptr<AGuidanceData>>;

}  // namespace glimmora

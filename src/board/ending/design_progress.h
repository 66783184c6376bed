#pragma once

#include "board/ending/grid_outcome.h"
#include "board/ending/step_bar.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// The bar towards the next design, and the dialog that presents the design when the bar is full.
class DesignProgress : public BoardPiece {
public:
    explicit DesignProgress(Context context);

    struct View {
        /// The design at the end of the bar.
        Ref<Image> progressBarNextUnlock;
        Ref<Panel> newDesignContainer;
        /// Left out when the dialog shows the design by itself.
        Ref<Image> newDesignPicture;
        /// Hidden once the dialog has opened.
        std::vector<Ref<SceneObject>> objectsToDeactivateWinScreen;
    } view;

    StepBar bar;
    /// The player has closed the dialog.
    Event<> collected;

    /// Without a step the bar is hidden.
    void Show(std::optional<GridOutcome::DesignStep> step);
    void CloseNewDesign();

private:
    Routine ShowNewDesign();

    int _nextDesignIdx = 0;
};

}  // namespace glimmora

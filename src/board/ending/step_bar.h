#pragma once

#include "board/board_piece.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

/// A bar on the results that fills by one step for each win, towards a prize.
class StepBar : public BoardPiece {
public:
    StepBar(Context context, int steps) : BoardPiece(context), _steps(steps) {}

    struct View {
        /// The whole row, with its prize.
        Ref<SceneObject> progressContainer;
        /// Driven by its `fillAmount`.
        Ref<Image> progressBar;
        /// These may be left out.
        Ref<Label> progressText;
        std::string countSeparator = " / ";
        std::vector<Ref<Image>> blinkProgressBar;
    } view;

    /// The last step has been filled.
    Event<> filled;

    /// Shows so many steps as done.
    void Show(int progress);
    /// From the step before, once the results have had time to come in.
    Routine IncreaseProgressBar(int progress);
    /// The glows swell and fade, once.
    Routine BlinkProgressBar();

private:
    int _steps;
};

}  // namespace glimmora

#pragma once

#include "scenes/kit/buttons.h"
#include "sdk/debug/rows/norvik_debugger_bloc.h"

/// What the testers' screens are made of: paper cards in a scrolling column, under a dark header.

namespace glimmora::debug_kit {

/// The canvases, from back to front.
enum Order : int {
    kOptionsTriggerOrder = kit::kConsoleOrder - 1,
    kOptionsOrder = kit::kConsoleOrder + 1,
    kInspectorOrder,
    kOverlayOrder,
    /// The ad timers open over its place, and must not shut the tester out.
    kHiddenTriggerOrder,
};

inline constexpr float kMargin = 20;
inline constexpr float kRowText = 27;
inline constexpr float kCardRadius = 28;

struct SheetParts {
    SceneObject& header;
    /// All below the header.
    SceneObject& body;
};

/// Covers the parent.
SheetParts AddSheet(SceneObject& parent, std::string title);
kit::ButtonParts AddCloseButton(const SheetParts& sheet);

/// A scrolling column of cards that begins `top` units down its parent.
struct PageParts {
    SceneObject& root;
    BlocList blocs;
};
PageParts AddPage(SceneObject& parent, std::string name, float top = 0);

/// A card that is as tall as the rows in it.
SceneObject& AddStackedCard(SceneObject& parent, std::string name);

/// A row of a card or a page, which sets its width.
SceneObject& AddRow(SceneObject& parent, std::string name, float height);
/// Keeps a row as tall as the tallest of the labels and `padding` need, and at least as tall as it is now.
void GrowWithText(SceneObject& row, std::vector<Ref<Label>> labels, float padding);

/// Text that wraps and does not shrink.
Label& AddRowText(SceneObject& row, std::string name, const kit::Place& place, Color color = kit::kInk,
                  Vec2 align = Anchor::kLeft);
/// A row of nothing but such text.
Label& AddNote(SceneObject& parent, std::string text = {});
kit::ButtonParts AddButtonRow(SceneObject& parent, std::string name, std::string text = {});

}  // namespace glimmora::debug_kit

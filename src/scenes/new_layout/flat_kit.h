#pragma once

#include "engine/localization/string_tables.h"
#include "meta/popups/popup.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/widgets.h"

/// The kit of the new layout: the standard kit's colours and makers, in flat pills and paper cards. Sizes are
/// units of a canvas that is 1920 high, and from 823 (9:21) to 1440 (3:4) wide. The backdrop may be the pale
/// day or any design, so text is ink on paper and never stands on the backdrop itself.
namespace glimmora::flat {

using kit::Localize;
using kit::Place;

inline constexpr float kCanvasHeight = 1920;
inline constexpr float kBannerHeight = 148;
inline constexpr float kTouchTarget = 132;
/// The widest that anything can be on every screen.
inline constexpr float kContentWidth = 760;
inline constexpr float kButtonHeight = 148;
inline constexpr float kCardRadius = 56;

inline constexpr float kHeroText = 96;
inline constexpr float kTitleText = 66;
inline constexpr float kButtonText = 56;
inline constexpr float kBodyText = 46;
inline constexpr float kSmallText = 38;

/// The pale wash of a colour, for wells and lesser buttons on paper.
constexpr Color Tint(Color color) {
    return Lerp(kWhite, color, 0.16f);
}

/// A root of the new layout's size. Its backdrop is `kit::AddBackdrop(canvas, DayBackdrop())`.
SceneObject& AddCanvas(std::string name);
Sprite DayBackdrop();

/// One line that shrinks to fit, and wrapping text.
Label& AddText(SceneObject& parent, std::string name, const Place& place, LocalizedString entry, float size,
               Color color = kit::kInk);
Label& AddParagraph(SceneObject& parent, std::string name, const Place& place, LocalizedString entry,
                    float size = kBodyText, Color color = kit::kInk);

/// White with a fine edge, so that it stands out from the pale sky too.
Image& AddCard(SceneObject& parent, std::string name, const Place& place, float radius = kCardRadius);

struct ButtonLook {
    Color color = kit::kSun;
    LocalizedString text;
    float textSize = kButtonText;
    bool hasSubtitle = false;
    Sprite icon;
};

/// A flat pill. Its button is an `InteractableEventButton`, which `ColorOnState` and `EnableOnButtonState`
/// can follow.
kit::ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look);
/// A flat disc, about 116 units across; white with an ink icon unless given a colour.
kit::ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place, const Sprite& icon,
                                Color color = kWhite);
/// About 156 by 84 units.
Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place);
/// A white pill of 272 by 92 units, in the top-left corner unless placed elsewhere.
kit::CoinPillParts AddCoinPill(SceneObject& parent, std::string name,
                               const Place& place = Place::Pinned(Anchor::kTopLeft, {32, -44}, {272, 92}));

struct PopupLook {
    /// Of the card, title included. It shrinks as a whole on a narrow screen.
    Vec2 size{kContentWidth, 800};
    /// Of the title's band.
    Color color = kit::kSky;
    LocalizedString title;
    bool closable = true;
};

struct PopupParts {
    /// Closed at first. Its object covers the screen and takes every touch.
    Popup& popup;
    SceneObject& card;
    /// The card below its title, which is 168 units high.
    SceneObject& body;
    Label& title;
    /// Not wired.
    Ref<Button> close;

    SceneObject& Object() const { return popup.Object(); }
};

/// A white card over a dimmed screen, clear of the banner. `parent` covers the screen.
PopupParts AddPopup(SceneObject& parent, std::string name, const PopupLook& look);

}  // namespace glimmora::flat

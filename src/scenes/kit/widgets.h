#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "scenes/kit/basics.h"

namespace glimmora::kit {

/// A small disc on the top-right corner of its parent, for a count. Returns its label; the disc is the
/// label's parent.
Label& AddBadge(SceneObject& parent, std::string name, float diameter = 42, Color color = kWhite);
/// The sun-yellow dot that says there is something new.
Image& AddNoticeDot(SceneObject& parent, std::string name);

struct CoinPillParts {
    SceneObject& root;
    Image& coin;
    Label& amount;
};
/// A coin and an amount on a pill of 200 by 68 units, in the top-left corner unless placed elsewhere.
CoinPillParts AddCoinPill(SceneObject& parent, std::string name,
                          const Place& place = Place::Pinned(Anchor::kTopLeft, {24, -32}, {200, 68}));

struct ProgressParts {
    Image& track;
    /// Pinned to the left end of its parent, whose width is that of a full bar. Drive either its
    /// `fillAmount` or its width; it starts full.
    Image& fill;
};
ProgressParts AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color = kSun,
                             Color trackColor = kGlass);

/// A clipped view whose `content` is as wide as it and as tall as its builder or a layout group makes it.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place);

TextField& AddTextField(SceneObject& parent, std::string name, const Place& place,
                        float textSize = kSmallText);

/// The game's name in letter tiles, 720 by 200 units and narrower on a narrow screen. Returns an object
/// whose scale is 1, free for animations.
SceneObject& AddLogo(SceneObject& parent, Vec2 position);

}  // namespace glimmora::kit

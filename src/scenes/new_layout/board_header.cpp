/*
 * Builds the card that names the current game, with one two-line container for each of four modes,
 * and hands the lines to a DisplayHeader. The containers fill the same area of the card, so they
 * are meant to be shown one at a time.
 */
#include "scenes/new_layout/board_header.h"

namespace glimmora::flat {
namespace {

// References into the scene, valid after AddTwoLines has returned because the card's tree holds
// the objects.
struct TwoLines {
    SceneObject& container;
    Label& title;
    Label& subtitle;
};

/// The title is written once: the level's number must not move on while the won grid fades.
TwoLines AddTwoLines(SceneObject& card, std::string name, const LocalizedString& title = {}) {
    SceneObject& container = card.AddChild(std::move(name), Place::Fill(Insets::Symmetric(36, 0)));
    return {container,
            kit::AddText(container, "Title", Place::Centered({0, 20}, {container.Extent().x, 62}),
                         title.Text(), 50),
            AddText(container, "Subtitle", Place::Centered({0, -30}, {container.Extent().x, 44}), {}, 34,
                    kit::kMutedInk)};
}

}  // namespace

DisplayHeader& AddBoardHeader(SceneObject& parent, const Place& place) {
    SceneObject& card = AddCard(parent, "Header", place, kit::kRound).Object();
    const TwoLines quest = AddTwoLines(card, "Quest", {"Menu", "level"});
    const TwoLines free = AddTwoLines(card, "Free", {"Menu", "infinite"});
    const TwoLines theme = AddTwoLines(card, "Theme");
    const TwoLines daily = AddTwoLines(card, "Daily");
    // In the daily container the upper line shows the time, so it is renamed, and the fixed text
    // goes below.
    daily.title.Object().name = "Timer";
    Localize(daily.subtitle, {"Menu", "daily_title"});

    auto& header = card.Add<DisplayHeader>();
    header.questContainer = quest.container;
    header.freeContainer = free.container;
    header.themeContainer = theme.container;
    header.dailyContainer = daily.container;
    // The theme's name appears below the level title in a quest but as the title in theme mode, so
    // both labels are listed and get the same text.
    header.themes = {quest.subtitle, theme.title};
    header.difficultyTexts = {free.subtitle, theme.subtitle};
    header.timerText = daily.title;
    return header;
}

}  // namespace glimmora::flat

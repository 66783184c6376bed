/*
 * Ties a coin pill's amount label to a DisplayPlayerCoins that sits on the pill's own root.
 */
#pragma once

#include "meta/coins/display_player_coins.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

/// Makes a pill show the player's coins.
inline DisplayPlayerCoins& AddCoinCounter(const kit::CoinPillParts& pill) {
    auto& counter = pill.root.Add<DisplayPlayerCoins>();
    counter.value = pill.amount;
    counter.smoothStartEnd = kit::SmoothCurve();
    // Each call makes a new coin picture, centred in whatever parent it is handed.
    counter.wonCoinGO = [](SceneObject& parent) -> SceneObject& {
        return kit::AddPicture(parent, "WonCoin", kit::Place::Centered({}, {84, 84}), kit::Picture("coin"))
            .Object();
    };
    return counter;
}

}  // namespace glimmora

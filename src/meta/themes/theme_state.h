#pragma once

#include <string_view>

namespace glimmora {

/// How the player stands with one theme, at the current difficulty.
struct ThemeState {
    /// The first few categories are free; any other is locked until it is bought.
    static ThemeState Of(std::string_view category, int index);

    bool locked = false;
    /// The wins so far, and those that fill the theme.
    int progress = 0;
    int max = 0;
    /// The category's place in the language's list.
    int index = 0;

    int Price() const;
    bool completed() const { return progress >= max; }
};

/// The place of a category in the language's list; -1 when it is not there.
int CategoryIndex(std::string_view category);

/// Takes over the studio's remote price step, when there is one.
void RefreshThemePrice();

/// The wins in the themes of the player's record, as a share of those that would fill them at every
/// difficulty. 0 without any such theme.
float ShareOfThemeWins();

}  // namespace glimmora

#pragma once

#include <functional>
#include <limits>
#include <string>
#include <variant>

namespace glimmora {

/// An entry of the debug options panel: a button, or a number to edit.
struct DebugOption {
    using Action = std::function<void()>;

    struct Number {
        std::function<int()> get;
        /// Is only given values within the range.
        std::function<void(int)> set;
        int min = 0;
        int max = std::numeric_limits<int>::max();
        /// Optional: what a value stands for.
        std::function<std::string(int)> describe;
    };

    std::string category;
    std::string name;
    std::variant<Action, Number> control;
    /// Lower ones come first in their category; equal ones stay in the order given.
    int displayOrder = 0;
};

}  // namespace glimmora

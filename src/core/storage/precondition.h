#pragma once

#include <stdexcept>

namespace glimmora::Precondition {

/// Gives `value` back, and throws when it is a null pointer, handle or JSON value.
template <class T>
const T& CheckNotNull(const T& value) {
    if (value == nullptr) throw std::invalid_argument("Value Cannot be null");
    return value;
}

}  // namespace glimmora::Precondition

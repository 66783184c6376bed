/*
 * Throws `std::logic_error` when a `Ref` without a living target is dereferenced.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace glimmora {

void ThrowEmptyRef() {
    throw std::logic_error("A handle was used that is empty or whose target is gone.");
}

}  // namespace glimmora

#pragma once

#include <string>
#include <string_view>

namespace glimmora {

/// An id of 32 hexadecimal digits for this installation, made when first asked for and kept in the
/// preference "local.<purpose>".
std::string LocalId(std::string_view purpose);

}  // namespace glimmora

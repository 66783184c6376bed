#pragma once

#include <string>
#include <typeinfo>

namespace glimmora {

/// A type's name as the source spells it, namespaces included. For logs.
std::string TypeName(const std::type_info& type);

}  // namespace glimmora

#pragma once

#include <functional>
#include <string_view>

namespace glimmora {

/// Runs the body of a `main` and returns its exit status. What it throws becomes one line on standard error.
int RunProgram(std::string_view name, const std::function<void()>& body);

}  // namespace glimmora

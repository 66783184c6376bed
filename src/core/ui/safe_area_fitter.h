#pragma once

#include "engine/ui/layout/layout.h"

namespace glimmora {

/// Keeps its object clear of notches and rounded corners. The object must fill a parent that covers the
/// screen.
class SafeAreaFitter : public LayoutElement {
public:
    void Arrange() override;

private:
    void OnCreate() override { Arrange(); }
};

}  // namespace glimmora

#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/rect_transform.h"

namespace glimmora {

class PictureFile;

/// How a picture's file stores its pixels. An SVG counts as `Rgba32`.
enum class TextureFormat { Rgba32, Rgb24, Indexed8 };
std::string_view NameOf(TextureFormat format);

/// A picture among the resources, SVG or PNG; cheap to copy and compare, and empty by default. The file is
/// not read until it is measured or drawn, which throws `ResourceError` when it is missing or damaged. It is
/// then rasterised at the size it has in the window.
class Sprite {
public:
    Sprite() = default;
    /// `border`, in the picture's own units, is the frame that a sliced image does not stretch.
    explicit Sprite(std::string_view path, const Insets& border = {});

    explicit operator bool() const { return _file != nullptr; }
    bool operator==(const Sprite& other) const;

    /// The path and the file's stem; empty for an empty sprite.
    const std::string& Path() const;
    const std::string& Name() const;
    /// In the picture's own units; zero for an empty sprite.
    Vec2 Size() const;
    TextureFormat Format() const;
    const Insets& Border() const { return _border; }

    /// For the renderer; null for an empty sprite.
    const PictureFile* File() const { return _file; }

private:
    const PictureFile* _file = nullptr;
    Insets _border;
};

}  // namespace glimmora

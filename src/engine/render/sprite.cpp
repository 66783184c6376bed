/*
 * Describes a picture by asking the `PictureFile` found for its path, with fixed answers when the
 * sprite is empty.
 */
#include "engine/render/sprite.h"

#include "engine/render/raster/picture_file.h"

namespace glimmora {
namespace {

// Gives `Path` and `Name` something lasting to refer to when there is no file.
const std::string kNoName;

}  // namespace

std::string_view NameOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::Rgba32: return "RGBA32";
        case TextureFormat::Rgb24: return "RGB24";
        case TextureFormat::Indexed8: return "Indexed8";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

Sprite::Sprite(std::string_view path, const Insets& border)
    : _file(path.empty() ? nullptr : &PictureFile::At(path)), _border(border) {}

const std::string& Sprite::Path() const {
    return _file ? _file->Path() : kNoName;
}

const std::string& Sprite::Name() const {
    return _file ? _file->Name() : kNoName;
}

Vec2 Sprite::Size() const {
    return _file ? _file->Size() : Vec2{};
}

TextureFormat Sprite::Format() const {
    return _file ? _file->Format() : TextureFormat::Rgba32;
}

bool Sprite::operator==(const Sprite& other) const {
    const Insets& border = other._border;
    // Files are compared by address, so sprites match only if `PictureFile::At` gave both the same
    // object.
    return _file == other._file && _border.left == border.left && _border.right == border.right &&
           _border.top == border.top && _border.bottom == border.bottom;
}

}  // namespace glimmora

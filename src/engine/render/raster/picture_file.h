#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/raster/bitmap.h"
#include "engine/render/sprite.h"

namespace glimmora {

/// The file behind a sprite. There is one for each path, and it lasts for the whole run. Whatever needs its
/// content throws `ResourceError` when it is missing or damaged.
class PictureFile {
public:
    static const PictureFile& At(std::string_view path);

    const std::string& Path() const { return _path; }
    const std::string& Name() const { return _name; }
    bool IsScalable() const { return _path.ends_with(".svg"); }
    Vec2 Size() const { return ReadHeader().size; }
    TextureFormat Format() const { return ReadHeader().format; }

    /// With `scale` pixels to each of its units. One that is not scalable comes at its own size. Once `Size`
    /// has been read, any thread may call this.
    Bitmap Rasterize(float scale) const;

private:
    struct Header {
        Vec2 size;
        TextureFormat format;
    };

    explicit PictureFile(std::string path);
    const Header& ReadHeader() const;

    std::string _path;
    std::string _name;
    mutable std::optional<Header> _header;
};

/// Writes an opaque bitmap. Throws `std::runtime_error` when that fails.
void WritePng(Bitmap bitmap, const std::filesystem::path& path);

}  // namespace glimmora

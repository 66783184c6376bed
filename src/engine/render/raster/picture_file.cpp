/*
 * Turns picture files into bitmaps with the bottom row first and the colours premultiplied, and
 * writes a bitmap out as a PNG. One object for each path lives in a map, and reads nothing until
 * its size or format is asked for; that header is then kept, while the pixels are decoded anew for
 * each bitmap. An SVG has its size read from the text of its tag and is drawn at the scale wanted;
 * other pictures are decoded whole and converted to RGBA.
 */
#include "engine/render/raster/picture_file.h"

#include <charconv>
#include <map>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Layers of an SVG that are blended over each other can lose a little alpha to rounding.
constexpr int kNearlyOpaque = 250;

// Takes ownership of the surface, so each SDL call that returns one can be wrapped directly.
Surface Checked(SDL_Surface* surface, const std::string& path) {
    if (!surface) throw ResourceError(fmt::format("The picture {} cannot be read: {}", path, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Surface Decode(const std::string& path) {
    return Checked(IMG_Load(Resources::Locate(path).c_str()), path);
}

/// The numbers in an attribute of an XML tag; none when it is absent.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    // The space in front keeps `width` from matching inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = tag.find(opening);
    if (start == tag.npos) return {};
    tag.remove_prefix(start + opening.size());
    std::vector<float> numbers;
    for (const std::string_view word : Strings::Split(tag.substr(0, tag.find('"')), ' ')) {
        // Parsing stops at the first character that is no part of the number, so "24px" gives 24.
        // A word without a number leaves 0.
        std::from_chars(word.data(), word.data() + word.size(), numbers.emplace_back());
    }
    return numbers;
}

/// SDL can only tell the size by drawing the whole picture, which is too slow for a list of thumbnails.
Vec2 ReadSvgSize(const std::string& path) {
    const std::string text = Resources::ReadText(path);
    // Without a tag `find` gives `npos`, for which `substr` would throw `std::out_of_range`; the
    // end of the text gives an empty tag instead, and so the error below.
    const std::size_t start = std::min(text.find("<svg"), text.size());
    const std::string tag = Strings::ReplaceAll(text.substr(start, text.find('>', start) - start), "\n", " ");
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    Vec2 size = viewBox.size() == 4 ? Vec2{viewBox[2], viewBox[3]} : Vec2{};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (size.x > 0 && size.y > 0) return size;
    throw ResourceError(fmt::format("The picture {} cannot be read: it states no size", path));
}

TextureFormat FormatOf(const SDL_PixelFormat& format) {
    if (format.palette) return TextureFormat::Indexed8;
    return format.Amask ? TextureFormat::Rgba32 : TextureFormat::Rgb24;
}

const Pixel* RowOf(const SDL_Surface& surface, int y) {
    // SDL counts the pitch in bytes and may pad rows, so it can exceed the width times 4.
    return static_cast<const Pixel*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
}

/// Passes over the last row and column, which a scaled picture may cover only in part.
bool IsOpaque(const SDL_Surface& surface, IVec2 size) {
    const auto isSolid = [](Pixel pixel) { return pixel.a >= kNearlyOpaque; };
    // At least one row and one column are tested, or a picture one pixel wide would pass unseen.
    for (int y = 0; y < std::max(size.y - 1, 1); ++y) {
        const Pixel* row = RowOf(surface, y);
        if (!std::all_of(row, row + std::max(size.x - 1, 1), isSolid)) return false;
    }
    return true;
}

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int value) {
        // Adding half the divisor rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, not
        // 100.
        return static_cast<std::uint8_t>((value * pixel.a + Pixel::kFull / 2) / Pixel::kFull);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Pixel Solid(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, Pixel::kFull};
}

/// The top-left `size` pixels of an RGBA surface.
Bitmap ToBitmap(const SDL_Surface& surface, IVec2 size) {
    // SDL works out one side of an SVG itself, so the surface may be smaller than asked; the clamp
    // keeps reads inside it.
    Bitmap bitmap({std::clamp(size.x, 1, surface.w), std::clamp(size.y, 1, surface.h)});
    bitmap.opaque = IsOpaque(surface, bitmap.size);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // SDL puts the top row first. Of 3 rows, row 0 here is read from row 2.
        const Pixel* row = RowOf(surface, bitmap.size.y - 1 - y);
        std::transform(row, row + bitmap.size.x, &bitmap.At(0, y),
                       [&](Pixel pixel) { return bitmap.opaque ? Solid(pixel) : Premultiplied(pixel); });
    }
    return bitmap;
}

}  // namespace

const PictureFile& PictureFile::At(std::string_view path) {
    // Nodes of a map never move, so the references handed out stay valid as more paths are added.
    static std::map<std::string, PictureFile, std::less<>> files;
    auto found = files.find(path);
    if (found == files.end()) found = files.emplace(path, PictureFile(std::string(path))).first;
    return found->second;
}

PictureFile::PictureFile(std::string path)
    : _path(std::move(path)), _name(std::filesystem::path(_path).stem().string()) {}

// Fills `_header` without a lock, which is why the size must be read before other threads join in.
// After a throw it stays empty, and the next call tries again.
const PictureFile::Header& PictureFile::ReadHeader() const {
    if (_header) return *_header;
    if (IsScalable()) return _header.emplace(Header{ReadSvgSize(_path), TextureFormat::Rgba32});
    const Surface surface = Decode(_path);
    return _header.emplace(Header{Vec2(surface->w, surface->h), FormatOf(*surface->format)});
}

Bitmap PictureFile::Rasterize(float scale) const {
    if (!IsScalable()) {
        const Surface decoded = Decode(_path);
        return ToBitmap(*Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), _path),
                        Size());
    }
    const IVec2 size{std::max(RoundToInt(Size().x * scale), 1), std::max(RoundToInt(Size().y * scale), 1)};
    const std::string text = Resources::ReadText(_path);
    // The stream reads from `text` without copying it, so `text` must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    // SDL keeps the picture's shape, so only one side is given: the longer, which rounding changes least.
    const IVec2 asked = size.x > size.y ? IVec2{size.x, 0} : IVec2{0, size.y};
    return ToBitmap(*Checked(IMG_LoadSizedSVG_RW(source.get(), asked.x, asked.y), _path), size);
}

void WritePng(Bitmap bitmap, const std::filesystem::path& path) {
    const auto [width, height] = std::pair(bitmap.size.x, bitmap.size.y);
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    }
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

}  // namespace glimmora

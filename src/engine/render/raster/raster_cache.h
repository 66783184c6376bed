#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/raster/bitmap.h"
#include "engine/render/raster/shelf_packer.h"

namespace glimmora {

/// Names a texture of the back end; 0 is none.
using TextureId = int;

/// What the back end must do to its textures before it draws the next list, in the order of the fields.
struct TextureChanges {
    struct Creation {
        TextureId texture;
        IVec2 size;
    };
    struct Upload {
        TextureId texture;
        IVec2 corner;
        Bitmap bitmap;
    };

    std::vector<TextureId> deletions;
    std::vector<Creation> creations;
    std::vector<Upload> uploads;
};

/// A bitmap that lies in a texture.
struct Raster {
    TextureId texture = 0;
    Box uv;
    /// Around the origin of what is pictured, in pixels.
    Box box;
    /// The size that it was made for.
    float size = 0;
    bool opaque = false;
};

/// Keeps glyphs, shapes and pictures at the sizes they were drawn at: small ones together in an atlas, so
/// that they are drawn in one call, and large ones in textures of their own. It knows nothing of GL.
class RasterCache {
public:
    /// What is pictured, whatever its size. Its maker gives the fields their meaning.
    struct Subject {
        const void* source = nullptr;
        int index = 0;
        int detail = 0;

        bool operator==(const Subject&) const = default;
    };
    struct Request {
        Subject subject;
        /// Any one measure of the subject, in pixels.
        float size = 1;
        /// When false a raster of a size near by will do, as it must while the size is animated.
        bool exact = true;
        /// Tells apart exact rasters of one size.
        int phase = 0;
    };

    /// No raster is made larger than this; beyond it, it is stretched.
    static constexpr float kMaxSize = 4096;
    /// What large textures that the last frame did not draw may hold between frames: a page of thumbnails.
    static constexpr std::size_t kMaxIdleBytes = 5'000'000;

    RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache();

    /// Calls `rasterize(size)` for a bitmap when there is none yet. The result holds for this frame.
    template <class Rasterize>
    Raster Get(Request request, const Rasterize& rasterize) {
        request.size = std::min(request.size, kMaxSize);
        if (const Raster* found = Find(request)) return *found;
        const float size = SizeToMake(request);
        return Add(request, size, rasterize(size));
    }

    /// The same for a subject that would stall the frame. Its bitmap is made on another thread, one at a
    /// time, and until then a raster of another size stands in: one at hand, or else a small draft. What
    /// `rasterize` throws there comes out of a later `NextFrame`.
    Raster GetWithoutWaiting(Request request, const std::function<Bitmap(float)>& rasterize);

    /// The raster nearest in size, however far off; null when the subject has none. Holds for this frame.
    const Raster* Closest(const Request& request) { return Find(request, true); }

    /// Begins a frame, starting the atlas afresh if it has spilled over for glyphs that are no longer drawn.
    /// The changes of the frame before must have been taken.
    void NextFrame();
    /// Ends the painting of a frame: the large textures that it did not draw are cut to `kMaxIdleBytes`, the
    /// most lately drawn kept. Which are kept depends on the screens before; how much does not.
    void EndFrame();
    /// The bytes of large textures that the frame last painted did not draw.
    std::size_t IdleBytes() const;
    /// Whether anything was rasterised in this frame so far.
    bool HasGrown() const { return _grown; }
    TextureChanges TakeChanges();

private:
    struct Entry {
        Raster raster;
        int phase;
        bool inAtlas;
        std::int64_t lastUse;
    };
    struct Page {
        TextureId texture;
        ShelfPacker packer;
    };
    struct Job;
    struct SubjectHash {
        std::size_t operator()(const Subject& subject) const noexcept;
    };

    static float SizeToMake(const Request& request);
    const Raster* Find(const Request& request, bool anySize = false);
    Raster Add(const Request& request, float size, Bitmap bitmap);
    void PlaceInAtlas(Raster& raster, const Bitmap& bitmap);
    TextureId CreateTexture(IVec2 size);
    void CollectJob();
    void ClearAtlasIfWasteful();
    void EvictIdleTextures();
    void Forget(const std::function<bool(const Entry&)>& matches);

    std::unordered_map<Subject, std::vector<Entry>, SubjectHash> _entries;
    std::vector<Page> _pages;
    TextureChanges _changes;
    std::unique_ptr<Job> _job;
    TextureId _lastTexture = 0;
    std::int64_t _frame = 0;
    bool _grown = false;
};

}  // namespace glimmora

#include "engine/render/raster/raster_cache.h"

#include <future>
#include <utility>

namespace glimmora {
namespace {

/// 9 MB, of which the fullest screen needs a fraction.
constexpr int kPageSide = 1536;
constexpr std::size_t kMaxAtlasArea = 90'000;
/// Opaque pictures are thumbnails, which come by the dozen and would crowd out the glyphs.
constexpr std::size_t kMaxOpaqueAtlasArea = 16'000;
constexpr int kMaxAtlasSide = 1024;
/// A clear frame around each bitmap in the atlas keeps its neighbours from bleeding in.
constexpr int kGutter = 1;
constexpr std::size_t kBytesPerPixel = 4;

/// How far a raster may be stretched before it looks soft, and shrunk before it looks rough.
constexpr float kMaxStretch = 1.2f;
constexpr float kMaxShrink = 2;
/// A size that is changing gets a raster that it can grow into, unless that would be costly.
constexpr float kHeadroom = 1.4f;
constexpr float kMaxSizeWithHeadroom = 512;
/// A backdrop of this size takes about a third of a frame.
constexpr float kDraftSize = 480;

float AreaOf(const Raster& raster) {
    return raster.box.Size().x * raster.box.Size().y;
}

bool BelongsInAtlas(const Bitmap& bitmap) {
    return bitmap.pixels.size() <= (bitmap.opaque ? kMaxOpaqueAtlasArea : kMaxAtlasArea) &&
           std::max(bitmap.size.x, bitmap.size.y) <= kMaxAtlasSide;
}

Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap framed(bitmap.size + 2 * kGutter);
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, &framed.At(kGutter, y + kGutter));
    }
    return framed;
}

}  // namespace

struct RasterCache::Job {
    Request request;
    float size;
    std::future<Bitmap> bitmap;
};

RasterCache::RasterCache() = default;
RasterCache::~RasterCache() = default;

std::size_t RasterCache::SubjectHash::operator()(const Subject& subject) const noexcept {
    constexpr std::size_t kPrime = 1'000'003;
    const std::size_t source = std::hash<const void*>{}(subject.source);
    return (source * kPrime + static_cast<std::size_t>(subject.index)) * kPrime +
           static_cast<std::size_t>(subject.detail);
}

float RasterCache::SizeToMake(const Request& request) {
    if (request.exact) return request.size;
    return std::ceil(request.size * (request.size < kMaxSizeWithHeadroom ? kHeadroom : 1));
}

const Raster* RasterCache::Find(const Request& request, bool anySize) {
    const auto serves = [&](const Entry& entry) {
        const float size = entry.raster.size;
        if (request.exact) return size == request.size && entry.phase == request.phase;
        return size * kMaxStretch >= request.size && size <= std::ceil(request.size * kMaxShrink);
    };
    const auto distance = [&](const Entry& entry) { return std::abs(entry.raster.size - request.size); };

    Entry* best = nullptr;
    for (Entry& entry : _entries[request.subject]) {
        if ((anySize || serves(entry)) && (!best || distance(entry) < distance(*best))) best = &entry;
    }
    if (!best) return nullptr;
    best->lastUse = _frame;
    return &best->raster;
}

Raster RasterCache::GetWithoutWaiting(Request request, const std::function<Bitmap(float)>& rasterize) {
    request.size = std::min(request.size, kMaxSize);
    if (const Raster* found = Find(request)) return *found;

    const Raster* closest = Closest(request);
    const bool serves = closest && closest->size >= kDraftSize;
    const Raster standIn = serves ? *closest : Get({request.subject, kDraftSize}, rasterize);
    if (!_job) {
        const float size = SizeToMake(request);
        _job = std::make_unique<Job>(Job{request, size, std::async(std::launch::async, rasterize, size)});
    }
    return standIn;
}

void RasterCache::CollectJob() {
    if (!_job || _job->bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const std::unique_ptr<Job> job = std::move(_job);
    Add(job->request, job->size, job->bitmap.get());
}

Raster RasterCache::Add(const Request& request, float size, Bitmap bitmap) {
    Raster raster{.uv = {{0, 0}, {1, 1}},
                  .box = {bitmap.offset, bitmap.offset + Vec2(bitmap.size)},
                  .size = size,
                  .opaque = bitmap.opaque};
    const bool small = BelongsInAtlas(bitmap);
    if (!small) {
        raster.texture = CreateTexture(bitmap.size);
        _changes.uploads.push_back({raster.texture, {0, 0}, std::move(bitmap)});
    } else if (!bitmap.pixels.empty()) {
        PlaceInAtlas(raster, bitmap);
    }
    _entries[request.subject].push_back({raster, request.phase, small, _frame});
    _grown = true;
    return raster;
}

void RasterCache::PlaceInAtlas(Raster& raster, const Bitmap& bitmap) {
    Bitmap framed = WithGutter(bitmap);
    std::optional<IVec2> corner = _pages.empty() ? std::nullopt : _pages.back().packer.Place(framed.size);
    if (!corner) {
        _pages.push_back({CreateTexture(IVec2(kPageSide)), ShelfPacker(kPageSide)});
        corner = _pages.back().packer.Place(framed.size);
    }
    const Vec2 start(corner.value() + kGutter);
    raster.texture = _pages.back().texture;
    raster.uv = {start / float{kPageSide}, (start + Vec2(bitmap.size)) / float{kPageSide}};
    _changes.uploads.push_back({raster.texture, corner.value(), std::move(framed)});
}

TextureId RasterCache::CreateTexture(IVec2 size) {
    _changes.creations.push_back({++_lastTexture, size});
    return _lastTexture;
}

TextureChanges RasterCache::TakeChanges() {
    return std::exchange(_changes, {});
}

void RasterCache::NextFrame() {
    if (std::exchange(_grown, false)) ClearAtlasIfWasteful();
    ++_frame;
    CollectJob();
}

/// Every frame, not only one that rasterised: a screen that is left for one already drawn adds nothing, yet
/// leaves its textures idle, and those would be kept for as long as nothing new came.
void RasterCache::EndFrame() {
    EvictIdleTextures();
}

std::size_t RasterCache::IdleBytes() const {
    double area = 0;
    for (const auto& [subject, entries] : _entries) {
        for (const Entry& entry : entries) {
            if (!entry.inAtlas && entry.lastUse < _frame) area += AreaOf(entry.raster);
        }
    }
    return static_cast<std::size_t>(area) * kBytesPerPixel;
}

/// Once the atlas has spilled onto another page it starts afresh, unless a frame really needs that much.
void RasterCache::ClearAtlasIfWasteful() {
    if (_pages.size() < 2) return;
    float usedArea = 0;
    for (const auto& [subject, entries] : _entries) {
        for (const Entry& entry : entries) {
            if (entry.inAtlas && entry.lastUse == _frame) usedArea += AreaOf(entry.raster);
        }
    }
    const float filledArea = static_cast<float>(_pages.size() - 1) * kPageSide * kPageSide;
    if (usedArea > filledArea / 3) return;
    for (const Page& page : std::exchange(_pages, {})) _changes.deletions.push_back(page.texture);
    Forget([](const Entry& entry) { return entry.inAtlas; });
}

void RasterCache::EvictIdleTextures() {
    constexpr float kIdleArea = static_cast<float>(kMaxIdleBytes / kBytesPerPixel);
    if (IdleBytes() <= kMaxIdleBytes) return;
    std::vector<Entry> idle;
    for (const auto& [subject, entries] : _entries) {
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(idle),
                     [&](const Entry& entry) { return !entry.inAtlas && entry.lastUse < _frame; });
    }
    std::sort(idle.begin(), idle.end(), [](const Entry& a, const Entry& b) { return a.lastUse > b.lastUse; });
    float area = 0;
    for (const Entry& entry : idle) {
        area += AreaOf(entry.raster);
        if (area <= kIdleArea) continue;
        _changes.deletions.push_back(entry.raster.texture);
        Forget([&](const Entry& other) { return other.raster.texture == entry.raster.texture; });
    }
}

void RasterCache::Forget(const std::function<bool(const Entry&)>& matches) {
    for (auto& [subject, entries] : _entries) std::erase_if(entries, matches);
    std::erase_if(_entries, [](const auto& item) { return item.second.empty(); });
}

}  // namespace glimmora

/*
 * Keeps pictures in GL textures by key, small ones packed onto shared pages, large or repeating
 * ones in textures of their own. When Find has nothing, Add takes the pixels, which Fetch can make
 * on another thread beforehand. BeginFrame advances the frame counter that dates lookups and
 * requests, and uses those dates to decide what goes. Own textures are freed one by one, but pages
 * are only emptied whole, so a region has to be looked up again in the next frame.
 */
#include "platform/render/gpu/Atlas.h"

#include "platform/reactive/Scheduler.h"
#include "platform/render/Bitmap.h"

namespace backline {
namespace {

constexpr int PageSide = 2048;
constexpr int WhiteSide = 4;
constexpr int SmallestTrimmedArea = 256 * 256;
constexpr std::int64_t IdleFrames = 240;

// The side limits make sure that a padded picture fits an empty page. 500 x 300 shares one; 200 x
// 700 has less area but is taller than 2048 / 3 = 682, so it does not.
bool SharesAPage(glm::ivec2 size) {
    return size.x * size.y <= 400 * 400 && size.x <= PageSide / 2 && size.y <= PageSide / 3;
}

// Row 0 of a bitmap is its top and lands at the lowest v, so the bottom left takes the larger v. A
// 100 x 50 picture at (11, 21) on a page runs from (11, 71) / 2048 to (111, 21) / 2048.
AtlasRegion RegionOf(const GlObject& texture, glm::vec2 textureSize, glm::ivec2 corner, glm::ivec2 size) {
    return {.Texture = texture.Id(),
            .From = glm::vec2(corner.x, corner.y + size.y) / textureSize,
            .To = glm::vec2(corner.x + size.x, corner.y) / textureSize,
            .Size = size};
}

} // namespace

// Counts from 1, so the default Owner of 0 is not handed out.
std::uint64_t Atlas::NewOwner() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// Looking a picture up counts as drawing it, which keeps its own texture from being freed as idle.
const AtlasRegion* Atlas::Find(Key key) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    found->second.LastDrawn = _frame;
    return &found->second.Region;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& pixels, bool repeats, glm::ivec2 bearing) {
    Entry entry{.LastDrawn = _frame};
    if (!repeats && SharesAPage(pixels.Size())) {
        entry.Region = AddToPage(pixels);
    } else {
        entry.OwnTexture = MakeTexture(pixels.Size(), repeats);
        Upload(entry.OwnTexture, {}, pixels);
        entry.Region = RegionOf(entry.OwnTexture, pixels.Size(), {}, pixels.Size());
    }
    if (pixels.Size().x * pixels.Size().y >= SmallestTrimmedArea) {
        entry.Outline = std::make_unique<Silhouette>(pixels);
        // The silhouette lives on the heap, so this pointer survives the move of the entry into
        // the map.
        entry.Region.Outline = entry.Outline.get();
    }
    entry.Region.Bearing = bearing;
    return _entries.insert_or_assign(key, std::move(entry)).first->second.Region;
}

AtlasRegion Atlas::White(unsigned preferredTexture) {
    if (_pages.empty())
        AddPage();
    const bool isPage =
        std::ranges::any_of(_pages, [&](const Page& page) { return page.Texture.Id() == preferredTexture; });
    // The centre of the white square that Empty places first on a page, 2 / 2048 each way. Linear
    // filtering there reads white texels only, which holds as long as the packer puts its first
    // rectangle at the page's corner.
    const glm::vec2 middle(WhiteSide / 2.0f / PageSide);
    return {.Texture = isPage ? preferredTexture : _pages.front().Texture.Id(), .From = middle, .To = middle};
}

// The first request for a key starts the thread; later ones poll without blocking, and refresh
// LastAsked so that BeginFrame keeps the work.
std::optional<std::future<Bitmap>> Atlas::Fetch(Key key, std::function<Bitmap()> make) {
    const auto [found, isNew] = _fetching.try_emplace(key);
    Fetching& fetching = found->second;
    fetching.LastAsked = _frame;
    if (isNew) {
        std::promise<Bitmap> pixels;
        fetching.Pixels = pixels.get_future();
        // A stepped run waits for the pixels before its next frame, and so sees them arrive at the same frame each
        // time.
        fetching.Maker =
            std::jthread([pixels = std::move(pixels), make = std::move(make), pending = PendingWork()]() mutable {
                try {
                    pixels.set_value(make());
                } catch (...) {
                    // An exception from `make` travels in the future and comes out when the caller
                    // gets the result.
                    pixels.set_exception(std::current_exception());
                }
            });
        return std::nullopt;
    }
    if (_handedFetch || fetching.Pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    _handedFetch = true;
    // Moved out first, because erasing destroys the entry that `fetching` refers to. The erase
    // also joins the thread, which has little left to do once its result is set.
    auto pixels = std::move(fetching.Pixels);
    _fetching.erase(found);
    return pixels;
}

bool Atlas::AwaitFetches() {
    bool isAwaited = false;
    for (auto& [key, fetching] : _fetching) {
        if (fetching.LastAsked == _frame) {
            fetching.Pixels.wait();
            isAwaited = true;
        }
    }
    return isAwaited;
}

void Atlas::BeginFrame() {
    _handedFetch = false;
    // Pixels that nothing has asked for since they were begun are not wanted any more.
    std::erase_if(_fetching, [&](const auto& item) {
        const Fetching& fetching = item.second;
        // Work still running is kept, since destroying its jthread would block the frame until it
        // ended.
        return fetching.LastAsked < _frame - IdleFrames &&
               fetching.Pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The frame after a restart has just ended, so its page count is what one frame really needs,
    // and own textures it did not draw can go.
    if (std::exchange(_startedAgain, false)) {
        _pagesNeeded = _pages.size();
        FreeOwnTextures(_frame);
    } else if (_frame % IdleFrames == 0) {
        // With a check every 240 frames, a texture last drawn in frame 239 goes at 480, but one
        // last drawn in frame 240 stays until 720.
        FreeOwnTextures(_frame - IdleFrames);
    }
    // Above this line `_frame` is still the frame that has ended.
    ++_frame;
    // Pages cannot give single pictures back. Once they hold mostly old ones, starting again is cheaper than growing.
    if (std::exchange(_clearing, false) || _pages.size() > _pagesNeeded + 1)
        StartAgain();
}

void Atlas::StartAgain() {
    // Large pictures take long to fetch, so they get one frame to show whether they are still needed.
    std::erase_if(_entries, [](const auto& item) { return item.second.OwnTexture.Id() == 0; });
    // One page always is, and fresh memory for it would cost most of a frame.
    if (!_pages.empty()) {
        _pages.erase(_pages.begin() + 1, _pages.end());
        Empty(_pages.front());
    }
    _startedAgain = true;
}

void Atlas::FreeOwnTextures(std::int64_t unlessDrawnSince) {
    std::erase_if(_entries, [&](const auto& item) {
        return item.second.OwnTexture.Id() != 0 && item.second.LastDrawn < unlessDrawnSince;
    });
}

Atlas::Page& Atlas::AddPage() {
    Page& page = _pages.emplace_back(Page{MakeTexture(glm::ivec2(PageSide)), ShelfPacker(PageSide)});
    Empty(page);
    return page;
}

void Atlas::Empty(Page& page) {
    const Bitmap white(glm::ivec2(WhiteSide), Bitmap::Pixel(255));
    page.Packer = ShelfPacker(PageSide);
    Upload(page.Texture, *page.Packer.Place(white.Size()), white);
}

AtlasRegion Atlas::AddToPage(const Bitmap& pixels) {
    const Bitmap padded = pixels.Padded();
    // Tries the pages in order and adds one when all are full. It ends because SharesAPage admits
    // only what an empty page can hold.
    for (std::size_t index = 0;; ++index) {
        Page& page = index < _pages.size() ? _pages[index] : AddPage();
        if (const auto corner = page.Packer.Place(padded.Size())) {
            Upload(page.Texture, *corner, padded);
            // The padding is one pixel wide, so the picture itself begins one pixel in from the
            // corner.
            return RegionOf(page.Texture, glm::vec2(PageSide), *corner + 1, pixels.Size());
        }
    }
}

} // namespace backline

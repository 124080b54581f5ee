#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/gpu/GlObjects.h"
#include "platform/render/gpu/ShelfPacker.h"
#include "platform/render/gpu/Silhouette.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace backline {

/// Where a picture lies on the GPU. Valid until the frame ends.
struct AtlasRegion {
    /// 0 stands for plain colour.
    unsigned Texture = 0;
    /// Texture coordinates of the picture's bottom left and top right.
    glm::vec2 From{0};
    glm::vec2 To{0};
    glm::ivec2 Size{0};
    /// For a glyph: pixels from the pen to the picture's bottom left.
    glm::ivec2 Bearing{0};
    /// Null for a small picture.
    const Silhouette* Outline = nullptr;

    glm::vec2 Map(glm::vec2 uv) const { return From + (To - From) * uv; }
};

/// Keeps the pictures that are being drawn on the GPU. Sprites and glyphs share a few pages, so that they batch; large
/// and repeating pictures get textures of their own.
class Atlas {
public:
    /// Owners take their ids from `NewOwner`; the variant tells one owner's pictures apart.
    struct Key {
        std::uint64_t Owner = 0;
        std::uint64_t Variant = 0;
        bool operator==(const Key&) const = default;
    };

    static std::uint64_t NewOwner();

    const AtlasRegion* Find(Key key);
    const AtlasRegion& Add(Key key, const Bitmap& pixels, bool repeats = false, glm::ivec2 bearing = {});
    /// A white spot for plain colours: on `preferredTexture` if that is a page, so that the batch goes on.
    AtlasRegion White(unsigned preferredTexture);

    /// Makes a picture's pixels on a thread of their own, so that they cost the frame that asks for them nothing.
    /// Nothing until they are there; then they are handed out once, to the first frame that asks again. A frame is
    /// handed one picture at most, since each still takes the GPU a while to take in.
    std::optional<std::future<Bitmap>> Fetch(Key key, std::function<Bitmap()> make);
    /// Blocks until the pictures that the last frame asked for are there. False when it asked for none.
    bool AwaitFetches();

    /// Lets go of what has not been drawn for a while.
    void BeginFrame();
    /// Lets go of all that the next frame does not draw.
    void Clear() { _clearing = true; }

private:
    struct Page {
        GlObject Texture;
        ShelfPacker Packer;
    };
    struct Entry {
        AtlasRegion Region;
        GlObject OwnTexture;
        std::unique_ptr<Silhouette> Outline;
        std::int64_t LastDrawn = 0;
    };
    struct Hash {
        std::size_t operator()(Key key) const { return key.Owner * 0x9E3779B97F4A7C15u ^ key.Variant; }
    };
    struct Fetching {
        std::future<Bitmap> Pixels;
        std::jthread Maker;
        std::int64_t LastAsked = 0;
    };

    void StartAgain();
    void FreeOwnTextures(std::int64_t unlessDrawnSince);
    Page& AddPage();
    static void Empty(Page& page);
    AtlasRegion AddToPage(const Bitmap& pixels);

    std::vector<Page> _pages;
    std::unordered_map<Key, Entry, Hash> _entries;
    std::unordered_map<Key, Fetching, Hash> _fetching;
    bool _handedFetch = false;
    std::int64_t _frame = 0;
    /// How many pages the first frame after the last clearing needed.
    std::size_t _pagesNeeded = 0;
    bool _clearing = true;
    bool _startedAgain = false;
};

} // namespace backline

/*
 * Packs separate pictures into one texture and answers lookups by sprite name. The builder
 * collects entries through Add; Build sizes the sheet, lays the pictures out in rows, copies their
 * pixels and records each position in the new atlas. Build leaves the builder's entries as they
 * are, so it can be called again.
 */
#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

const UISpriteData* UIAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> UIAtlas::spriteNames() const {
    std::vector<std::string> out;
    // The map is sorted, so the names come out in alphabetical order, not in the order they were
    // added.
    for (const auto& [n, d] : sprites_) out.push_back(n);
    return out;
}

void UIAtlas::Builder::Add(std::string spriteName, Image picture, int left, int right, int top, int bottom) {
    Entry e;
    e.data.name = std::move(spriteName);
    e.data.width = picture.width;
    e.data.height = picture.height;
    e.data.borderLeft = left;
    e.data.borderRight = right;
    e.data.borderTop = top;
    e.data.borderBottom = bottom;
    // Moved last, because the size above is read from the picture.
    e.picture = std::move(picture);
    entries_.push_back(std::move(e));
}

std::shared_ptr<UIAtlas> UIAtlas::Builder::Build(std::string atlasName, float pixelSize) const {
    // Shelves of the tallest pictures first, with a gap so filtering never bleeds a neighbour in.
    constexpr int gap = 2;
    int width = 256;
    std::size_t area = 0;
    for (const Entry& e : entries_) {
        // Even the widest picture must fit on a shelf with a gap on both sides.
        width = std::max(width, e.picture.width + 2 * gap);
        area += static_cast<std::size_t>(e.picture.width + gap) * static_cast<std::size_t>(e.picture.height + gap);
    }
    // Square-ish sheets: wide enough for twice the area the pictures cover, at most 1024 wide.
    while (width < 1024 && static_cast<std::size_t>(width) * static_cast<std::size_t>(width) < area * 2) width *= 2;
    // Indices are sorted instead of the entries, so `placed[i]` still belongs to `entries_[i]`
    // when the pixels are copied.
    std::vector<std::size_t> order(entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return entries_[a].picture.height > entries_[b].picture.height; });
    std::vector<UISpriteData> placed(entries_.size());
    int x = gap, y = gap, shelf = 0;
    for (std::size_t i : order) {
        const Entry& e = entries_[i];
        // Starts a new shelf when the picture and its right gap would not fit. In a sheet 256
        // wide, pictures 100 wide go to x = 2 and 104; a third at 206 would need 308, so it wraps
        // to x = 2.
        if (x + e.picture.width + gap > width) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        placed[i] = e.data;
        placed[i].x = x;
        placed[i].y = y;
        x += e.picture.width + gap;
        shelf = std::max(shelf, e.picture.height);
    }
    // Rounded up to a power of two: two shelves of pictures 50 high need 2 + 52 + 50 + 2 = 106
    // rows and get 128.
    int height = 1;
    while (height < y + shelf + gap) height *= 2;
    Image sheet(width, height);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Image& pic = entries_[i].picture;
        for (int row = 0; row < pic.height; ++row)
            std::memcpy(&sheet.pixels[(static_cast<std::size_t>(placed[i].y + row) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(placed[i].x)) * 4],
                        &pic.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(pic.width) * 4],
                        static_cast<std::size_t>(pic.width) * 4);
    }
    auto atlas = std::make_shared<UIAtlas>();
    atlas->name = std::move(atlasName);
    atlas->pixelSize = pixelSize;
    atlas->texture = std::make_shared<Texture>(std::move(sheet));
    atlas->texture->name = atlas->name;
    atlas->texture->wrapMode = TextureWrapMode::Clamp;
    // With a repeated name the entry added last is the one GetSprite returns.
    for (UISpriteData& d : placed) atlas->sprites_[d.name] = d;
    return atlas;
}

}  // namespace engine

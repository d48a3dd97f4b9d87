#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Texture;

/// Where one sprite lies in its atlas picture (pixels from the top left) and how much of each edge
/// stays unstretched when it is sliced.
struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
};

/// Named sprites packed into one texture. `pixelSize` is the size of one atlas pixel in UI units (art
/// drawn at twice its size has 0.5).
class UIAtlas {
public:
    std::string name;
    float pixelSize = 1;
    std::shared_ptr<Texture> texture;

    const UISpriteData* GetSprite(std::string_view spriteName) const;
    std::vector<std::string> spriteNames() const;

    /// Packs pictures into an atlas.
    class Builder {
    public:
        /// A picture with the unstretched border widths (left, right, top, bottom) for slicing.
        void Add(std::string spriteName, Image picture, int left = 0, int right = 0, int top = 0, int bottom = 0);
        std::shared_ptr<UIAtlas> Build(std::string atlasName, float pixelSize = 1) const;

    private:
        struct Entry {
            UISpriteData data;
            Image picture;
        };
        std::vector<Entry> entries_;
    };

private:
    std::map<std::string, UISpriteData, std::less<>> sprites_;
};

}  // namespace engine

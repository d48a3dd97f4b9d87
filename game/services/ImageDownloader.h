#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class Texture;
}

namespace game {

/// Downloads a picture into a texture, with an optional time-out in real seconds. Its `Download` routine
/// is run by a component's scheduler (the `DroskHttpHelper`'s, say) and raises `onDownloadComplete`
/// once, except when there is no address.
class ImageDownloader {
public:
    using Completion = std::function<void(bool success, ImageDownloader& downloader)>;

    /// The completion (when given) is added to `onDownloadComplete`; a timeout of 0 or less means none.
    ImageDownloader(std::string url, Completion completion, float timeout = 0, std::any cookie = {});

    const std::string& url() const { return url_; }
    const std::any& cookie() const { return cookie_; }
    /// The picture received (none until a download succeeded).
    const std::shared_ptr<engine::Texture>& image() const { return image_; }

    /// Success: no error, a picture that decodes, and not 8 by 8 pixels (what a failed picture download
    /// yields on some servers).
    engine::Routine Download();
    void DownloadComplete(bool success);

    engine::Event<void(bool, ImageDownloader&)> onDownloadComplete;

private:
    std::string url_;
    std::any cookie_;
    std::shared_ptr<engine::Texture> image_;
    float _timeout;
    std::vector<engine::Connection> completions_;
};

}  // namespace game

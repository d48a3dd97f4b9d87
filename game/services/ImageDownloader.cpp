/*
 * Fetches a picture over HTTP, decodes it into a texture and tells the listeners whether that
 * worked. The routine polls the transfer once per frame, and the object must outlive it because
 * the routine uses its members.
 */
#include "game/services/ImageDownloader.h"

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"

namespace game {

ImageDownloader::ImageDownloader(std::string url, Completion completion, float timeout, std::any cookie)
    : url_(std::move(url)), cookie_(std::move(cookie)), _timeout(timeout) {
    if (completion) completions_.push_back(onDownloadComplete.Add(std::move(completion)));
}

void ImageDownloader::DownloadComplete(bool success) { onDownloadComplete.Raise(success, *this); }

engine::Routine ImageDownloader::Download() {
    const float begin = engine::Time::realtimeSinceStartup();
    // Nothing is raised here, so a caller waiting for the event has to check the address first.
    if (url_.empty()) co_return;
    engine::HttpRequest request;
    request.url = url_;
    request.maxReplyBytes = 16u << 20;
    std::shared_ptr<const engine::HttpTransfer> transfer = engine::HttpClient::Current().Send(std::move(request));
    while (!transfer->done) {
        // Counted from the routine's first step, not from construction. A transfer already done is
        // never timed out, as the loop tests that first.
        if (_timeout > 0 && engine::Time::realtimeSinceStartup() - begin >= _timeout) {
            DownloadComplete(false);
            co_return;  // dropping the last handle lets the request go
        }
        co_await engine::WaitNextFrame{};
    }
    co_await engine::WaitNextFrame{};
    bool success = false;
    if (transfer->reply.ok) {
        const std::string& bytes = transfer->reply.body;
        std::shared_ptr<engine::Texture> texture =
            engine::Texture::LoadFromMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (texture) {
            // Set before the event is raised, so listeners can read image().
            image_ = texture;
            success = !(texture->width() == 8 && texture->height() == 8);
        }
    }
    DownloadComplete(success);
}

}  // namespace game

/*
 * Keeps a process-wide list of screenshot paths, each with the frame number from which it is due,
 * and hands out the due ones when `TakeRequests` is called.
 */
#include "engine/render/Screenshot.h"

#include <filesystem>
#include <utility>

#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
    std::vector<std::pair<std::string, std::int64_t>> requests;
    std::string keyPath, lastWritten;
    int keyCount = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Screenshot::Request(std::string path, std::int64_t atFrame) {
    S().requests.emplace_back(std::move(path), atFrame);
}
bool Screenshot::pending() { return !S().requests.empty(); }

// Due paths come out in the order requested. A request for frame 10 is still taken at frame 12,
// since 10 <= 12, so a frame without a call loses nothing.
std::vector<std::string> Screenshot::TakeRequests() {
    std::vector<std::string> due;
    auto& r = S().requests;
    const std::int64_t now = Time::frameCount();
    for (auto it = r.begin(); it != r.end();) {
        if (it->second <= now) {
            due.push_back(std::move(it->first));
            it = r.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}
void Screenshot::SetKeyPath(std::string path) { S().keyPath = std::move(path); }

// With "screenshot-1.png" on disk, the first call gives "screenshot-2.png". An error in `exists`
// counts as not existing and ends the search.
std::string Screenshot::NextKeyPath() {
    State& s = S();
    if (!s.keyPath.empty()) return s.keyPath;
    std::string p;
    std::error_code ec;
    do p = "screenshot-" + std::to_string(++s.keyCount) + ".png";
    while (std::filesystem::exists(p, ec));
    return p;
}

const std::string& Screenshot::lastWritten() { return S().lastWritten; }
void Screenshot::SetLastWritten(std::string path) { S().lastWritten = std::move(path); }

}  // namespace engine

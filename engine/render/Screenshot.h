#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Screenshots of the rendered frame as PNG files. A request is honoured by the GL renderer at the end of
/// the first frame it draws whose number (`Time::frameCount`) is at least `atFrame` (so 0: the next
/// frame), with the 3D scene, overlay and debug GUI included, and written before `Render` returns; the
/// headless renderer drops due requests with a warning. The result is logged.
///
/// For "run N frames, then write FILE": `Screenshot::Request(FILE, N)` before the run.
class Screenshot {
public:
    static void Request(std::string path, std::int64_t atFrame = 0);
    /// Some request waits (due or not).
    static bool pending();
    /// The paths due in the current frame, removed from the waiting list (the renderer's side).
    static std::vector<std::string> TakeRequests();
    /// Where the screenshot key (F12) writes; numbered "screenshot-N.png" files in the working folder
    /// when empty.
    static void SetKeyPath(std::string path);
    /// The path for the next key press.
    static std::string NextKeyPath();
    /// The last file written, empty when the last attempt failed or none was made.
    static const std::string& lastWritten();
    static void SetLastWritten(std::string path);
};

}  // namespace engine

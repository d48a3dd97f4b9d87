#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

/// What the command line asks for.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::int64_t frames = 0;  // 0: until quit (windowed) or the script's last frame + 60 (headless)
    std::uint32_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;
    /// The folder of the text assets; empty: `$LANERUNNER_CONTENT_DIR`, else the built-in default.
    std::string contentDir;
    std::string inputScript;
    std::string screenshotPath;
    /// A window steps by the fixed 1/60 s too, as fast as it draws, so a script plays the same run there
    /// as headless (for screen captures).
    bool fixedStep = false;
    /// The autopilot plays (seeded with `seed`) in place of the devices.
    bool autopilot = false;
    /// The advertising network: "none" (no video is ever ready), "local" (the stand-in that plays a short
    /// placeholder video to its end) or "local-closed" (the same, closed before its reward); empty:
    /// `$LANERUNNER_ADS`, else "none".
    std::string ads;
    /// The daily-quest server's address (http:// or https://); empty: `$LANERUNNER_DAILY_SERVER`, else
    /// none, and no daily word is fetched.
    std::string dailyServer;
    /// The local date and time the wall clock starts from ("YYYY-MM-DDTHH:MM:SS" in the zone of TZ); empty:
    /// the system clock.
    std::string clock;
};

/// False, with the reason in error, for an unknown option, a missing or empty value, or a number that is
/// not a whole number in its range (--frames: 64-bit, --seed: 32-bit), a --daily-server that is not an
/// http:// or https:// address, or a --clock that names no local moment.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& out, std::string& error);
const char* LaunchUsage();

/// Called after every frame by tools that drive the game; answering false ends the frame loop.
using AfterFrame = std::function<bool()>;

/// Boots the game with these options and runs its frame loop; answers the process exit code.
int RunGame(const LaunchOptions& options, const AfterFrame& afterFrame = {});

}  // namespace game

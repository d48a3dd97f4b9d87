#pragma once
#include <cstdint>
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
    std::string inputScript;
    std::string screenshotPath;
};

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& out, std::string& error);
const char* LaunchUsage();

/// Boots the game with these options and runs its frame loop; answers the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace game

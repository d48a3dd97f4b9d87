// lanerunner: the game's executable. Parses the command line, chooses headless or windowed devices and
// hands over to the game's boot wiring.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/profile/GameMain.h"

int main(int argc, char** argv) {
    game::LaunchOptions options;
    std::string error;
    if (!game::ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "lanerunner: %s\n", error.c_str());
        std::fprintf(stderr, "%s", game::LaunchUsage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", game::LaunchUsage());
        return 0;
    }
    return game::RunGame(options);
}

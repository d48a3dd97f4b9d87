// The game library's anchor: every build has at least this file in it.
namespace game {
const char* GameName() { return "lanerunner"; }
}  // namespace game

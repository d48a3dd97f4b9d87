#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace game {

class Character;
class IPickup;
class Game;
class Track;
class TrackPiece;

/// A player-like input source (`lanerunner --autopilot`): it starts runs from the front screen, takes the
/// square corners and picks the forks, and jumps, rolls or changes lanes to pass the obstacles it sees
/// ahead on the laid track. It decides after every frame from what the game shows and plays its decisions
/// as script commands (keys for jump, roll and corners, tilt for steering, taps for the screens) through
/// a `engine::ScriptedInput`, so they take the same path as a script or a device. In a jetpack flight or a
/// spring jump it swipes from lane to lane after the coins in the air. It is not perfect: with
/// a seeded chance it misjudges an obstacle or a corner, so runs end.
class Autopilot final : public engine::InputSource {
public:
    /// The chance to misjudge an obstacle or a corner met.
    static constexpr float kDefaultMisjudgeChance = 0.002f;
    /// How far ahead it looks, in track units.
    static constexpr float kLookAhead = 600;

    explicit Autopilot(std::uint32_t seed = 77, float misjudgeChance = kDefaultMisjudgeChance);

    void Poll(engine::InputFrame& frame) override;

    /// Told every command line it gives ("<frame> <command>"), for tools that record a run.
    std::function<void(const std::string&)> onCommand;

    // ---- what it did ----
    int runsStarted() const { return runsStarted_; }
    int turnsTaken() const { return turnsTaken_; }
    int jumps() const { return jumps_; }
    int rolls() const { return rolls_; }
    int laneChanges() const { return laneChanges_; }
    int misjudged() const { return misjudged_; }
    /// The last frame's reason the runner is off the road (empty when on it).
    const std::string& offRoad() const { return offRoad_; }
    /// The last frame on which it saw every lane blocked just ahead, and the last one it misjudged on
    /// (-1 before any): what a death report tells an avoidable crash by.
    int lastBlockedFrame() const { return lastBlockedFrame_; }
    int lastMisjudgedFrame() const { return lastMisjudgedFrame_; }

    /// The command that starts a run from the front screen.
    static std::string StartRunCommand();

    /// An obstacle of a laid piece as the autopilot sees it: where along the track and across it.
    struct Seen {
        enum class Kind { Solid, Hazard, Walk, Underpass };
        const engine::Collider* collider;
        Kind kind;
        float z0, z1;  ///< track z range
        float x0, x1;  ///< lateral range from the path line (right positive)
        // This frame's world heights and state (not switched off, not hidden far below the road as a cleared
        // obstacle is), read when first asked for.
        mutable float bottom = 0, top = 0;
        mutable bool live = true, fresh = false;
    };
    /// A coin (or another pickup) of a laid piece: where along the track and across it.
    struct SeenCoin {
        const IPickup* coin;
        float z, x;
        bool isCoin;  // a coin, not a power-up (told once, when the piece is looked at)
    };
    /// What the autopilot sees on a piece (its colliders mapped onto its path in use; pickups apart).
    static std::vector<Seen> Look(const TrackPiece& piece, std::vector<SeenCoin>* coins = nullptr);
    /// The same into `out` (and `coins`), which keep their room.
    static void Look(const TrackPiece& piece, std::vector<Seen>& out, std::vector<SeenCoin>* coins);
    /// Lane changes made to go for coins.
    int coinLaneChanges() const { return coinLaneChanges_; }
    /// It starts boards of its own accord (tests of the boards themselves switch it off).
    bool ridesBoards = true;
    /// Hoverboards it started (a double tap while running on foot with one in stock).
    int boardsStarted() const { return boardsStarted_; }
    /// Meters of a run between two boards it starts of its own accord (it also starts one when every lane
    /// is blocked just ahead).
    static constexpr float kBoardEvery = 2500;

private:
    struct PieceView {
        bool valid = false;
        float lastZ = 0;
        float startZ = 0;
        bool alternate = false;
        std::vector<Seen> seen;
        std::vector<SeenCoin> coins;
    };
    /// Appends the commands for `frame`.
    void Decide(int frame);
    void Give(int frame, const std::string& command);
    /// Tells `onCommand` (when set) of a command given without a script line: running frames allocate
    /// nothing for their keys and tilts.
    void Tell(int frame, const char* command);
    enum class Key { Up, Down, Left, Right, Board };
    /// Gives a one-frame key press; false when the key is still down from the frame before.
    bool Press(int frame, Key key);
    void Steer(int frame, float tilt);
    void DecideRunning(int frame, Game& game);
    /// Carried through the air (jetpack, spring jump): the lane of the coins and prizes ahead.
    void DecideAirborne(int frame, Game& game);
    /// The pieces along the route ahead, with their obstacles.
    void Gather(Character& runner);
    /// Whether the fork `piece` is taken to the right (drawn once per lay).
    bool ForkRight(const TrackPiece& piece);
    bool Misjudge();

    engine::ScriptedInput script_;
    engine::Random rng_;
    float misjudgeChance_;
    std::unordered_map<const TrackPiece*, PieceView> views_;
    std::unordered_map<const TrackPiece*, std::pair<float, bool>> forks_;
    const engine::Scene* scene_ = nullptr;
    const Track* track_ = nullptr;
    std::vector<Seen> ahead_;
    std::vector<SeenCoin> coinsAhead_;
    /// The walked surfaces and the underpasses among `ahead_`, in its order (what heights are read from).
    std::vector<const Seen*> walks_, underpasses_;
    /// What each obstacle ahead asks of the runner this frame (kept to spare an allocation a frame).
    std::vector<signed char> needs_;
    /// Where the known track ends: the start of the first piece ahead still being brought to life.
    float horizon_ = 0;
    std::vector<const engine::Collider*> ignored_;
    std::vector<const engine::Collider*> judged_;
    const TrackPiece* turnedAt_ = nullptr;
    float turnedAtZ_ = -1;
    float tilt_ = 0;
    float targetX_ = 0;
    /// The back of the last low obstacle the flight under way was taken for (none on the ground).
    float flightOver_ = -1e30f;
    std::array<int, 5> lastKeyFrame_{-10, -10, -10, -10, -10};
    int lastTapFrame_ = -100;
    int deathFrame_ = -1;
    /// Everything seen and every fork drawn is looked at and drawn again when next met.
    void ForgetSights();
    /// Forgets the last run's sights and gives the command that starts the next.
    void BeginRun(int frame, const std::string& command);
    /// The frame the revive offer showed (-1 while it does not).
    int offerFrame_ = -1;
    int runsStarted_ = 0, turnsTaken_ = 0, jumps_ = 0, rolls_ = 0, laneChanges_ = 0, misjudged_ = 0;
    int coinLaneChanges_ = 0;
    int boardsStarted_ = 0;
    /// The run's meters at which it next rides a board.
    float nextBoardAt_ = 500;
    /// Whether to start a board now.
    bool WantsBoard(const Game& game, bool cornered) const;
    std::string offRoad_;
    int lastBlockedFrame_ = -1, lastMisjudgedFrame_ = -1;
};

}  // namespace game

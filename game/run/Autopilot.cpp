#include "game/run/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/GameStats.h"
#include "game/profile/Layers.h"
#include "game/profile/LoadScene.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/GameOverScreen.h"
#include "game/run/Running.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/IPickup.h"
#include "game/powerups/SpringJump.h"
#include "game/track/InAirCoinsManager.h"
#include "game/track/Coin.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "game/ui/UIScreenController.h"

namespace game {

namespace {

using Kind = Autopilot::Seen::Kind;

/// Half the runner's width with a margin: an obstacle this close to the runner's line is in its way.
constexpr float kReach = 7;
/// Lane offsets from the path line.
constexpr float kLanes[3] = {-30, 0, 30};
/// A low obstacle it jumps over, an overhead one it rolls under (heights above the runner's feet).
constexpr float kJumpableTop = 14;
constexpr float kRollableBottom = 27;
constexpr float kRunnerHeight = 52;
/// The time a jump needs to rise over a low obstacle.
constexpr float kJumpLead = 0.2f;
/// A jump is taken once the obstacle would be passed this share of the way to the flight's peak: passed
/// before the peak, the rest of the flight also carries over what may follow close behind (the next
/// piece's barrier, seen only once that piece is alive).
constexpr float kPeakShare = 0.85f;
/// Room kept above an obstacle that a flight or a fall under way is foreseen to pass over.
constexpr float kFlightMargin = 4;
/// The room a jump taken at the last moment keeps (barely over: better than running into it).
constexpr float kLastChanceMargin = 1;
/// Tilt given while steering.
constexpr float kTilt = 0.5f;
/// How close the steering offset must come to its target.
constexpr float kSteerTolerance = 1.5f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// How far ahead the track must be known before it leaves the middle for coins: a lane at the side is
/// two lanes from the other side, which walls met soon after may ask for.
constexpr float kCoinHorizon = 500;

const std::vector<engine::Transform*>& Route(const TrackPiece& piece, bool alternate) {
    return alternate && piece.Alternate_PathLocations.size() >= 2 ? piece.Alternate_PathLocations : piece.PathLocations;
}

/// Distance along the polyline and signed distance to its right of the point nearest to `p` (in xz).
std::pair<float, float> Project(const std::vector<engine::Vec3>& line, const engine::Vec3& p) {
    float best = kInfinity, along = 0, side = 0, start = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const engine::Vec3 a(line[i].x, 0, line[i].z), b(line[i + 1].x, 0, line[i + 1].z), q(p.x, 0, p.z);
        const engine::Vec3 ab = b - a;
        const float len = glm::length(ab);
        if (len < 1e-4f) continue;
        const engine::Vec3 n = ab / len;
        const float t = std::clamp(glm::dot(q - a, n), 0.0f, len);
        const engine::Vec3 c = a + n * t;
        const float d = glm::length(q - c);
        if (d < best) {
            best = d;
            along = start + t;
            // Right of the heading: (n.z, 0, -n.x).
            side = glm::dot(q - c, engine::Vec3(n.z, 0, -n.x));
        }
        start += len;
    }
    return {along, side};
}

bool Overlaps(const Autopilot::Seen& s, float x) { return x > s.x0 - kReach && x < s.x1 + kReach; }

/// Still there: not switched off, not hidden far below the road (a cleared obstacle).
/// Reads the heights and state of an obstacle ahead once a frame, when first asked for.
const Autopilot::Seen& Fresh(const Autopilot::Seen& s) {
    if (!s.fresh) {
        // A switched-off collider is out of the physics world: its bounds would be worked out from its
        // whole transform chain, and nothing reads the heights of what is not live.
        s.live = s.collider->isActiveAndEnabled();
        if (s.live) {
            const engine::Bounds b = s.collider->bounds();
            s.bottom = b.min.y;
            s.top = b.max.y;
            s.live = b.max.y > -1000;
        }
        s.fresh = true;
    }
    return s;
}
float Top(const Autopilot::Seen& s) { return Fresh(s).top; }
float Bottom(const Autopilot::Seen& s) { return Fresh(s).bottom; }
bool Live(const Autopilot::Seen& s) { return Fresh(s).live; }

}  // namespace

Autopilot::Autopilot(std::uint32_t seed, float misjudgeChance)
    : script_(*engine::ScriptedInput::Parse("")), rng_(seed), misjudgeChance_(misjudgeChance) {}

std::string Autopilot::StartRunCommand() { return "press StartButton"; }

void Autopilot::Poll(engine::InputFrame& frame) {
    Decide(script_.frame() + 1);
    script_.Poll(frame);
}

void Autopilot::Give(int frame, const std::string& command) {
    const std::string line = std::to_string(frame) + " " + command;
    script_.Append(line);
    if (onCommand) onCommand(line);
}

void Autopilot::Tell(int frame, const char* command) {
    if (onCommand) onCommand(std::to_string(frame) + " " + command);
}

bool Autopilot::Press(int frame, Key key) {
    // A key is held for its frame: it must come up before it counts again (other keys may follow at once).
    static constexpr const char* kCommands[] = {"key Up", "key Down", "key Left", "key Right", "key F12"};
    static constexpr engine::Key kKeys[] = {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right,
                                            engine::Key::F12};
    int& last = lastKeyFrame_[static_cast<std::size_t>(key)];
    if (frame - last < 2) return false;
    last = frame;
    script_.AppendKey(frame, kKeys[static_cast<std::size_t>(key)]);
    Tell(frame, kCommands[static_cast<std::size_t>(key)]);
    return true;
}

void Autopilot::Steer(int frame, float tilt) {
    if (tilt == tilt_) return;
    tilt_ = tilt;
    script_.AppendTilt(frame, tilt);
    if (!onCommand) return;
    char text[32];
    std::snprintf(text, sizeof text, "tilt %g", static_cast<double>(tilt));
    Tell(frame, text);
}

bool Autopilot::Misjudge() {
    if (!(misjudgeChance_ > 0 && rng_.Range(0.0f, 1.0f) < misjudgeChance_)) return false;
    lastMisjudgedFrame_ = script_.frame() + 1;
    return true;
}

bool Autopilot::ForkRight(const TrackPiece& piece) {
    auto [it, fresh] = forks_.try_emplace(&piece, piece.lastZ, false);
    if (fresh || it->second.first != piece.lastZ) it->second = {piece.lastZ, rng_.Range(0, 2) == 1};
    return it->second.second;
}

void Autopilot::ForgetSights() {
    // Kept with their room (the pieces are pooled and met again): each is looked at and drawn afresh.
    for (auto& [piece, view] : views_) view.valid = false;
    for (auto& [piece, fork] : forks_) fork.first = std::numeric_limits<float>::quiet_NaN();
}

void Autopilot::BeginRun(int frame, const std::string& command) {
    lastTapFrame_ = frame;
    ++runsStarted_;
    nextBoardAt_ = 500;
    ForgetSights();
    ignored_.clear();
    judged_.clear();
    targetX_ = 0;
    Give(frame, command);
}

void Autopilot::Decide(int frame) {
    Game* game = Game::InstanceIfLoaded();
    if (!game) return;
    // A new scene or track: everything seen belongs to the old one.
    if (&engine::Scene::Current() != scene_ || game->track != track_) {
        scene_ = &engine::Scene::Current();
        track_ = game->track;
        ForgetSights();
    }
    UIScreenController* ui = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
    offRoad_.clear();

    if (game->GetCharacterState() == static_cast<CharacterState*>(game->GetRunning()) && game->GetCharacter()) {
        deathFrame_ = -1;
        DecideRunning(frame, *game);
        return;
    }
    Steer(frame, 0);
    const std::string popup = ui ? ui->GetCurrentPopupName() : std::string();
    if (popup != "SaveMePopup") offerFrame_ = -1;
    if (game->GetCharacter() && (game->IsInFlypackMode() || (game->GetCharacterState() && game->IsInSpringJumpMode()))) {
        DecideAirborne(frame, *game);
        return;
    }
    // Whatever it misjudged is judged afresh when met again (back at a checkpoint of the tutorial, in the
    // next run): a misjudgement is a slip of the moment.
    if (game->isDead || game->goingBackToCheckpoint) {
        ignored_.clear();
        judged_.clear();
    }
    if (game->isDead) {
        // Watch the crash for a second, then tap through the wait; the revive offer is declined once its
        // cancel button takes presses (after its first second).
        if (deathFrame_ < 0) deathFrame_ = frame;
        if (frame == deathFrame_ + 60) Give(frame, "tap 270 480");
        if (popup == "SaveMePopup") {
            if (offerFrame_ < 0) offerFrame_ = frame;
            if (frame == offerFrame_ + 90) Give(frame, "press CancelButton");
        }
        return;
    }
    deathFrame_ = -1;
    const bool menu = game->IsInTopMenu.Value() && !game->IsInGame.Value();
    // The game-over screen: the celebration is tapped through, the rating question is put off, and once
    // the count is done Play starts the next run.
    if (menu && ui && ui->GetTopScreenName() == "GameoverUI" && frame - lastTapFrame_ > 30) {
        if (popup == "RatingPopup") {
            lastTapFrame_ = frame;
            Give(frame, "press LaterButton");
            return;
        }
        // The boxes of the run: the back key opens a box and taps past its prize, as a player's taps do.
        if (popup == "CelebrationPopup") {
            lastTapFrame_ = frame;
            Give(frame, "back");
            return;
        }
        const auto* over = dynamic_cast<const GameOverScreen*>(ui->GetScreenFromCache("GameoverUI"));
        if (!ui->isShowingPopup() && over && over->TakesTaps()) {
            BeginRun(frame, "press PlayButton");
        }
        return;
    }
    // A popup over the front screen (the tasks of a set just completed) is closed with the back key.
    if (menu && LoadScene::finished && ui && ui->GetTopScreenName() == "FrontUI" && ui->isShowingPopup() &&
        frame - lastTapFrame_ > 30) {
        lastTapFrame_ = frame;
        Give(frame, "back");
        return;
    }
    if (menu && LoadScene::finished && ui && ui->GetTopScreenName() == "FrontUI" && !ui->isShowingPopup() &&
        frame - lastTapFrame_ > 30) {
        BeginRun(frame, StartRunCommand());
    }
}

void Autopilot::DecideAirborne(int frame, Game& game) {
    // In the air a swipe moves one whole lane: it goes for the lane of the nearest coin of the trail (or the
    // spring jump's prize) coming up, once the last move is over.
    Character& runner = *game.GetCharacter();
    const float x = runner.NextCharPos.x;
    if (std::abs(x - std::round(x / kLanes[2]) * kLanes[2]) > 1) return;
    std::vector<const engine::Transform*> targets;
    if (const Flypack* fly = game.GetFlypack(); fly && fly->coinsManager && game.IsInFlypackMode())
        targets.assign(fly->coinsManager->coins.begin(), fly->coinsManager->coins.end());
    if (const SpringJump* spring = game.GetSpringJump(); spring && spring->mysteryBox && spring->mysteryBox->activeSelf())
        for (const IPickup* p : spring->list)
            if (p->canPickup && p->gameObject().activeInHierarchy()) targets.push_back(&p->transform());
    const float v = std::max(game.currentSpeed, 1.0f);
    const engine::Vec3* best = nullptr;
    engine::Vec3 local(0.0f);
    for (const engine::Transform* t : targets) {
        const IPickup* pickup = t->gameObject().GetComponent<IPickup>();
        if (pickup && !pickup->canPickup) continue;
        const engine::Vec3 l = runner.transform().InverseTransformPoint(t->position());
        // Far enough ahead to get there, near enough to matter.
        if (l.z < 0.15f * v || l.z > 0.8f * v) continue;
        if (!best || l.z < local.z) {
            local = l;
            best = &local;
        }
    }
    if (!best) return;
    const float lane = std::clamp(std::round(local.x / kLanes[2]), -1.0f, 1.0f) * kLanes[2];
    if (lane > x + 1)
        Press(frame, Key::Right);
    else if (lane < x - 1)
        Press(frame, Key::Left);
}

std::vector<Autopilot::Seen> Autopilot::Look(const TrackPiece& piece, std::vector<SeenCoin>* coins) {
    std::vector<Seen> out;
    Look(piece, out, coins);
    return out;
}

void Autopilot::Look(const TrackPiece& piece, std::vector<Seen>& out, std::vector<SeenCoin>* coins) {
    out.clear();
    if (coins) coins->clear();
    const auto& locations = Route(piece, piece.UseAlternaterGeneratedPath);
    if (locations.size() < 2) return;
    // Lent for each look: a piece is looked at while running, which keeps their room.
    static thread_local std::vector<engine::Vec3> line;
    static thread_local std::vector<engine::Collider*> colliders;
    line.clear();
    for (const engine::Transform* t : locations) line.push_back(t->position());
    const Layers& layers = Layers::Instance();
    colliders.clear();
    piece.gameObject().GetComponentsInChildren(colliders, true);
    for (const engine::Collider* c : colliders) {
        const engine::GameObject& o = c->gameObject();
        // Pickups are no obstacles: the coins and power-ups are worth steering for.
        if (o.layer() == layers.Pickup || o.layer() == layers.Pooled) {
            if (const IPickup* coin = o.GetComponent<IPickup>(); coin && coins) {
                const auto [along, side] = Project(line, c->bounds().center());
                coins->push_back({coin, along + piece.StartZ(), side, dynamic_cast<const Coin*>(coin) != nullptr});
            }
            continue;
        }
        Kind kind;
        if (o.CompareTag("Underpass"))
            kind = Kind::Underpass;
        else if (o.CompareTag("Ground") || o.name == "fall")
            continue;
        else if (o.layer() == layers.Default)
            if (c->isTrigger())
                continue;
            else
                kind = Kind::Walk;
        else
            kind = c->isTrigger() ? Kind::Hazard : Kind::Solid;
        const engine::Bounds b = c->bounds();
        Seen s{c, kind, kInfinity, -kInfinity, kInfinity, -kInfinity};
        for (const engine::Vec3& corner : {b.min, engine::Vec3(b.max.x, 0, b.min.z), engine::Vec3(b.min.x, 0, b.max.z), b.max}) {
            const auto [along, side] = Project(line, corner);
            s.z0 = std::min(s.z0, along);
            s.z1 = std::max(s.z1, along);
            s.x0 = std::min(s.x0, side);
            s.x1 = std::max(s.x1, side);
        }
        s.z0 += piece.StartZ();
        s.z1 += piece.StartZ();
        out.push_back(s);
    }
}

void Autopilot::Gather(Character& runner) {
    ahead_.clear();
    coinsAhead_.clear();
    horizon_ = kInfinity;
    float covered = 0;
    for (const TrackPiece* p = runner.currentTrackPiece; p && covered < kLookAhead + 400;) {
        // A fork the runner is past the turn point of has its branch; one ahead is taken as drawn, unless the
        // runner is out of the middle lane, where the game picks the branch itself: nothing beyond is known.
        const bool decided = p == runner.currentTrackPiece && p->CurrentSegment() >= 2;
        const bool right = p->IsJunction() && (p->UseAlternaterGeneratedPath || (!decided && ForkRight(*p)));
        const bool unknownBranch = p->IsJunction() && !decided && runner.EffectiveTrackIndex() != 1;
        // A piece still being brought to life changes (alternatives switched off, groups moved to their
        // lanes, obstacles switched on a few at a time, coins laid): what lies from it on is not known yet.
        if (!p->perFrameWork()) {
            horizon_ = p->StartZ();
            break;
        }
        PieceView& view = views_[p];
        // Track z on the piece is measured from its start, which moves once its path is generated.
        if (!view.valid || view.lastZ != p->lastZ || view.startZ != p->StartZ() ||
            view.alternate != p->UseAlternaterGeneratedPath) {
            view.valid = true;
            view.lastZ = p->lastZ;
            view.startZ = p->StartZ();
            view.alternate = p->UseAlternaterGeneratedPath;
            Look(*p, view.seen, &view.coins);
        }
        for (const Seen& s : view.seen)
            if (s.z1 > runner.z - 20 && s.z0 < runner.z + kLookAhead &&
                std::find(ignored_.begin(), ignored_.end(), s.collider) == ignored_.end()) {
                // Its heights and state are read afresh this frame (a train moves, a cleared obstacle drops away).
                ahead_.emplace_back(s).fresh = false;
            }
        for (const SeenCoin& c : view.coins)
            if (c.z > runner.z && c.z < runner.z + kLookAhead && c.coin->canPickup) coinsAhead_.push_back(c);
        covered = p->lastZ - runner.z;
        if (unknownBranch) {
            horizon_ = p->lastZ;
            break;
        }
        p = right && p->Alternate_NextTrackPiece ? p->Alternate_NextTrackPiece : p->NextTrackPiece;
        // The laid chain ends here.
        if (!p) horizon_ = runner.z + covered;
    }
}

namespace {

/// What the runner faces this frame, and what each obstacle asks of it.
struct Judge {
    enum class Need { None, Jump, Roll, Block };

    const std::vector<Autopilot::Seen>& ahead;  // sorted by z0
    /// The walked surfaces and the underpasses of `ahead`, in its order.
    const std::vector<const Autopilot::Seen*>& walks;
    const std::vector<const Autopilot::Seen*>& underpasses;
    float z, y, vs, v, g, v0;
    bool canJump;
    /// A roll lowers the runner (not in a mine cart, which keeps its height).
    bool canRoll = true;
    /// Where the runner can take its next jump at the soonest (in the air: once a roll has brought it down).
    float groundFrom = -kInfinity;
    /// The back of the last low obstacle the flight under way was taken for.
    float flightOver = -kInfinity;
    /// Room a jump must keep above what it passes over.
    float margin = kFlightMargin;

    float Airtime() const { return 2 * v0 / g; }

    bool InUnderpass(float at) const {
        return std::any_of(underpasses.begin(), underpasses.end(),
                           [&](const Autopilot::Seen* s) { return at >= s->z0 && at <= s->z1 && Live(*s); });
    }
    /// The walked surface (a roof, a ramp's top) under lane `x` at track z `at`, if any.
    const Autopilot::Seen* WalkAt(float at, float x) const {
        for (const Autopilot::Seen* w : walks)
            if (Overlaps(*w, x) && at >= w->z0 && at <= w->z1 && Live(*w)) return w;
        return nullptr;
    }
    /// The runner's height when it reaches track z `at` in lane `x`: on a roof there, it will be up on it;
    /// otherwise it falls from where it is now once its support ends.
    float HeightAt(float at, float x) const {
        if (const Autopilot::Seen* w = WalkAt(at, x)) return Top(*w);
        if (y <= 1) return 0;
        const Autopilot::Seen* under = WalkAt(z, x);
        const float from = under ? under->z1 : z;
        const float rise = under ? 0.0f : vs;
        const float t = std::max(0.0f, (at - from) / v);
        return std::max(0.0f, y + rise * t - 0.5f * g * t * t);
    }
    /// What each obstacle asks on each lane and on the runner's own line, worked out once a frame (four
    /// entries an obstacle, unset below 0).
    std::vector<signed char>* memo = nullptr;
    float ownX = 0;

    Need NeedOf(const Autopilot::Seen& s, float x) const {
        const int slot = x == kLanes[0] ? 0 : x == kLanes[1] ? 1 : x == kLanes[2] ? 2 : x == ownX ? 3 : -1;
        const std::ptrdiff_t i = &s - ahead.data();
        if (slot < 0 || !memo || i < 0 || static_cast<std::size_t>(i) >= ahead.size()) return WorkOutNeed(s, x);
        signed char& known = (*memo)[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(slot)];
        if (known < 0) known = static_cast<signed char>(WorkOutNeed(s, x));
        return static_cast<Need>(known);
    }
    Need WorkOutNeed(const Autopilot::Seen& s, float x) const {
        if (s.kind == Kind::Walk || s.kind == Kind::Underpass || !Live(s)) return Need::None;
        // Where the runner will be, and the floor a roll brings it down to.
        const float at = HeightAt(s.z0, x);
        const Autopilot::Seen* walk = WalkAt(s.z0, x);
        const float floor = walk ? Top(*walk) : 0.0f;
        const float top = Top(s) - at;
        // A flight or a fall passes over it only with room to spare all along it: the height it will have
        // is foreseen, not known.
        const bool foreseen = !walk && y > 1;
        const float above = foreseen ? std::max(top, Top(s) - HeightAt(s.z1 + kReach, x)) + kFlightMargin : top;
        // Below the runner (a train it runs on, a hidden obstacle) or high above it.
        if (above <= 1 || Bottom(s) - at >= kRunnerHeight) return Need::None;
        const bool jumpable = top <= kJumpableTop && canJump && !InUnderpass(s.z0);
        if (s.kind == Kind::Hazard) return jumpable ? Need::Jump : Need::Block;
        if (jumpable) return Need::Jump;
        // Under it by a roll, when there is time to get down first.
        if (canRoll && Bottom(s) - floor >= kRollableBottom && (at - floor < 8 || s.z0 - z > 0.35f * v)) return Need::Roll;
        // A ramp leading up onto it.
        for (const Autopilot::Seen* w : walks)
            if (Overlaps(*w, x) && w->z0 <= s.z0 - 5 && w->z1 >= s.z0 - 1 && Live(*w) && Top(*w) >= Top(s) - 1)
                return Need::None;
        return Need::Block;
    }
    /// How far ahead lane `x` is first blocked: by an obstacle no jump or roll passes, or by two that follow
    /// too closely to pass both (a jump, then a roll before the runner is down again; two jumps too far
    /// apart for one flight and too close for two).
    float FirstBlock(float x) const {
        const float oneFlight = OneFlight();
        const Autopilot::Seen* jump = nullptr;
        for (const Autopilot::Seen& s : ahead) {
            if (s.z1 + kReach <= z || !Overlaps(s, x)) continue;
            const Need n = NeedOf(s, x);
            if (n == Need::Block) return s.z0 - z;
            if (n == Need::Jump) {
                // In the air, a low obstacle met before a jump can be taken is as good as a wall.
                if (s.z0 > flightOver && s.z0 - kReach - groundFrom < kJumpLead * v) return s.z0 - z;
                if (jump && s.z0 - jump->z1 < 0.4f * v + 2 * kReach && s.z1 - jump->z0 > oneFlight)
                    return jump->z0 - z;
                jump = &s;
            }
            if (n == Need::Roll && jump && s.z0 - jump->z1 < 0.3f * v) return jump->z0 - z;
        }
        return kInfinity;
    }
    /// How far ahead lane `x` first asks for anything (a jump, a roll or another lane).
    float FirstNeed(float x) const {
        for (const Autopilot::Seen& s : ahead)
            if (s.z1 + kReach > z && Overlaps(s, x) && NeedOf(s, x) != Need::None) return s.z0 - z;
        return kInfinity;
    }
    /// How far ahead anything stands in lane `x` (walked surfaces included).
    float FirstThing(float x) const {
        for (const Autopilot::Seen& s : ahead)
            if (s.kind != Kind::Underpass && s.z1 + kReach > z && Overlaps(s, x) && Live(s)) return s.z0 - z;
        return kInfinity;
    }
    /// A bar the runner could roll under from the floor there.
    bool OverheadBar(const Autopilot::Seen& s, float x) const {
        if (s.kind != Kind::Solid || !Live(s)) return false;
        const Autopilot::Seen* walk = WalkAt(s.z0, x);
        const float floor = walk ? Top(*walk) : 0.0f;
        return Bottom(s) - floor >= kRollableBottom && Bottom(s) - floor < kRunnerHeight;
    }
    float OneFlight() const { return 0.6f * Airtime() * v - 2 * kReach; }
    /// Whether a jump taken `delay` seconds from now passes over `first` and the low obstacles close
    /// enough behind it for the same flight on line `x`, with nothing it cannot pass in the way. Those
    /// farther on wait for the next jump, once the runner is down again.
    bool Clears(float delay, float x, const Autopilot::Seen& first) const {
        const float airtime = Airtime();
        for (const Autopilot::Seen& s : ahead) {
            if (!Overlaps(s, x)) continue;
            const float t1 = (s.z0 - z - kReach) / v - delay, t2 = (s.z1 - z + kReach) / v - delay;
            if (t2 < 0) continue;
            const Need n = NeedOf(s, x);
            if (n == Need::Block && t1 <= airtime) return false;
            // Those of the group are cleared by this flight or not at all.
            if (n != Need::Jump || s.z0 < first.z0 || s.z1 - first.z0 > OneFlight()) continue;
            // A bar to roll under before this one: no jump yet.
            for (const Autopilot::Seen& r : ahead)
                if (Overlaps(r, x) && r.z1 + kReach > z && r.z0 < s.z1 && NeedOf(r, x) == Need::Roll) return false;
            const float top = Top(s) - y + margin;
            // From a roof the flight goes on below the height it started at.
            auto h = [&](float t) { return t <= 0 || (t >= airtime && y <= 1) ? -1.0f : v0 * t - 0.5f * g * t * t; };
            if (h(std::max(t1, 1e-3f)) < top || h(t2) < top) return false;
        }
        return true;
    }
};

/// The lane of the nearest coin coming up in the runner's lane or one next to it, when that lane stays
/// clear to well past the coin; none when no coin is worth steering for.
std::optional<float> NearestCoinLane(const Judge& judge, const std::vector<Autopilot::SeenCoin>& coins, float lane) {
    const Autopilot::SeenCoin* best = nullptr;
    float bestLane = lane;
    for (const Autopilot::SeenCoin& c : coins) {
        if (c.z < judge.z + 0.2f * judge.v || c.z > judge.z + 1.2f * judge.v) continue;
        float l = kLanes[0];
        for (float candidate : kLanes)
            if (std::abs(candidate - c.x) < std::abs(l - c.x)) l = candidate;
        if (std::abs(c.x - l) > kReach || std::abs(l - lane) > 31) continue;
        // A power-up before any coin; otherwise the nearest.
        const bool power = !c.isCoin;
        const bool bestPower = best && !best->isCoin;
        if (!best || (power && !bestPower) || (power == bestPower && c.z < best->z)) {
            best = &c;
            bestLane = l;
        }
    }
    if (!best) return std::nullopt;
    // Nothing at all in the other lane (not even a ramp, which the runner must meet head on) until well
    // past the coin.
    // For a power-up, only until well past it: it is worth a change back afterwards.
    const float past = best->z - judge.z + 0.5f * judge.v;
    const float clearTo = best->isCoin ? Autopilot::kLookAhead : past;
    if (bestLane != lane && (judge.FirstBlock(bestLane) < clearTo || judge.FirstThing(bestLane) < past))
        return std::nullopt;
    return bestLane;
}

}  // namespace

bool Autopilot::WantsBoard(const Game& game, bool cornered) const {
    const Helmet* board = Helmet::Instance();
    if (!ridesBoards || !game.attachment || game.attachment->IsActive(*board) || board->isInCooldown || !board->isAllowed) return false;
    if (PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet) <= 0) return false;
    // The tutorial teaches the road on foot.
    if (game.track && game.track->IsRunningOnTutorialTrack()) return false;
    return cornered || GameStats::Instance().meters >= nextBoardAt_;
}

void Autopilot::DecideRunning(int frame, Game& game) {
    Character& runner = *game.GetCharacter();
    Running& running = *game.GetRunning();
    TrackPiece* piece = runner.currentTrackPiece;
    if (!piece) {
        offRoad_ = "the runner has no track piece";
        return;
    }
    if (runner.z > piece->lastZ + 60)
        offRoad_ = "the runner ran " + std::to_string(runner.z - piece->lastZ) + " units past the end of its " +
                   std::string(PieceTypeName(piece->pieceType)) + " piece";

    // Square corners: swipe the way the corner turns once told it may (a fork's way is drawn).
    if (running.willTurnNextSegment && piece->IsSquare() && !(turnedAt_ == piece && turnedAtZ_ == piece->lastZ)) {
        // A swipe the key's last press still holds down is given again on the next frame.
        const bool right = piece->IsJunction() ? ForkRight(*piece) : !piece->IsTurnLeft();
        const bool missed = Misjudge();
        if (missed || Press(frame, right ? Key::Right : Key::Left)) {
            turnedAt_ = piece;
            turnedAtZ_ = piece->lastZ;
            ++(missed ? misjudged_ : turnsTaken_);
        }
    }

    Gather(runner);
    std::sort(ahead_.begin(), ahead_.end(), [](const Seen& a, const Seen& b) { return a.z0 < b.z0; });
    const float x = runner.NextCharPos.x;
    walks_.clear();
    underpasses_.clear();
    for (const Seen& s : ahead_)
        if (s.kind == Kind::Walk)
            walks_.push_back(&s);
        else if (s.kind == Kind::Underpass)
            underpasses_.push_back(&s);
    Judge judge{ahead_, walks_, underpasses_, runner.z, runner.transform().position().y, runner.verticalSpeed,
                      std::max(game.currentSpeed, 1.0f), runner.gravity, runner.CalculateJumpVerticalSpeed(),
                      runner.CanJump(), !Tramcar::IsActive()};
    needs_.assign(ahead_.size() * 4, -1);
    judge.memo = &needs_;
    judge.ownX = x;
    const float z = judge.z, v = judge.v;
    const bool grounded = runner.ControllerGrounded() && !runner.IsJumping && !runner.IsFalling;
    if (grounded) {
        flightOver_ = -kInfinity;
        judge.groundFrom = z;
    } else {
        // A roll (past what the flight was taken for) drops the runner at the jump's speed.
        const float from = std::max(z, flightOver_ + kReach);
        const Seen* below = judge.WalkAt(from, x);
        const float h = std::max(0.0f, judge.y - (below ? Top(*below) : 0.0f));
        const float drop = (-judge.v0 + std::sqrt(judge.v0 * judge.v0 + 2 * judge.g * h)) / judge.g;
        judge.groundFrom = from + drop * v;
        judge.flightOver = flightOver_;
    }
    auto judged = [&](const Seen& s) {
        if (std::find(judged_.begin(), judged_.end(), s.collider) != judged_.end()) return true;
        judged_.push_back(s.collider);
        if (judged_.size() > 64) judged_.erase(judged_.begin());
        if (!Misjudge()) return true;
        ++misjudged_;
        ignored_.push_back(s.collider);
        if (ignored_.size() > 64) ignored_.erase(ignored_.begin());
        return false;
    };

    // The lane: stay while it is clear; else the one clear the farthest among the next ones (the one two
    // lanes away only when the lane between stays clear while the runner crosses it); back to the middle
    // when nothing is ahead.
    float lane = kLanes[0];
    for (float l : kLanes)
        if (std::abs(l - targetX_) < std::abs(lane - targetX_)) lane = l;
    const float here = judge.FirstBlock(lane);
    // No lane open just ahead: a board takes what comes.
    bool cornered = here < 0.5f * v;
    if (here < kLookAhead) {
        float best = lane, bestFirst = here;
        for (float l : kLanes) {
            if (l == lane) continue;
            if (std::abs(l - lane) > 31 && judge.FirstBlock(0) < 0.8f * v) continue;
            const float f = judge.FirstBlock(l);
            if (f > bestFirst + 1 || (std::abs(f - bestFirst) <= 1 && std::abs(l - lane) < std::abs(best - lane))) {
                best = l;
                bestFirst = f;
            }
        }
        if (bestFirst >= 0.5f * v) cornered = false;
        if (cornered) lastBlockedFrame_ = frame;
        if (best != lane) {
            const Seen* blocker = nullptr;
            for (const Seen& s : ahead_)
                if (!blocker && Overlaps(s, lane) && s.z1 + kReach > z && s.z0 - z >= here - 0.01f) blocker = &s;
            if (!blocker || judged(*blocker)) {
                targetX_ = best;
                ++laneChanges_;
            }
        }
    } else if (judge.FirstNeed(lane) < 0.8f * v && judge.y <= 1) {
        // A lane next to it with nothing to jump or roll for: the safer way.
        for (float l : kLanes)
            if (std::abs(l - lane) < 31 && l != lane && judge.FirstNeed(l) >= kLookAhead) {
                targetX_ = l;
                ++laneChanges_;
                break;
            }
    } else if (const std::optional<float> coins = horizon_ - z > kCoinHorizon
                                                      ? NearestCoinLane(judge, coinsAhead_, lane)
                                                      : std::nullopt) {
        if (*coins != targetX_) {
            targetX_ = *coins;
            ++coinLaneChanges_;
        }
    } else if (std::all_of(ahead_.begin(), ahead_.end(), [&](const Seen& s) {
                   return s.kind == Kind::Walk || s.kind == Kind::Underpass || s.z1 + kReach <= z;
               })) {
        targetX_ = 0;
    }
    if (WantsBoard(game, cornered) && (cornered || judge.FirstNeed(lane) >= 0.6f * v)) {
        // The double tap of the running state.
        if (Press(frame, Key::Board)) ++boardsStarted_;
        nextBoardAt_ = GameStats::Instance().meters + kBoardEvery;
    }
    // A curved fork: the side steered to picks the branch.
    if (piece->IsJunction() && !piece->IsSquare() && piece->CurrentSegment() < 2) targetX_ = ForkRight(*piece) ? 30.0f : -30.0f;
    Steer(frame, x < targetX_ - kSteerTolerance ? kTilt : (x > targetX_ + kSteerTolerance ? -kTilt : 0.0f));

    // Jump or roll for what lies on the runner's own line.
    const float airtime = judge.Airtime(), peak = judge.v0 / judge.g;
    const Seen* nextJump = nullptr;
    const Seen* nextRoll = nullptr;
    const Seen* nextBar = nullptr;
    // Still over what the flight under way was taken for, or a low obstacle just ahead: no drop onto it.
    bool underFlight = z < flightOver_ + kReach;
    for (const Seen& s : ahead_) {
        if (!Overlaps(s, x) || s.z1 + kReach < z) continue;
        if ((s.kind == Kind::Solid || s.kind == Kind::Hazard) && s.z0 < z + 0.12f * v && Live(s) &&
            Top(s) <= kJumpableTop + (judge.WalkAt(s.z0, x) ? Top(*judge.WalkAt(s.z0, x)) : 0))
            underFlight = true;
        const Judge::Need n = judge.NeedOf(s, x);
        if (n == Judge::Need::Jump && !nextJump) nextJump = &s;
        if (n == Judge::Need::Roll && !nextRoll) nextRoll = &s;
        if (!nextBar && judge.canRoll && judge.OverheadBar(s, x)) nextBar = &s;
    }
    // At the end of a roof with a low obstacle beyond: a jump off its edge carries over it, where a drop
    // would land too close to jump again.
    const Seen* roof = grounded ? judge.WalkAt(z, x) : nullptr;
    const bool roofEnds = roof && roof->z1 - z < 2.5f * v / 60 && nextJump && nextJump->z0 > roof->z1;
    if (nextJump && grounded && !runner.isInsideUnderpass && ((nextJump->z0 - z) / v < airtime || roofEnds)) {
        const float tMid = ((nextJump->z0 + nextJump->z1) * 0.5f - z) / v;
        bool go = judge.Clears(0, x, *nextJump) &&
                  (tMid <= kPeakShare * peak || roofEnds || !judge.Clears(1.0f / 60.0f, x, *nextJump));
        if (!go) {
            // Down too late for a jump with room to spare: the last one that still passes over beats a crash.
            judge.margin = kLastChanceMargin;
            go = judge.Clears(0, x, *nextJump) && !judge.Clears(1.0f / 60.0f, x, *nextJump);
            judge.margin = kFlightMargin;
        }
        if (go && judged(*nextJump)) {
            if (!Press(frame, Key::Up)) return;
            // The back of the last low obstacle this flight passes over.
            for (const Seen& s : ahead_)
                if (Overlaps(s, x) && s.z1 - nextJump->z0 <= judge.OneFlight() && judge.NeedOf(s, x) == Judge::Need::Jump)
                    flightOver_ = std::max(flightOver_, s.z1);
            ++jumps_;
            return;
        }
    }
    if (runner.IsRolling) return;
    // The roll's length, looked up (a search of the character's clips by name) only when a roll is in question.
    std::optional<float> rollLength;
    const auto rollFor = [&] {
        if (!rollLength) {
            const CharacterRendering* rendering = CharacterRendering::Instance();
            rollLength = rendering ? rendering->rollDuration() : 0.6f;
        }
        return *rollLength;
    };
    if (nextRoll && !underFlight && (nextRoll->z1 - z + kReach) / v <= rollFor() - 0.12f && judged(*nextRoll)) {
        if (Press(frame, Key::Down)) ++rolls_;
        return;
    }
    // Leaving a roof (or in the air) with a bar ahead: a roll brings the runner down in time. A roll ends
    // after its time, so one taken too early is over before the bar: it is taken once it lasts past the bar,
    // or at the last frame from which its fall still reaches the floor; and not at all when the fall alone
    // brings the runner down where a roll on the ground would start.
    if (nextBar && nextBar->z0 - z < 0.6f * v && !underFlight) {
        const float groundRollFrom = nextBar->z1 + kReach - (rollFor() - 0.12f) * v;
        const Seen* under = judge.WalkAt(z, x);
        const bool airborne = (!grounded && judge.y > 3) || (under && under->z1 - z < 0.05f * v);
        const bool landsFirst = groundRollFrom > z && judge.HeightAt(groundRollFrom, x) <= 1;
        const bool lastsPast = (nextBar->z1 + kReach - z) / v <= rollFor() - 0.12f;
        const Seen* barWalk = judge.WalkAt(nextBar->z0, x);
        const float floor = barWalk ? Top(*barWalk) : 0.0f;
        auto rollDrop = [&](float t) {
            t = std::max(t, 0.0f);
            return judge.v0 * t + 0.5f * judge.g * t * t;
        };
        const bool lastChance = judge.y - floor > rollDrop((nextBar->z0 - z) / v - 0.1f - 1.0f / 60.0f);
        if (airborne && !landsFirst && (lastsPast || lastChance)) {
            if (Press(frame, Key::Down)) ++rolls_;
            return;
        }
    }
    // In the air with the next low obstacle close: a roll brings the runner down at once, in time to jump.
    // Not when falling faster already: a roll sets the fall's speed.
    if (!grounded && !underFlight && judge.y > 3 && nextJump && nextJump->z0 - z < 0.7f * v &&
        judge.vs > -judge.v0 && !judge.WalkAt(z, x)) {
        if (Press(frame, Key::Down)) ++rolls_;
    }
}

}  // namespace game

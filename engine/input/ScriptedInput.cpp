/*
 * Parses script text into commands sorted by frame and plays them into an InputFrame, one script
 * frame per Poll. Parse, Load and Append go through ParseInto, while AppendKey and AppendTilt
 * build their command directly. `next_` splits the list into played and pending commands:
 * insertions go only behind it, and ForgetPlayed trims what lies before it. Poll advances
 * `frame_`, applies the commands that are due and reports at most one touch per frame.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/io/Files.h"

namespace engine {
namespace {
// Compares frames only, so that the stable sort and the upper bound built on it leave commands of
// one frame in script order.
template <class C>
bool EarlierFrame(const C& x, const C& y) {
    return x.frame < y.frame;
}
// Kept in the order of the Key enum, because KeyFromName casts an index straight to a Key. The
// assertion below checks the count, not the order.
constexpr const char* keyNames[] = {
    "None", "Escape", "Home", "Left", "Right", "Up", "Down", "Space", "Return", "LeftShift", "LeftCtrl", "Backspace",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",
    "Alpha7", "Alpha8", "Alpha9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
static_assert(std::size(keyNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

// Matches the exact spelling, case included. An unknown name and the word None both give
// Key::None, which the parser treats as an error.
Key ScriptedInput::KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < std::size(keyNames); ++i)
        if (name == keyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string* error) {
    ScriptedInput s;
    if (!ParseInto(text, s.commands_, error)) return std::nullopt;
    return s;
}

// Stops at the first malformed line. Commands parsed before it stay in `out`, so callers must
// discard the list when this returns false, as Parse and Append do.
bool ScriptedInput::ParseInto(std::string_view text, std::vector<Command>& out, std::string* error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        // A word of the script quoted back may be as long as the script: the reason is cut, not the log.
        constexpr std::size_t kMostQuoted = 120;
        if (error)
            *error = "line " + std::to_string(lineNo) + ": " +
                     (why.size() <= kMostQuoted ? why
                                                : why.substr(0, kMostQuoted) + "... (" + std::to_string(why.size()) +
                                                      " characters)");
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before the line is split, so a # ends a typed text as well: "5 type a#b" types "a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        Command c{};
        std::string first;
        if (!(ls >> first)) continue;  // blank line
        {
            std::size_t used = 0;
            try {
                // stoi accepts a number followed by other characters, so the count of characters
                // used is compared with the whole word: "12x" uses 2 of 3 and is refused. A word
                // that is no number, or one too large for an int, throws and ends in the same
                // message.
                c.frame = std::stoi(first, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != first.size()) return fail("expected a frame number");
        }
        if (c.frame < 1) return fail("frames start at 1");
        if (c.frame > kMaxFrame) return fail("frames go up to " + std::to_string(kMaxFrame));
        if (!(ls >> c.verb)) return fail("missing command");
        const std::string& v = c.verb;
        if (v == "tap" || v == "down" || v == "move" || v == "up") {
            if (!(ls >> c.a >> c.b)) return fail(v + " needs X Y");
        } else if (v == "swipe") {
            std::string dir;
            ls >> dir;
            if (dir == "up") c.b = 1;
            else if (dir == "down") c.b = -1;
            else if (dir == "left") c.a = -1;
            else if (dir == "right") c.a = 1;
            else return fail("swipe needs up, down, left or right");
        } else if (v == "tilt") {
            if (!(ls >> c.a)) return fail("tilt needs X");
            // Only blanks after X mean that Y and Z stay 0, so "5 tilt 0.3" gives (0.3, 0, 0).
            // Once anything else follows, both numbers are required.
            if (!(ls >> std::ws).eof() && !(ls >> c.b >> c.c)) return fail("tilt needs X or X Y Z");
        } else if (v == "key" || v == "hold" || v == "release") {
            std::string name;
            ls >> name;
            c.key = KeyFromName(name);
            if (c.key == Key::None) return fail("unknown key " + name);
        } else if (v == "button") {
            if (!(ls >> c.name)) return fail("button needs a name");
        } else if (v == "press") {
            if (!(ls >> c.name)) return fail("press needs a widget name");
        } else if (v == "open") {
            if (!(ls >> c.name)) return fail("open needs a screen or popup name");
        } else if (v == "type") {
            // The rest of the line, blanks inside and around included, is the text typed.
            std::getline(ls, c.name);
            // A script with CRLF line ends leaves a carriage return here, which is not part of the
            // text.
            if (!c.name.empty() && c.name.back() == '\r') c.name.pop_back();
            // Just the one blank that separates the command from its text goes; a second blank is
            // typed.
            if (!c.name.empty() && c.name.front() == ' ') c.name.erase(0, 1);
            if (c.name.empty()) return fail("type needs a text");
        } else if (v == "back") {
            c.verb = "key";
            c.key = Key::Escape;
        } else if (v != "quit" && v != "ui-dump") {
            return fail("unknown command " + v);
        }
        // A word too many is a typo that would otherwise be dropped without a word.
        if (std::string extra; ls >> extra) return fail("unexpected " + extra + " after " + v);
        out.push_back(c);
    }
    // Script lines may name frames in any order, but Poll and InsertInFrameOrder need a sorted
    // list.
    std::stable_sort(out.begin(), out.end(), EarlierFrame<Command>);
    return true;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string* error) {
    const std::optional<std::string> text = Files::ReadAll(path);
    if (!text) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return Parse(*text, error);
}

// With 5, 5 and 8 pending, a new command for frame 5 lands between the second 5 and the 8.
// Inserting may move the whole list in memory, so no reference into `commands_` may be held across
// this call.
void ScriptedInput::InsertInFrameOrder(const Command& c) {
    // After every command of the same frame, and never before what has been played.
    auto where = std::upper_bound(commands_.begin() + static_cast<std::ptrdiff_t>(next_), commands_.end(), c,
                                  EarlierFrame<Command>);
    commands_.insert(where, c);
}

// All or nothing: each command is parsed and its frame checked before the first insertion. After
// the poll of frame 10, frame 11 is the earliest accepted.
bool ScriptedInput::Append(std::string_view text, std::string* error) {
    // Parsed into a kept list: a tool adding a line a frame allocates nothing for it.
    appended_.clear();
    if (!ParseInto(text, appended_, error)) return false;
    for (const Command& c : appended_) {
        if (c.frame <= frame_) {
            if (error) *error = "frame " + std::to_string(c.frame) + " was already polled";
            return false;
        }
    }
    ForgetPlayed();
    for (const Command& c : appended_) InsertInFrameOrder(c);
    return true;
}

bool ScriptedInput::AppendKey(int frame, Key key) {
    // Key::Count is no key but the size of the `held` array, so using it as an index would write
    // past the end.
    if (key == Key::None || key == Key::Count) return false;
    Command c{};
    c.frame = frame;
    c.verb = "key";
    c.key = key;
    return AppendOne(c);
}

bool ScriptedInput::AppendTilt(int frame, float x) {
    Command c{};
    c.frame = frame;
    c.verb = "tilt";
    c.a = x;
    return AppendOne(c);
}

bool ScriptedInput::AppendOne(const Command& c) {
    // `frame_` is never below 0, so this also enforces the parser's lower limit of 1.
    if (c.frame <= frame_ || c.frame > kMaxFrame) return false;
    ForgetPlayed();
    InsertInFrameOrder(c);
    return true;
}

void ScriptedInput::ForgetPlayed() {
    // A script that a tool keeps adding to (a whole session of decisions) would otherwise keep every
    // command it ever played. Dropped in batches, so that each command is moved about once.
    constexpr std::size_t kKeptPlayed = 256;
    // Both conditions must hold: at least 256 commands played, and these at least half of the
    // list. With 300 played, a list of 700 is left alone and one of 600 is trimmed.
    if (next_ < kKeptPlayed || next_ * 2 < commands_.size()) return;
    // The ends are folded into `playedLastFrame_` first, or lastFrame would lose the commands
    // erased below.
    for (std::size_t i = 0; i < next_; ++i) playedLastFrame_ = std::max(playedLastFrame_, EndOf(commands_[i]));
    commands_.erase(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
}

// A tap on frame 5 ends on 6 and a swipe on frame 5 ends on 8, matching what Poll does with them.
// The other commands end on their own frame.
int ScriptedInput::EndOf(const Command& c) {
    int end = c.frame;
    if (c.verb == "tap" || c.verb == "key") end += 1;  // the touch ends, the key is let go
    if (c.verb == "swipe") end += 3;
    return end;
}

int ScriptedInput::lastFrame() const {
    int last = playedLastFrame_;
    for (const Command& c : commands_) last = std::max(last, EndOf(c));
    return last;
}

// Touches, names, typed text and the dump flag last one frame and are cleared here. Held keys,
// acceleration and the quit request carry over from the previous frame until a command changes
// them.
void ScriptedInput::Poll(InputFrame& f) {
    ++frame_;
    f.touches.clear();
    f.buttons.clear();
    f.widgetPresses.clear();
    f.screenOpens.clear();
    f.uiDump = false;
    f.typedText.clear();
    // Keys are let go before this frame's commands apply. With "key Left" on frames 5 and 6, the
    // key is released and held again within the second poll, so the game sees one long press and
    // no key-up between.
    for (Key k : releaseNext_) f.held[static_cast<std::size_t>(k)] = false;
    releaseNext_.clear();

    auto emit = [&](TouchPhase phase, Vec2 pos) {
        Touch t;
        t.fingerId = 0;
        t.position = pos;
        // A new touch has no movement yet; `lastPos_` still belongs to the touch before it.
        t.deltaPosition = phase == TouchPhase::Began ? Vec2(0.0f) : pos - lastPos_;
        // A nominal 60th of a second, not a measured time, so a script gives the same value at any
        // real frame rate.
        t.deltaTime = 1.0f / 60.0f;
        t.phase = phase;
        f.touches.push_back(t);
        lastPos_ = pos;
    };

    // Touch commands only record a phase and a position here, and one touch is emitted after the
    // loop. When several fall on one frame, the last decides both.
    std::optional<TouchPhase> phase;
    Vec2 pos = touchPos_;
    if (endTouchNext_) {
        endTouchNext_ = false;
        phase = TouchPhase::Ended;
        touchDown_ = false;
    }
    // The size is read anew on each pass, as a swipe makes the list grow during the loop.
    while (next_ < commands_.size() && commands_[next_].frame <= frame_) {
        // A copy: a swipe inserts into the list it comes from.
        const Command c = commands_[next_++];
        if (c.verb == "tap") {
            pos = {c.a, c.b};
            phase = TouchPhase::Began;
            touchDown_ = true;
            endTouchNext_ = true;
        } else if (c.verb == "down") {
            pos = {c.a, c.b};
            phase = TouchPhase::Began;
            touchDown_ = true;
        } else if (c.verb == "move") {
            pos = {c.a, c.b};
            phase = TouchPhase::Moved;
        } else if (c.verb == "up") {
            pos = {c.a, c.b};
            phase = TouchPhase::Ended;
            touchDown_ = false;
        } else if (c.verb == "swipe") {
            // Expand into timed drag commands, inserted in frame order.
            Vec2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
            Vec2 dir(c.a, c.b);
            std::vector<Command> drag = {
                Command{c.frame, "down", centre.x, centre.y, 0, Key::None, {}},
                Command{c.frame + 1, "move", centre.x + dir.x * 60, centre.y + dir.y * 60, 0, Key::None, {}},
                Command{c.frame + 2, "move", centre.x + dir.x * 160, centre.y + dir.y * 160, 0, Key::None, {}},
                Command{c.frame + 3, "up", centre.x + dir.x * 160, centre.y + dir.y * 160, 0, Key::None, {}}};
            pos = centre;
            phase = TouchPhase::Began;
            touchDown_ = true;
            // Starts at 1 because the drag's first step was applied just above; the rest wait for
            // later frames.
            for (std::size_t i = 1; i < drag.size(); ++i) InsertInFrameOrder(drag[i]);
        } else if (c.verb == "tilt") {
            f.acceleration = {c.a, c.b, c.c};
        } else if (c.verb == "key") {
            f.held[static_cast<std::size_t>(c.key)] = true;
            releaseNext_.push_back(c.key);
        } else if (c.verb == "hold") {
            f.held[static_cast<std::size_t>(c.key)] = true;
        } else if (c.verb == "release") {
            f.held[static_cast<std::size_t>(c.key)] = false;
        } else if (c.verb == "button") {
            f.buttons.push_back(c.name);
        } else if (c.verb == "press") {
            f.widgetPresses.push_back(c.name);
        } else if (c.verb == "open") {
            f.screenOpens.push_back(c.name);
        } else if (c.verb == "type") {
            f.typedText += c.name;
        } else if (c.verb == "ui-dump") {
            f.uiDump = true;
        } else if (c.verb == "quit") {
            f.quitRequested = true;
        }
    }
    if (phase) {
        touchPos_ = pos;
        // `emit` works out the movement from `lastPos_` and then updates it, so it must run once
        // per reported touch.
        emit(*phase, pos);
    } else if (touchDown_) {
        // A finger that is down with no command this frame is still reported, with zero movement.
        emit(TouchPhase::Stationary, touchPos_);
    }
}

}  // namespace engine

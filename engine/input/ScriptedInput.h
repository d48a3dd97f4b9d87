#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// Input read from a script of timed commands, one per line: `<frame> <command> [arguments]`, where
/// frame 1 is the first frame polled. `#` starts a comment. Commands on one frame apply in script order.
/// Commands:
///   tap X Y              touch 0 begins at (X, Y) and ends on the next frame
///   down X Y / move X Y / up X Y    touch 0 phases by hand
///   swipe up|down|left|right        a 160-pixel drag of touch 0 from the screen centre over 4 frames
///   tilt X [Y Z]         accelerometer from this frame on (X alone, or all three)
///   key NAME             key held for this one frame (names as in `KeyFromName`: Escape, Left, A, F1 ...)
///   hold NAME / release NAME
///   back                 the back key (Escape) for one frame
///   button NAME          presses the interface button of that name (its message goes to the UI)
///   press NAME           clicks the widget of that name, as a click at its centre would
///   open NAME            opens the screen or popup of that name, as a button leading there would
///   type TEXT            types TEXT (the rest of the line after one blank) into the selected text field
///   ui-dump              logs every visible widget
///   quit                 asks the application to quit
class ScriptedInput final : public InputSource {
public:
    /// The last frame a command may name: about 190 days at 60 frames a second, and far enough from the
    /// integer limit that the frames a command spans, and the run that follows it, cannot overflow.
    static constexpr int kMaxFrame = 1'000'000'000;

    /// Parses the script; answers none (with "line N: why" in `error`) on a malformed line: an unknown
    /// command or key, a missing or non-numeric argument, a word too many, a frame below 1 or above
    /// `kMaxFrame`.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<ScriptedInput> Load(const std::string& path, std::string* error = nullptr);
    /// Adds the commands of `text` (same form) while the script runs, for tools that decide input as the
    /// game goes. False (with the reason in `error`) when a line is malformed or names a frame already
    /// polled; nothing is added then.
    bool Append(std::string_view text, std::string* error = nullptr);
    /// The same as appending "<frame> key NAME" or "<frame> tilt X", without a line to parse (a tool
    /// deciding every frame allocates nothing for it). False when `frame` was already polled or is past
    /// `kMaxFrame`, or for `Key::None`.
    bool AppendKey(int frame, Key key);
    bool AppendTilt(int frame, float x);

    void Poll(InputFrame& frame) override;
    int frame() const { return frame_; }
    /// The last frame on which the script changes the input: the frames a tap's end, a one-frame key's
    /// release and a swipe's drag take are counted.
    int lastFrame() const;

    static Key KeyFromName(std::string_view name);

private:
    struct Command {
        int frame;
        std::string verb;
        float a = 0, b = 0, c = 0;
        Key key = Key::None;
        std::string name;
    };
    /// After the commands of its frame and of earlier frames, never before the next one to play.
    void InsertInFrameOrder(const Command& c);
    /// Adds the commands of `text` to `out`, sorted by frame; false (with the reason) on a malformed line.
    static bool ParseInto(std::string_view text, std::vector<Command>& out, std::string* error);
    /// Drops the commands already played once they are most of the list.
    void ForgetPlayed();
    static int EndOf(const Command& c);
    bool AppendOne(const Command& c);

    std::vector<Command> commands_;
    std::vector<Command> appended_;  // the last `Append`'s commands, kept for their room
    std::size_t next_ = 0;
    int playedLastFrame_ = 0;  // the last frame of the commands dropped after they were played
    int frame_ = 0;
    std::vector<Key> releaseNext_;
    bool touchDown_ = false;
    bool endTouchNext_ = false;
    Vec2 touchPos_{0.0f};
    Vec2 lastPos_{0.0f};
};

}  // namespace engine

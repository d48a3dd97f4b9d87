/*
 * Keeps one process-wide record of the current input frame, the keys held in the frame before it
 * and the screen metrics, and answers the static calls of Screen and Input from it.
 * Input::BeginFrame has to run before a frame's updates: it saves the held keys, then lets the
 * source edit the frame in place, and the key-down and key-up queries compare the two.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<InputSource> source = std::make_unique<NullInputSource>();
    InputFrame frame;
    std::array<bool, static_cast<std::size_t>(Key::Count)> previous{};
    int width = 540, height = 960;
    float dpi = 160;
};
State& S() {
    static State s;
    return s;
}
const Touch noTouch{};
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
void Screen::SetSize(int w, int h) {
    S().width = w;
    S().height = h;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }

void Input::SetSource(std::unique_ptr<InputSource> source) {
    // A null source becomes a NullInputSource, so BeginFrame can poll without a check. The frame
    // itself is kept: keys held under the old source stay held until something clears them.
    S().source = source ? std::move(source) : std::make_unique<NullInputSource>();
}
InputSource* Input::source() { return S().source.get(); }

void Input::BeginFrame() {
    State& s = S();
    // Copied before the poll, because Poll edits `held` in place; in the other order both arrays
    // would be equal and no key edge would ever show.
    s.previous = s.frame.held;
    s.source->Poll(s.frame);
}

void Input::Reset() {
    State& s = S();
    s.frame = InputFrame{};
    s.previous = {};
    s.source = std::make_unique<NullInputSource>();
}

int Input::touchCount() { return static_cast<int>(S().frame.touches.size()); }
const Touch& Input::GetTouch(int i) {
    auto& t = S().frame.touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : noTouch;
}
Vec3 Input::acceleration() { return S().frame.acceleration; }
bool Input::GetKey(Key k) { return S().frame.held[static_cast<std::size_t>(k)]; }
bool Input::GetKeyDown(Key k) {
    auto i = static_cast<std::size_t>(k);
    return S().frame.held[i] && !S().previous[i];
}
bool Input::GetKeyUp(Key k) {
    auto i = static_cast<std::size_t>(k);
    return !S().frame.held[i] && S().previous[i];
}
bool Input::quitRequested() { return S().frame.quitRequested; }
const std::vector<std::string>& Input::scriptedButtons() { return S().frame.buttons; }
const std::vector<std::string>& Input::scriptedWidgetPresses() { return S().frame.widgetPresses; }
const std::vector<std::string>& Input::scriptedScreenOpens() { return S().frame.screenOpens; }
bool Input::scriptedUiDump() { return S().frame.uiDump; }
bool Input::mousePresent() { return S().frame.mousePresent; }
Vec2 Input::mousePosition() { return S().frame.mousePosition; }
const std::string& Input::typedText() { return S().frame.typedText; }

}  // namespace engine

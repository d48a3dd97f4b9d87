/*
 * Draws the debug widgets with Dear ImGui on an undecorated canvas that fills the window, so
 * callers place them by pixel. Each Draw finishes and renders the frame that the widget calls
 * since the last one have filled, then opens the next if the overlay is visible. F1 toggles the
 * overlay, and widget calls do nothing while it is hidden or no frame is open. Built without Dear
 * ImGui, Create gives null and the drawing methods are empty.
 */
#include "engine/debug/ImGuiDebugGui.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/SdlEventPump.h"

#ifdef LR_HAVE_IMGUI
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#endif

namespace engine {
namespace {
// True from a successful Create until the destructor. A second Create in between gives null,
// because the ImGui calls here work on one global context.
bool instanceAlive = false;
}

#ifdef LR_HAVE_IMGUI

std::unique_ptr<ImGuiDebugGui> ImGuiDebugGui::Create(SDL_Window* window, void* glContext) {
    if (instanceAlive || !window || !glContext) return nullptr;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Keeps ImGui from reading or writing a settings file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        ImGui::DestroyContext();
        Log::Warning("Debug GUI: the SDL backend does not start");
        return nullptr;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        // A failed start undoes the steps already taken, in reverse order, and leaves
        // instanceAlive false so that Create can be tried again.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        Log::Warning("Debug GUI: the OpenGL backend does not start");
        return nullptr;
    }
    instanceAlive = true;
    std::unique_ptr<ImGuiDebugGui> gui(new ImGuiDebugGui());
    // The handler holds a plain pointer to the object, which is why the destructor resets events_
    // before anything else.
    gui->events_ = SdlEventPump::Events().Add([g = gui.get()](const SDL_Event& e) {
        // Key repeats are skipped, or holding F1 would make the overlay flicker. ImGui gets the
        // events even while it is hidden.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) g->visible_ = !g->visible_;
        ImGui_ImplSDL2_ProcessEvent(&e);
    });
    return gui;
}

ImGuiDebugGui::~ImGuiDebugGui() {
    events_.Reset();
    // BeginFrame leaves the canvas open, so it has to be ended before the frame. Nothing is
    // rendered here.
    if (inFrame_) {
        ImGui::End();
        ImGui::EndFrame();
    }
    // The backends go before the context, since they keep their state in it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    instanceAlive = false;
}

void ImGuiDebugGui::BeginFrame() {
    // The backends come first: they supply the display size and input that ImGui::NewFrame works
    // from.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    inFrame_ = true;
}

void ImGuiDebugGui::EndFrame() {
    // Read inside the canvas, which covers the whole window: only a widget counts, not the canvas.
    onWidget_ = ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive();
    typing_ = ImGui::GetIO().WantTextInput;
    ImGui::End();
    // At the left a little above the middle: clear of the counters along the top edge, of the power-up
    // slots and buttons lower down and of the state line the game writes along the bottom.
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(8, io.DisplaySize.y * 0.36f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("Figures", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    const float ms = AverageFrameMs();
    // An average of 0, as before the first interval is recorded, shows 0 fps instead of dividing
    // by zero. 20 ms shows as 50 fps.
    ImGui::Text("%.1f fps (%.2f ms)", ms > 0 ? 1000.0f / ms : 0.0f, ms);
    if (info_) ImGui::TextUnformatted(info_().c_str());
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    inFrame_ = false;
}

float ImGuiDebugGui::AverageFrameMs() const {
    // frames_ keeps counting while the ring holds only the latest times, so until it is full only
    // the filled entries enter the average.
    const std::size_t n = std::min(frames_, frameMs_.size());
    if (n == 0) return 0;
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += frameMs_[i];
    return sum / static_cast<float>(n);
}

void ImGuiDebugGui::Draw() {
    const auto now = std::chrono::steady_clock::now();
    // The first call has nothing to measure from. Later intervals are recorded even while the
    // overlay is hidden, so the figures are current when it appears.
    if (lastDraw_ != std::chrono::steady_clock::time_point{})
        frameMs_[frames_++ % frameMs_.size()] = std::chrono::duration<float, std::milli>(now - lastDraw_).count();
    lastDraw_ = now;
    // Depends on inFrame_ and not on visible_: a frame opened before F1 hid the overlay must still
    // be closed.
    if (inFrame_) EndFrame();
    if (visible_) BeginFrame();
}

bool ImGuiDebugGui::Button(std::string_view label, float x, float y, float w, float h, const Vec4& colour) {
    // Both are needed, as F1 can change visible_ between two Draw calls: shown with no frame open
    // yet, or hidden with one still open.
    if (!visible_ || !inFrame_) return false;
    // ImGui::Button wants a terminating NUL, which a string_view doesn't promise.
    const std::string text(label);
    // The position tells buttons with the same label apart: (10, 20) gives 79210.
    ImGui::PushID(static_cast<int>(x) * 7919 + static_cast<int>(y));
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(colour.r, colour.g, colour.b, colour.a));
    const bool clicked = ImGui::Button(text.c_str(), ImVec2(w, h));
    ImGui::PopStyleColor();
    ImGui::PopID();
    return clicked;
}

void ImGuiDebugGui::Label(std::string_view text, float x, float y) {
    if (!visible_ || !inFrame_) return;
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool ImGuiDebugGui::TextField(std::string_view id, std::string& text, float x, float y, float w) {
    if (!visible_ || !inFrame_) return false;
    std::array<char, 128> buffer{};
    // At most 127 bytes are copied, so the zero-filled buffer stays terminated. A longer text is
    // cut in the caller's string only once an edit is reported.
    text.copy(buffer.data(), std::min(text.size(), buffer.size() - 1));
    // ImGui doesn't show what follows "##" but still uses it to tell fields apart.
    const std::string key = "##" + std::string(id);
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::SetNextItemWidth(w);
    if (!ImGui::InputText(key.c_str(), buffer.data(), buffer.size())) return false;
    text = buffer.data();
    return true;
}

bool ImGuiDebugGui::Slider(std::string_view id, float& value, float min, float max, float x, float y, float w) {
    if (!visible_ || !inFrame_) return false;
    const std::string key = "##" + std::string(id);
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::SetNextItemWidth(w);
    // The format shows whole numbers, and SliderFloat by default rounds the moved value to match.
    return ImGui::SliderFloat(key.c_str(), &value, min, max, "%.0f");
}

#else  // built without Dear ImGui

// Gives null just as a failed start does, so callers have a single case to handle.
std::unique_ptr<ImGuiDebugGui> ImGuiDebugGui::Create(SDL_Window*, void*) {
    Log::Info("Debug GUI: built without Dear ImGui");
    return nullptr;
}
ImGuiDebugGui::~ImGuiDebugGui() { instanceAlive = false; }
void ImGuiDebugGui::BeginFrame() {}
void ImGuiDebugGui::EndFrame() {}
void ImGuiDebugGui::Draw() {}
bool ImGuiDebugGui::Button(std::string_view, float, float, float, float, const Vec4&) { return false; }
void ImGuiDebugGui::Label(std::string_view, float, float) {}
bool ImGuiDebugGui::TextField(std::string_view, std::string&, float, float, float) { return false; }
bool ImGuiDebugGui::Slider(std::string_view, float&, float, float, float, float, float) { return false; }

#endif

}  // namespace engine

#pragma once
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/debug/DebugGui.h"

namespace tests {

/// A debug GUI that shows, records what each pass draws, and clicks, types and slides what the test
/// asks for on the next pass.
class ScriptedDebugGui final : public engine::DebugGui {
public:
    std::set<std::string> click;
    std::map<std::string, std::string> type;
    std::map<std::string, float> slide;
    std::vector<std::string> buttons, labels;

    bool Button(std::string_view label, float, float, float, float, const engine::Vec4&) override {
        buttons.emplace_back(label);
        return click.erase(std::string(label)) > 0;
    }
    void Label(std::string_view text, float, float) override { labels.emplace_back(text); }
    bool TextField(std::string_view id, std::string& text, float, float, float) override {
        auto it = type.find(std::string(id));
        if (it == type.end()) return false;
        text = it->second;
        type.erase(it);
        return true;
    }
    bool Slider(std::string_view id, float& value, float min, float max, float, float, float) override {
        auto it = slide.find(std::string(id));
        if (it == slide.end()) return false;
        value = std::clamp(it->second, min, max);
        slide.erase(it);
        return true;
    }
    bool visible() const override { return true; }
    /// Forgets what was drawn.
    void NewPass() {
        buttons.clear();
        labels.clear();
    }
};

}  // namespace tests

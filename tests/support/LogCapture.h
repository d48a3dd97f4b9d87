#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace tests {

/// Records what the engine log writes while it lives (the previous sink is put back afterwards).
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            lines_.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& line : lines_) n += line.first == level ? 1 : 0;
        return n;
    }
    /// Lines of this level that contain text.
    int Count(engine::LogLevel level, std::string_view text) const {
        int n = 0;
        for (const auto& line : lines_) n += line.first == level && line.second.find(text) != std::string::npos;
        return n;
    }
    /// True when a line of this level contains text.
    bool Has(engine::LogLevel level, std::string_view text) const {
        for (const auto& line : lines_)
            if (line.first == level && line.second.find(text) != std::string::npos) return true;
        return false;
    }

private:
    engine::Log::Sink previous_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace tests

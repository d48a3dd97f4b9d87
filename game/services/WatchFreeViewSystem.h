#pragma once
#include <array>
#include <chrono>
#include <string>

namespace game {

/// The cool-downs of the three free-video offers, held in memory (a restart frees every slot). One per
/// application.
class WatchFreeViewSystem {
public:
    static constexpr int slotCount = 3;
    static constexpr std::chrono::seconds coolDown{180};

    static WatchFreeViewSystem& Instance();

    /// Slot id becomes free again 180 s from now; an id outside 0..2 is ignored.
    void SetFreeTime(int id);
    /// Now is strictly later than the slot's free time (true for an id outside 0..2).
    bool IsCoolingDownOver(int id) const;
    /// The time left as "mm:ss".
    std::string GetCoolingDownTime(int id) const;

private:
    using TimePoint = std::chrono::system_clock::time_point;
    std::array<TimePoint, slotCount> nextFreeTimes_{};
};

}  // namespace game

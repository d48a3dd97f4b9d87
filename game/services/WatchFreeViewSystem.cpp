/*
 * Keeps one deadline per slot and compares it with the UTC wall clock. Starting a cool-down stores
 * the present time plus its length; a slot never started holds the clock's epoch and therefore
 * counts as free.
 */
#include "game/services/WatchFreeViewSystem.h"

#include <cstdio>

#include "engine/core/Services.h"
#include "engine/core/WallClock.h"

namespace game {

WatchFreeViewSystem& WatchFreeViewSystem::Instance() { return engine::Services::Get<WatchFreeViewSystem>(); }

void WatchFreeViewSystem::SetFreeTime(int id) {
    if (id < 0 || id >= slotCount) return;
    nextFreeTimes_[static_cast<std::size_t>(id)] = engine::WallClock::UtcNow() + coolDown;
}

bool WatchFreeViewSystem::IsCoolingDownOver(int id) const {
    if (id < 0 || id >= slotCount) return true;
    return engine::WallClock::UtcNow() > nextFreeTimes_[static_cast<std::size_t>(id)];
}

std::string WatchFreeViewSystem::GetCoolingDownTime(int id) const {
    if (id < 0 || id >= slotCount) return "00:00";
    // Part seconds are cut off: 179.9 s left counts as 179 and shows "02:59".
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(nextFreeTimes_[static_cast<std::size_t>(id)] -
                                                                       engine::WallClock::UtcNow())
                          .count();
    char buffer[16];
    // 125 seconds gives 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05".
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>((left / 60) % 60),
                  static_cast<long long>(left % 60));
    return buffer;
}

}  // namespace game

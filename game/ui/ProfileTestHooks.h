#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Test hooks for scripts (`button NAME` under the UI root), so a scripted session can reach the end of a
/// run from a fresh profile: "DebugTutorialDone" marks the tutorial as done (the next run starts on the open track), "DebugKeys:N" and
/// "DebugCoins:N" set the balances, "DebugTaskSetsDone:N" the task sets completed (which unlock the double
/// skills), "DebugRunGems:N" sets the run's gems, "DebugDailyWord:WORD" makes WORD the day's word for 24 hours
/// and "DebugDailyLetter:L" collects its letter L as a pickup would.
class ProfileTestHooks final : public engine::Component {
public:
    bool OnMessageWith(std::string_view operation, const engine::MessageArg& argument) override;
};

}  // namespace game

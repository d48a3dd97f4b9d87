/*
 * Keeps the ladder of rewards for days in a row and the pointer to the scene's component. LoadFile
 * fetches the asset text and hands it to LoadFromText, which builds a whole new ladder before it
 * replaces the shared one. GetRewardForDay then reads that ladder by a clamped index, so a load
 * has to succeed before lookups give real rewards.
 */
#include "game/progression/DailyWord.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "game/progression/CatalogueJson.h"

namespace game {

std::vector<DailyWord::DailyWordReward> DailyWord::REWARDS;
DailyWord* DailyWord::instance_ = nullptr;

DailyWord* DailyWord::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<DailyWord>();
    return instance_;
}

void DailyWord::OnDestroy() {
    // The test matters when a second component is destroyed: the pointer to the one in use must
    // stay.
    if (instance_ == this) instance_ = nullptr;
}

bool DailyWord::LoadFile() {
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) return false;
    return LoadFromText(*text);
}

bool DailyWord::LoadFromText(std::string_view text) {
    const std::optional<JsonValue> root = CatalogueJson::Root(path(), text, CatalogueJson::Container::Array, false);
    if (!root) return false;
    std::vector<DailyWordReward> ladder;
    for (const JsonValue& element : root->AsArray()) {
        DailyWordReward reward;
        const std::optional<JsonValue> step = CatalogueJson::Nested(element);
        if (step && step->IsObject()) {
            const std::string source = element.AsString();
            if (const JsonValue* type = step->Find("type"); type && type->IsString()) {
                if (auto t = ParseEnum<DailyWordRewardType>(type->AsString()))
                    reward.type = *t;
                else
                    engine::Log::Error(source + "Parse Error.");
            }
            CatalogueJson::ReadInt(*step, "Amount", reward.Amount);
            if (const JsonValue* box = step->Find("mysteryBoxType"); box && box->IsString()) {
                if (auto b = ParseEnum<Chest::Type>(box->AsString()))
                    reward.mysteryBoxType = *b;
                else
                    engine::Log::Error(source + "Parse Error.");
            }
        } else {
            engine::Log::Error("DailyWord: a ladder step is not a JSON object text.");
        }
        // A step that could not be read still goes in with its defaults. Position stands for the
        // day, so dropping one would move each later reward a day forward.
        ladder.push_back(reward);
    }
    REWARDS = std::move(ladder);
    return true;
}

DailyWord::DailyWordReward DailyWord::GetRewardForDay(int dayIndex) {
    if (REWARDS.empty()) {
        engine::Log::Error("DailyWord: the reward ladder is empty.");
        return {};
    }
    // Tested before the cast below, which would turn -1 into a huge index and pay the last step.
    if (dayIndex < 0) return REWARDS.front();
    if (static_cast<std::size_t>(dayIndex) >= REWARDS.size()) return REWARDS.back();
    return REWARDS[static_cast<std::size_t>(dayIndex)];
}

}  // namespace game

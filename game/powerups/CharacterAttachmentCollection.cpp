#include "game/powerups/CharacterAttachmentCollection.h"

#include <algorithm>

namespace game {

void CharacterAttachmentCollection::Add(CharacterAttachment& a) {
    if (IsActive(a)) return;
    a.stop = CharacterAttachment::NONE;
    a.isActive = true;
    active_.push_back(Entry{&a, a.Begin()});
}

void CharacterAttachmentCollection::Stop() {
    for (auto& e : active_) e.attachment->stop = CharacterAttachment::STOP;
}

void CharacterAttachmentCollection::StopNoEffects() {
    for (auto& e : active_) e.attachment->stop = CharacterAttachment::STOP_NO_EFFECTS;
}

void CharacterAttachmentCollection::Update() {
    for (auto& e : active_)
        if (!e.routine.Step()) e.attachment->isActive = false;
    std::erase_if(active_, [](const Entry& e) { return !e.attachment->isActive; });
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment& a) const {
    return std::any_of(active_.begin(), active_.end(), [&](const Entry& e) { return e.attachment == &a; });
}

}  // namespace game

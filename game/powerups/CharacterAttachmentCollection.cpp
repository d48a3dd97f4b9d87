/*
 * Keeps the list of running attachments and drives their routines. Add inserts or restarts an
 * entry, Update advances the unpaused ones and removes those that finished, and the stop calls
 * only set a flag on the attachment. Since a routine reads that flag when it is stepped, a paused
 * attachment does not react to a stop until it is resumed.
 */
#include "game/powerups/CharacterAttachmentCollection.h"

#include <algorithm>

#include "game/powerups/CoinMagnet.h"
#include "game/powerups/DoubleScoreMultiplier.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Shield.h"
#include "game/powerups/Tramcar.h"

namespace game {

CharacterAttachmentCollection::CharacterAttachmentCollection()
    : coinMagnet_(CoinMagnet::Instance()),
      doubleScoreMultiplier_(DoubleScoreMultiplier::Instance()),
      helmet_(Helmet::Instance()),
      shield_(Shield::Instance()),
      tramcar_(Tramcar::Instance()) {}

// Matches by address, which is how Add keeps to one entry per attachment; null means it is not in
// the list.
CharacterAttachmentCollection::Entry* CharacterAttachmentCollection::Find(const CharacterAttachment& a) {
    for (auto& e : modifiers_)
        if (e->attachment == &a) return e.get();
    return nullptr;
}

void CharacterAttachmentCollection::Add(CharacterAttachment& a) {
    Entry* entry = Find(a);
    if (entry) {
        a.Reset();
    } else {
        modifiers_.push_back(std::make_unique<Entry>(Entry{&a, {}}));
        entry = modifiers_.back().get();
    }
    // A paused attachment would never take its first step (a revive's shield added during a pause).
    a.isPaused = false;
    entry->routine = a.Begin();
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment& a) const {
    return std::any_of(modifiers_.begin(), modifiers_.end(), [&](const auto& e) { return e->attachment == &a; });
}

void CharacterAttachmentCollection::Update() {
    if (modifiers_.empty()) return;
    finished_.clear();
    // By index: a routine's step may add an attachment (which goes to the end of the list).
    for (std::size_t i = 0; i < modifiers_.size(); ++i) {
        Entry& e = *modifiers_[i];
        if (e.attachment->isPaused) continue;
        if (!e.routine.Step()) finished_.push_back(e.attachment);
    }
    // Removal waits until the pass is over, because erasing inside the loop would shift later
    // entries down and the index would skip one of them.
    for (CharacterAttachment* a : finished_) {
        const auto it = std::find_if(modifiers_.begin(), modifiers_.end(), [&](const auto& e) { return e->attachment == a; });
        if (it != modifiers_.end()) modifiers_.erase(it);
    }
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
    for (auto& e : modifiers_)
        if (e->attachment->ShouldPauseInFlypack()) e->attachment->Pause();
}

void CharacterAttachmentCollection::Resume() {
    for (auto& e : modifiers_) e->attachment->Resume();
}

void CharacterAttachmentCollection::Stop() {
    for (auto& e : modifiers_) e->attachment->stop = CharacterAttachment::STOP;
}

void CharacterAttachmentCollection::StopNoEffects() {
    for (auto& e : modifiers_) e->attachment->stop = CharacterAttachment::STOP_NO_EFFECTS;
}

void CharacterAttachmentCollection::EndForMenu() {
    // The request is set and the pause marks are cleared before the Update, which would otherwise
    // skip paused entries and leave their end steps undone.
    StopNoEffects();
    for (auto& e : modifiers_) e->attachment->isPaused = false;
    Update();
    // A routine that does not end on its stop request (none does) is dropped all the same.
    Reset();
}

void CharacterAttachmentCollection::Pause() {
    for (auto& e : modifiers_) e->attachment->Pause();
}

void CharacterAttachmentCollection::Reset() {
    // The attachments are reset while the entries still point to them; clearing the list then
    // destroys the routines.
    for (auto& e : modifiers_) e->attachment->Reset();
    modifiers_.clear();
}

}  // namespace game

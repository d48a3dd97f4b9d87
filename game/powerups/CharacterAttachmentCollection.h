#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "game/powerups/CharacterAttachment.h"

namespace game {

/// The worn power-ups that are active; each is a routine stepped once per `Update`.
class CharacterAttachmentCollection {
public:
    /// Starts the attachment (a running one is not started twice).
    void Add(CharacterAttachment& attachment);
    /// Asks every active attachment to stop with its effects.
    void Stop();
    /// Asks every active attachment to stop without effects.
    void StopNoEffects();
    /// Steps every active attachment once; finished ones leave the collection.
    void Update();
    bool IsActive(const CharacterAttachment& attachment) const;
    std::size_t activeCount() const { return active_.size(); }

private:
    struct Entry {
        CharacterAttachment* attachment;
        engine::Routine routine;
    };
    std::vector<Entry> active_;
};

}  // namespace game

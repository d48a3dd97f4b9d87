#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/powerups/CharacterAttachment.h"

namespace game {

class CoinMagnet;
class DoubleScoreMultiplier;
class Helmet;
class Shield;
class Tramcar;

/// The worn power-ups that are active, in the order they were first added; each one's routine is stepped
/// once per `Update` unless it is paused. An attachment leaves only when its routine ends in an `Update`.
class CharacterAttachmentCollection {
public:
    /// Takes the scene's attachments (any may be absent).
    CharacterAttachmentCollection();

    /// Starts the attachment with a fresh routine; a running one is `Reset` and restarted in its place (its
    /// old routine is dropped without its end effects). A paused one is unpaused, so that it is stepped
    /// again. The first step runs at the next `Update`.
    void Add(CharacterAttachment& attachment);
    bool IsActive(const CharacterAttachment& attachment) const;
    /// Steps every active, unpaused attachment once; those whose routine ended leave after the pass.
    void Update();
    /// Pauses the active attachments that pause during a jetpack, sprint or spring jump.
    void PauseInFlypackMode();
    /// Resumes every active attachment.
    void Resume();
    /// Asks every active attachment to stop with its end effects.
    void Stop();
    /// Asks every active attachment to stop without end effects.
    void StopNoEffects();
    /// The return to the menu: every attachment, paused ones included, ends at once without end effects,
    /// so that the next run starts with none.
    void EndForMenu();
    void Pause();
    /// `Reset` on every active attachment, then none is active.
    void Reset();

    std::size_t activeCount() const { return modifiers_.size(); }

    CoinMagnet* coinMagnet() const { return coinMagnet_; }
    DoubleScoreMultiplier* doubleScoreMultiplier() const { return doubleScoreMultiplier_; }
    Helmet* helmet() const { return helmet_; }
    Shield* shield() const { return shield_; }
    Tramcar* tramcar() const { return tramcar_; }

private:
    struct Entry {
        CharacterAttachment* attachment;
        engine::Routine routine;
    };
    Entry* Find(const CharacterAttachment& attachment);

    /// Held apart so that an entry stays put while its routine steps.
    std::vector<std::unique_ptr<Entry>> modifiers_;
    std::vector<CharacterAttachment*> finished_;
    CoinMagnet* coinMagnet_ = nullptr;
    DoubleScoreMultiplier* doubleScoreMultiplier_ = nullptr;
    Helmet* helmet_ = nullptr;
    Shield* shield_ = nullptr;
    Tramcar* tramcar_ = nullptr;
};

}  // namespace game

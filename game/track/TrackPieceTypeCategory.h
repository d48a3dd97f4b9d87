#pragma once

namespace game {

/// How a piece type takes part in the chain; stored by number in the catalogue.
enum class TrackPieceTypeCategory {
    kTrackPieceCategoryNormal,                   ///< ordinary piece
    kTrackPieceCategoryCompoundPieceStart,       ///< first piece of a compound run; middles and end follow
    kTrackPieceCategoryCompoundPieceMiddle,      ///< middle of a compound run
    kTrackPieceCategoryCompoundPieceEnd,         ///< end of a compound run
    kTrackPieceCategoryJetpack,                  ///< jetpack stretch piece
    kTrackPieceCategoryJetpackLanding,           ///< landing after a jetpack stretch
    kTrackPieceCategoryTurboHeadstart,           ///< declared, nothing selects it
    kTrackPieceCategoryTurboHeadstartLanding,    ///< declared, nothing selects it
    kTrackPieceCategoryEnvironmentEndToStart,    ///< environment transition
    kTrackPieceCategoryIntro,                    ///< first piece of a run
    kTrackPieceMaxx,                             ///< end marker
};

}  // namespace game

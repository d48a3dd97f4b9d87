#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/track/EnvData.h"
#include "game/track/EnvType.h"
#include "game/track/PieceType.h"
#include "game/track/PieceTypeDefine.h"

namespace game {

/// The two track catalogues ("Text/EnvData", "Text/TrackPieceTypeData") and the environment order of a
/// run, as process-wide tables. Filled once at start-up, then only read.
class TrackDatas {
public:
    /// Environment catalogue, in asset order.
    static std::vector<std::unique_ptr<EnvData>> envsList;
    /// Piece-type catalogue.
    static std::map<PieceType, PieceTypeDefine> pieceDefinesMap;
    /// Environment of the first piece of a run (see `CalcFirstEnvType`).
    static EnvType firstEnvType;
    static bool FixEnvSetOrder;
    static bool EnvSetRandom;
    static int EnvSetIndex;
    static std::vector<int> EnvSetOrder;
    static std::vector<int> EnvRandomType;

    /// `LoadEnvData` then `LoadTrackPieceTypeData`; false when either fell back to its built-in table.
    /// Called once by the boot sequence.
    static bool Load();
    /// Loads both catalogues when either table is still empty (a track created before the boot loaded them).
    static void EnsureLoaded();
    /// Reads "Text/EnvData". A missing asset or a malformed text or record is reported once (the asset and
    /// the first bad line or record) and the built-in table (`SetDefaultEnvData`) is used: false then.
    static bool LoadEnvData();
    /// Reads "Text/TrackPieceTypeData", with the same fallback (`SetDefaultTrackPieceTypeData`).
    static bool LoadTrackPieceTypeData();
    /// The readers on a text in memory, without the fallback: false (why names the first fault) leaves the
    /// table empty or holding the records read before the fault.
    static bool LoadEnvDataText(std::string_view text, std::string* why = nullptr);
    static bool LoadTrackPieceTypeDataText(std::string_view text, std::string* why = nullptr);

    /// The first record of the environment, in asset order; none when there is none.
    static EnvData* FindEnvData(EnvType type);
    static EnvData* FindEnvData(int type) { return FindEnvData(static_cast<EnvType>(type)); }
    /// The type's record; none when it has none.
    static const PieceTypeDefine* FindDefineByType(PieceType type);

    /// The environment of a run's first piece: the `Tutorial` record's while the tutorial is not completed,
    /// else the first entry of the fixed order, else a draw from the random set, else `firstEnvType`. The
    /// result is stored in `firstEnvType`.
    static EnvType CalcFirstEnvType();
    /// The same with the tutorial state given (the profile is not consulted).
    static EnvType CalcFirstEnvType(bool tutorialCompleted);
    static void SetFirstEnvType(EnvType type) { firstEnvType = type; }
    /// Fixed order on, random set off, index 0.
    static void SetEnvSetOrder(const std::vector<EnvType>& envs);
    /// Fixed order off, random set on (index untouched).
    static void SetRandomEnvSet(const std::vector<EnvType>& envs);
    static std::vector<int> ConvertEnvTypeArrayToIntArray(const std::vector<EnvType>& envs);
    /// Order index back to 0 (track restart).
    static void Restart();
    /// Empties both tables and puts the order settings back to their initial values (tests, tools).
    static void Clear();

    // ---- authoring, never called by the game ----
    /// Writes the data folder + "/Resources/Text/EnvData.txt"; false when the list is empty.
    static bool SaveEnvData();
    /// Writes the data folder + "/Resources/Text/TrackPieceTypeData.txt"; false when the map is empty.
    static bool SaveTrackPieceTypeData();
    /// The JSON texts the writers produce.
    static std::string EnvDataText();
    static std::string TrackPieceTypeDataText();
    /// The built-in tables: the fallback of a catalogue that does not load.
    static void SetDefaultEnvData();
    static void SetDefaultTrackPieceTypeData();
};

}  // namespace game

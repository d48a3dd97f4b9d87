/*
 * Converts a piece definition to and from JSON object text, with enums and type lists stored as
 * plain numbers. Load and ToJson spell the same keys, so a field added or renamed in one needs the
 * same change in the other. Because the numbers follow the order of the enumerators, inserting or
 * moving a PieceType changes what stored records mean.
 */
#include "game/track/PieceTypeDefine.h"

#include "game/profile/QelmoJson.h"

namespace game {
namespace {

template <class Enum>
void ReadEnum(const QelmoJson::RecordReader& reader, std::string_view name, Enum& field) {
    // The reader fills an int seeded with the current value, and the field changes only when the
    // read succeeds.
    int value = static_cast<int>(field);
    if (reader.Read(name, value)) field = static_cast<Enum>(value);
}

void ReadTypes(const QelmoJson::RecordReader& reader, std::string_view name, std::vector<PieceType>& field) {
    const JsonValue* list = reader.Object().Find(name);
    // A missing key or a value of another kind keeps the current list, while an empty array goes
    // on to clear it.
    if (!list || !list->IsArray()) return;
    field.clear();
    // Elements that are not integers are skipped: [4, "x", 5] gives ZForestStaight and
    // ZForestTurnLeft.
    for (const JsonValue& v : list->AsArray())
        if (v.IsInt()) field.push_back(static_cast<PieceType>(v.AsInt()));
}

JsonArray TypesJson(const std::vector<PieceType>& types) {
    JsonArray out;
    for (PieceType t : types) out.emplace_back(static_cast<int>(t));
    return out;
}

}  // namespace

bool PieceTypeDefine::Load(std::string_view json) {
    const QelmoJson::RecordReader reader(json);
    // This test comes before any field is written, so a failed load leaves the definition as it
    // was. Past it the answer is true even if no key matched.
    if (!reader.IsObject()) return false;
    ReadEnum(reader, "pieceType", pieceType);
    reader.Read("isNormal", isNormal);
    ReadEnum(reader, "EnvType", EnvType);
    ReadEnum(reader, "LastEnvType", LastEnvType);
    reader.Read("IsSquare", IsSquare);
    reader.Read("IsTurnLeft", IsTurnLeft);
    reader.Read("IsTurnRight", IsTurnRight);
    reader.Read("IsJunction", IsJunction);
    reader.Read("IsSlope", IsSlope);
    ReadEnum(reader, "TrackCategory", TrackCategory);
    ReadEnum(reader, "AfterJunctionPiece", AfterJunctionPiece);
    ReadEnum(reader, "CompoundPieceMiddleType", CompoundPieceMiddleType);
    ReadEnum(reader, "CompoundPieceEndType", CompoundPieceEndType);
    reader.Read("CompoundPieceMinMiddleCount", CompoundPieceMinMiddleCount);
    reader.Read("CompoundPieceMaxMiddleCount", CompoundPieceMaxMiddleCount);
    ReadTypes(reader, "PrePieces", PrePieces);
    ReadTypes(reader, "PostPieces", PostPieces);
    reader.Read("probability", probability);
    return true;
}

std::string PieceTypeDefine::ToJson() const {
    QelmoJson::RecordWriter w;
    w.Field("pieceType", static_cast<int>(pieceType))
        .Field("isNormal", isNormal)
        .Field("EnvType", static_cast<int>(EnvType))
        .Field("LastEnvType", static_cast<int>(LastEnvType))
        .Field("IsSquare", IsSquare)
        .Field("IsTurnLeft", IsTurnLeft)
        .Field("IsTurnRight", IsTurnRight)
        .Field("IsJunction", IsJunction)
        .Field("IsSlope", IsSlope)
        .Field("TrackCategory", static_cast<int>(TrackCategory))
        .Field("AfterJunctionPiece", static_cast<int>(AfterJunctionPiece))
        .Field("CompoundPieceMiddleType", static_cast<int>(CompoundPieceMiddleType))
        .Field("CompoundPieceEndType", static_cast<int>(CompoundPieceEndType))
        .Field("CompoundPieceMinMiddleCount", CompoundPieceMinMiddleCount)
        .Field("CompoundPieceMaxMiddleCount", CompoundPieceMaxMiddleCount)
        .Field("PrePieces", TypesJson(PrePieces))
        .Field("PostPieces", TypesJson(PostPieces))
        .Field("probability", probability);
    return w.ToJson();
}

}  // namespace game

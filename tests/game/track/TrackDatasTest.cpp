/*
 * Feeds catalogue texts to the static tables of TrackDatas and checks what the lookups, the
 * written texts and the choice of the first environment then give. A catalogue has two layers of
 * JSON: an outer array or object whose values are texts, and a JSON object inside each of those
 * texts. Tests plant such assets as overrides in engine::Resources, call a loader and query the
 * tables. The tables are shared static state that the fixture clears around each test, so a test
 * fills them itself, from assets or with UseDefaultCatalogue.
 */
#include "game/track/TrackDatas.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using testing::TrackTest;

class TrackDatasTest : public TrackTest {};

// Each record goes in as a JSON string, not as a nested object, because the environment reader
// expects an array of texts. The serializer escapes the inner quotes, so callers can pass plain
// JSON.
std::string EnvText(std::initializer_list<std::string> inner) {
    JsonArray list;
    for (const std::string& s : inner) list.emplace_back(s);
    return QelmoJson::Serialize(JsonValue(std::move(list)));
}

TEST_F(TrackDatasTest, ReadsEnvRecordsInAssetOrderWithTheSpacingDefaults) {
    // Environment numbers follow the enum: 0 is Mine, 1 Rock, 2 Forest, 3 Snow. Two records here
    // share number 2, to show what a duplicate does.
    engine::Resources::AddText("Text/EnvData",
                               EnvText({R"({"envType":2,"allowTurn":true,"minLength":50,"maxLength":90,"postEnvSets":[0,3]})",
                                        R"({"envType":0,"MinDistanceBetweenTurns":5})",
                                        R"({"envType":2,"minLength":7})"}));
    ASSERT_TRUE(TrackDatas::LoadEnvData());
    // The duplicate is kept in the list. It is the lookup that stops at the first match, so the
    // record with minLength 7 is stored but not found.
    ASSERT_EQ(TrackDatas::envsList.size(), 3u);
    const EnvData* forest = TrackDatas::FindEnvData(EnvType::Forest);
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->minLength, 50) << "the first record of an environment wins";
    EXPECT_TRUE(forest->allowTurn);
    EXPECT_EQ(forest->postEnvSets, (std::vector<EnvType>{EnvType::Mine, EnvType::Snow}));
    // The forest record names none of the spacing keys, so these values are the defaults a record
    // starts with.
    EXPECT_EQ(forest->MinDistanceBetweenTurns, 200);
    EXPECT_EQ(forest->MaxDistanceBetweenTurns, 1000);
    EXPECT_EQ(forest->MinDistanceBetweenJunctions, 1000);
    EXPECT_EQ(TrackDatas::FindEnvData(0)->MinDistanceBetweenTurns, 5);
    // Snow is named in postEnvSets but has no record of its own. Reading accepts that, and the
    // lookup answers null.
    EXPECT_EQ(TrackDatas::FindEnvData(EnvType::Snow), nullptr);
}

TEST_F(TrackDatasTest, ReadsPieceRecordsByMemberNameWithWeightOneByDefault) {
    // Here the outer layer is an object: the key names the piece type, and the text under it holds
    // the fields. Types inside a record are written as numbers, so 12 reads as ZMineStaight and 19
    // as ZMineSlope.
    engine::Resources::AddText(
        "Text/TrackPieceTypeData",
        QelmoJson::Serialize(JsonValue(JsonObject{
            {"ZMineJunction", JsonValue(std::string(R"({"isNormal":true,"EnvType":0,"IsJunction":true,"AfterJunctionPiece":12,"PostPieces":[12,19]})"))},
            {"ZRockToSnow", JsonValue(std::string(R"({"TrackCategory":8,"EnvType":3,"LastEnvType":1,"probability":4})"))}})));
    ASSERT_TRUE(TrackDatas::LoadTrackPieceTypeData());
    const PieceTypeDefine* j = TrackDatas::FindDefineByType(PieceType::ZMineJunction);
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->IsJunction);
    EXPECT_EQ(j->AfterJunctionPiece, PieceType::ZMineStaight);
    EXPECT_EQ(j->PostPieces, (std::vector<PieceType>{PieceType::ZMineStaight, PieceType::ZMineSlope}));
    EXPECT_EQ(j->probability, 1);
    const PieceTypeDefine* t = TrackDatas::FindDefineByType(PieceType::ZRockToSnow);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsTransition());
    EXPECT_EQ(t->LastEnvType, EnvType::Rock);
    EXPECT_EQ(t->probability, 4);
    EXPECT_EQ(TrackDatas::FindDefineByType(PieceType::ZMaxx), nullptr);
}

// A broken catalogue is reported once, naming the asset and its first fault, and the built-in table takes
// its place, so that a run still lays its track.
TEST_F(TrackDatasTest, ABrokenCatalogueIsReportedAndTheBuiltInTableTakesItsPlace) {
    UseDefaultCatalogue();
    // The tables are compared through their written text, so one string comparison covers the
    // records and their order.
    const std::string builtInEnv = TrackDatas::EnvDataText();
    const std::string builtInPieces = TrackDatas::TrackPieceTypeDataText();
    // One row breaks both catalogues at once. An absent optional plants no asset, which gives a
    // different fault from an asset that is there with empty text.
    struct Case {
        const char* what;
        std::optional<std::string> env;  // none: the asset is missing
        std::string envFault;
        std::optional<std::string> pieces;
        std::string piecesFault;
    };
    const std::string good = R"({"envType":1})";
    const std::vector<Case> cases{
        {"missing", std::nullopt, "not found", std::nullopt, "not found"},
        {"empty text", "", "no JSON value can be read (line 1)", "", "no JSON value can be read (line 1)"},
        {"wrong kind", "{}", "the text is not a JSON array", "[]", "the text is not a JSON object"},
        {"empty containers", "[]", "the array holds no record", "{}", "the object holds no record"},
        {"malformed", "[\n\"{\",\n\n", "no JSON value can be read (line 4)", "{\n\"Tutorial\" 1}",
         "no JSON value can be read (line 2)"},
        {"a record of the wrong kind", QelmoJson::Serialize(JsonValue(JsonArray{good, 3, good})),
         "element 2 is not a text", "{\"Tutorial\":\"{}\",\n\"NotAType\":\"{}\"}",
         "the entry \"NotAType\" (line 2) names no piece type"},
        {"inner text that is no object", EnvText({good, "[1]", good}), "element 2 does not hold a JSON object",
         R"({"Tutorial":"{}","ZMineSlope":"nope"})", "the entry \"ZMineSlope\" (line 1) does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty content root means that an asset without an override cannot be found on disk
        // either. The directory is new for each row, and its path is part of the expected message.
        tests::TempDir emptyContent;
        engine::Resources::SetContentRoot(emptyContent.Path());
        // Overrides last until they are cleared, so a text from the row before would otherwise
        // still be found.
        engine::Resources::ClearOverrides();
        if (c.env) engine::Resources::AddText("Text/EnvData", *c.env);
        if (c.pieces) engine::Resources::AddText("Text/TrackPieceTypeData", *c.pieces);
        tests::LogCapture log;
        // The result reports on the assets, not on the tables: Load answers false although the
        // built-in records are in place and usable afterwards.
        EXPECT_FALSE(TrackDatas::Load());
        EXPECT_EQ(TrackDatas::EnvDataText(), builtInEnv);
        EXPECT_EQ(TrackDatas::TrackPieceTypeDataText(), builtInPieces);
        // One line for each catalogue. The count also shows that a fault in the first does not
        // keep the second from being read.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Track catalogue Text/EnvData under " + emptyContent.Path() +
                                                         ": " + c.envFault));
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Track catalogue Text/TrackPieceTypeData under " +
                                                         emptyContent.Path() + ": " + c.piecesFault));
    }
    // The last temporary directory has gone out of scope, so the shared content root must not go
    // on naming it.
    engine::Resources::SetContentRoot({});

    // The readers alone keep what was read before the fault and have no fallback.
    std::string why;
    // Reading stops at the fault: the first record is stored, the second is refused and the good
    // third is not reached. A size of 1 also shows that the built-in records left by the loop were
    // dropped before reading began.
    EXPECT_FALSE(TrackDatas::LoadEnvDataText(EnvText({good, "[1]", good}), &why));
    EXPECT_EQ(TrackDatas::envsList.size(), 1u);
    EXPECT_EQ(why, "element 2 does not hold a JSON object");
}

TEST_F(TrackDatasTest, WrittenCataloguesReadBackAsTheSameRecords) {
    UseDefaultCatalogue();
    const std::string env = TrackDatas::EnvDataText();
    const std::string pieces = TrackDatas::TrackPieceTypeDataText();
    // Without this the comparison could pass on the default records still in memory.
    TrackDatas::Clear();
    ASSERT_TRUE(TrackDatas::LoadEnvDataText(env));
    ASSERT_TRUE(TrackDatas::LoadTrackPieceTypeDataText(pieces));
    EXPECT_EQ(TrackDatas::EnvDataText(), env);
    EXPECT_EQ(TrackDatas::TrackPieceTypeDataText(), pieces);
    ASSERT_EQ(TrackDatas::pieceDefinesMap.size(), 57u);
    // Equal texts cannot show a value that was written and read wrongly in the same way, so a few
    // fields are also checked against known values.
    EXPECT_EQ(TrackDatas::FindDefineByType(PieceType::ZForestStaight)->probability, 12);
    EXPECT_EQ(TrackDatas::FindDefineByType(PieceType::ZSnowSquareJunction)->AfterJunctionPiece, PieceType::ZSnowStaight);
    EXPECT_EQ(TrackDatas::FindDefineByType(PieceType::ZMineToForest)->LastEnvType, EnvType::Mine);
    EXPECT_EQ(TrackDatas::FindDefineByType(PieceType::MineJetpackLanding)->TrackCategory,
              TrackPieceTypeCategory::kTrackPieceCategoryJetpackLanding);
    // The fixture points the data folder at a temporary directory, so saving leaves no file in the
    // real one.
    EXPECT_TRUE(TrackDatas::SaveEnvData());
    EXPECT_TRUE(engine::Files::Exists(engine::Files::DataFolder() + "/Resources/Text/EnvData.txt"));
}

TEST_F(TrackDatasTest, TheShippedCataloguesDescribeEveryEnvironmentAndEveryTemplateType) {
    TrackDatas::Load();
    for (EnvType e : {EnvType::Mine, EnvType::Rock, EnvType::Forest, EnvType::Snow}) {
        const EnvData* d = TrackDatas::FindEnvData(e);
        ASSERT_NE(d, nullptr) << EnvTypeName(e);
        // A successor without a record would leave the track with no rules once it changed to that
        // environment.
        for (EnvType next : d->postEnvSets) EXPECT_NE(TrackDatas::FindEnvData(next), nullptr);
    }
    // Templates and catalogue are separate tables joined by piece type, so they have to agree on
    // the environment. The weight must be positive because a type that weighs zero or less is not
    // drawn.
    for (const PieceTemplates::Row& s : PieceTemplates::Rows()) {
        const PieceTypeDefine* d = TrackDatas::FindDefineByType(s.type);
        ASSERT_NE(d, nullptr) << PieceTypeName(s.type);
        EXPECT_EQ(d->pieceType, s.type);
        EXPECT_EQ(d->EnvType, s.env) << PieceTypeName(s.type);
        EXPECT_GT(d->probability, 0) << PieceTypeName(s.type);
    }
}

TEST_F(TrackDatasTest, TheFirstEnvironmentFollowsTutorialThenFixedOrderThenRandomSet) {
    UseDefaultCatalogue();
    TrackDatas::SetEnvSetOrder({EnvType::Snow, EnvType::Mine});
    // Index 1 would point at Mine in the order just set. The result below is Snow, the first
    // entry, whatever the index says.
    TrackDatas::EnvSetIndex = 1;
    EXPECT_EQ(TrackDatas::CalcFirstEnvType(false), EnvType::Forest) << "the Tutorial record's environment";
    EXPECT_EQ(TrackDatas::CalcFirstEnvType(true), EnvType::Snow) << "the order index is not consulted";
    // A set of one makes the random pick certain. It also puts the fixed order out of use: once
    // EnvSetRandom is cleared below, the stored value is returned and not Snow.
    TrackDatas::SetRandomEnvSet({EnvType::Rock});
    EXPECT_EQ(TrackDatas::CalcFirstEnvType(true), EnvType::Rock);
    TrackDatas::EnvSetRandom = false;
    TrackDatas::firstEnvType = EnvType::Mine;
    EXPECT_EQ(TrackDatas::CalcFirstEnvType(true), EnvType::Mine) << "neither on: the stored value";
    TrackDatas::Restart();
    EXPECT_EQ(TrackDatas::EnvSetIndex, 0);
}

TEST_F(TrackDatasTest, AMissingTutorialRecordOrAnEmptyOrderIsLoggedNotFollowed) {
    // Only environments are filled in. The piece table stays as the fixture cleared it, so there
    // is no Tutorial record to find.
    TrackDatas::SetDefaultEnvData();
    tests::LogCapture log;
    TrackDatas::SetEnvSetOrder({});
    // With neither a Tutorial record nor an order to follow, the stored value is what remains, so
    // it is set to something recognisable.
    TrackDatas::firstEnvType = EnvType::Rock;
    EXPECT_EQ(TrackDatas::CalcFirstEnvType(false), EnvType::Rock);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no Tutorial record"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "order is empty"));
}

}  // namespace
}  // namespace game

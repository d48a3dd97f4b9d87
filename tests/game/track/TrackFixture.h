#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/track/PieceTemplates.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackPieceController.h"
#include "game/track/TrackPieceData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace game::testing {

/// A scene with one track, clean catalogues and registry, a seeded shared generator and a profile in a
/// temporary folder.
class TrackTest : public tests::EngineTest {
protected:
    TrackTest() {
        engine::Files::SetDataFolder(dir.Path());
        engine::Services::Reset();
        engine::Resources::ClearOverrides();
        TrackDatas::Clear();
        engine::Random::InitState(20240607);
    }
    ~TrackTest() override {
        scene.Clear();
        TrackDatas::Clear();
        engine::Resources::ClearOverrides();
        engine::Services::Reset();
    }

    /// The built-in example catalogues.
    static void UseDefaultCatalogue() {
        TrackDatas::SetDefaultEnvData();
        TrackDatas::SetDefaultTrackPieceTypeData();
    }

    /// A track; with `buildPieces`, every template's copies under it.
    Track& MakeTrack(bool buildPieces) {
        engine::SceneBatch batch(scene);
        engine::GameObject& o = scene.CreateObject("Track");
        track_ = &o.AddComponent<Track>(buildPieces);
        return *track_;
    }
    /// `copies` parked objects of a type with its real template.
    std::vector<TrackPiece*> AddPieces(PieceType type, int copies = 1) {
        std::vector<TrackPiece*> out;
        for (int i = 0; i < copies; ++i) {
            engine::GameObject& o = PieceTemplates::BuildPiece(*PieceTemplates::FindRow(type), &track_->transform());
            o.transform().SetPosition({static_cast<float>(nextX_ += 500), -10000, 0});
            out.push_back(o.GetComponent<TrackPiece>());
        }
        return out;
    }
    /// A parked piece of a type with a path through the given local locations (none: the piece makes its own).
    /// `contents` adds children before the piece wakes (and collects them).
    TrackPiece& AddPathPiece(PieceType type, const std::vector<engine::Vec3>& locations, float zSize = 40,
                             const std::function<void(engine::GameObject&)>& contents = {}) {
        engine::SceneBatch batch(scene);
        engine::GameObject& o = scene.CreateObject("Piece", &track_->transform());
        if (contents) contents(o);
        o.transform().SetPosition({static_cast<float>(nextX_ += 500), -10000, 0});
        if (!locations.empty()) {
            TrackPieceData& data = o.AddComponent<TrackPieceData>();
            for (const engine::Vec3& p : locations) {
                engine::GameObject& l = scene.CreateObject("loc", &o.transform());
                l.transform().SetLocalPosition(p);
                data.PathLocations.push_back(&l.transform());
            }
            data.CalcEstimateLength();
        }
        TrackPiece& piece = o.AddComponent<TrackPiece>();
        piece.pieceType = type;
        piece.zSize = zSize;
        return piece;
    }

    tests::TempDir dir;
    Track* track_ = nullptr;
    float nextX_ = 0;
};

}  // namespace game::testing

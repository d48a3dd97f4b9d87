#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/physics/BroadPhaseGrid.h"

namespace tests {
namespace {

using engine::Bounds;
using engine::BroadPhaseGrid;
using engine::Vec3;

std::vector<std::uint32_t> Found(const BroadPhaseGrid& grid, const Bounds& box, int maxCells = 512) {
    std::vector<std::uint32_t> ids;
    EXPECT_TRUE(grid.Query(box, maxCells, [&](std::uint32_t id) { ids.push_back(id); }));
    return ids;
}

Bounds Around(const Vec3& centre, float half = 0.5f) { return {centre - Vec3(half), centre + Vec3(half)}; }

TEST(BroadPhaseGridTest, AQueryFindsIdsByTheBoxTheyHaveNowWithinTheSameCells) {
    BroadPhaseGrid grid(10.0f);
    BroadPhaseGrid::Placement where;
    grid.Place(1, Around({2, 2, 2}), where);
    EXPECT_EQ(Found(grid, Around({2, 2, 2})), std::vector<std::uint32_t>{1});
    EXPECT_TRUE(Found(grid, Around({7, 7, 7})).empty()) << "same cell, boxes apart";

    // A move inside the same cell keeps the entries but not the old box.
    grid.Place(1, Around({7, 7, 7}), where);
    EXPECT_EQ(Found(grid, Around({7, 7, 7})), std::vector<std::uint32_t>{1});
    EXPECT_TRUE(Found(grid, Around({2, 2, 2})).empty());

    // Touching counts, as for `Bounds::Intersects`.
    EXPECT_EQ(Found(grid, Around({8, 7, 7})), std::vector<std::uint32_t>{1});

    grid.Remove(1, where);
    EXPECT_TRUE(Found(grid, Around({7, 7, 7})).empty());
}

TEST(BroadPhaseGridTest, CellsSharingABucketKeepTheirOwnIdsApartAndVisibleUntilTheLastLeaves) {
    BroadPhaseGrid grid(1.0f);
    BroadPhaseGrid::Placement first, second;
    grid.Place(1, Around({0.5f, 0.5f, 0.5f}, 0.25f), first);
    // Find another cell hashing to the same bucket: it lists id 1 too.
    glm::ivec3 other{0};
    for (int z = 1; z < (1 << 20) && other == glm::ivec3(0); ++z)
        if (grid.Cell({0, 0, z})) other = {0, 0, z};
    ASSERT_NE(other, glm::ivec3(0));
    const Vec3 there = Vec3(other) + Vec3(0.5f);
    EXPECT_TRUE(Found(grid, Around(there, 0.25f)).empty()) << "the shared bucket's other id is elsewhere";

    grid.Place(2, Around(there, 0.25f), second);
    EXPECT_EQ(Found(grid, Around(there, 0.25f)), std::vector<std::uint32_t>{2});
    grid.Remove(1, first);
    EXPECT_EQ(Found(grid, Around(there, 0.25f)), std::vector<std::uint32_t>{2}) << "the bucket still holds id 2";
    ASSERT_NE(grid.Cell(other), nullptr);
    grid.Remove(2, second);
    EXPECT_EQ(grid.Cell(other), nullptr);
    EXPECT_EQ(grid.Cell({0, 0, 0}), nullptr);
}

TEST(BroadPhaseGridTest, WideBoxesAndWideQueries) {
    BroadPhaseGrid grid(1.0f);
    BroadPhaseGrid::Placement wide, small;
    // Over kMaxCells cells: kept in the large list, found by every query it touches, by its new box after
    // a move.
    grid.Place(1, {Vec3(0.0f), Vec3(10.0f)}, wide);
    EXPECT_EQ(grid.large(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Found(grid, Around({9.5f, 9.5f, 9.5f}, 0.25f)), std::vector<std::uint32_t>{1});
    grid.Place(1, {Vec3(20.0f), Vec3(30.0f)}, wide);
    EXPECT_TRUE(Found(grid, Around({9.5f, 9.5f, 9.5f}, 0.25f)).empty());
    EXPECT_EQ(Found(grid, Around({25, 25, 25})), std::vector<std::uint32_t>{1});

    // A query over many mostly empty cells still finds a small box deep inside it.
    grid.Place(2, Around({-5.5f, -5.5f, -5.5f}, 0.25f), small);
    EXPECT_EQ(Found(grid, {Vec3(-8.0f), Vec3(-1.0f)}), std::vector<std::uint32_t>{2});
    // More cells than allowed: the caller is told to scan everything.
    EXPECT_FALSE(grid.Query({Vec3(-8.0f), Vec3(-1.0f)}, 63, [](std::uint32_t) { ADD_FAILURE(); }));
}

}  // namespace
}  // namespace tests

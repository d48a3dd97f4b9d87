#include "engine/core/ScratchVector.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using engine::ScratchVector;

// A distinct element type, so that the spare lists of other users of the class stay out of the picture.
struct Item {
    int value;
};

// A list given back is lent again empty with its room, and leases alive at once never share a list,
// however they nest.
TEST(ScratchVectorTest, ListsComeBackEmptyWithTheirRoomAndAreNeverShared) {
    const Item* first = nullptr;
    std::size_t room = 0;
    {
        ScratchVector<Item> lease;
        for (int i = 0; i < 100; ++i) lease->push_back({i});
        first = lease->data();
        room = lease->capacity();
    }
    {
        ScratchVector<Item> again;
        EXPECT_TRUE(again->empty());
        EXPECT_EQ(again->capacity(), room);
        EXPECT_EQ(again->data(), first) << "the same storage, not a new one";
        ScratchVector<Item> inner;
        EXPECT_NE(inner->data(), again->data());
        inner->push_back({7});
        (*again).push_back({1});
        EXPECT_EQ((*inner)[0].value, 7);
        EXPECT_EQ((*again)[0].value, 1);
    }
    // Both came back: two leases at once find two lists with room (the larger one first or second).
    ScratchVector<Item> a, b;
    EXPECT_TRUE(a->empty() && b->empty());
    EXPECT_GT(a->capacity() + b->capacity(), room);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

std::vector<std::string>& Made() {
    static std::vector<std::string> made;
    return made;
}

template <int N>
struct Leaf : engine::WorldService {
    Leaf() { Made().push_back("leaf" + std::to_string(N)); }
    ~Leaf() override { Made().push_back("~leaf" + std::to_string(N)); }
    int value = N;
};

// Asks for services no world has made yet while it is being made, so the world's list of
// services grows under it.
struct Needy : engine::WorldService {
    Needy()
        : first(engine::World::Current().Service<Leaf<1>>()),
          second(engine::World::Current().Service<Leaf<2>>()) {
        Made().push_back("needy");
    }
    Leaf<1>& first;
    Leaf<2>& second;
};

TEST(WorldServiceTest, AServiceMadeWhileAnotherIsMadeIsKeptAndEachIsMadeOncePerWorld) {
    Made().clear();
    {
        engine::World world;
        Needy& needy = world.Service<Needy>();
        EXPECT_EQ(&world.Service<Needy>(), &needy);
        EXPECT_EQ(&world.Service<Leaf<1>>(), &needy.first);
        EXPECT_EQ(world.Service<Leaf<2>>().value, 2);
        EXPECT_EQ(Made(), (std::vector<std::string>{"leaf1", "leaf2", "needy"}));
    }
    EXPECT_EQ(Made().size(), 5u);
    Made().clear();
    {
        // Another world makes its own.
        engine::World world;
        EXPECT_EQ(world.Service<Leaf<2>>().value, 2);
        EXPECT_EQ(Made(), (std::vector<std::string>{"leaf2"}));
    }
}

}  // namespace

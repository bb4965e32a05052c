/*
 * Checks that layers are found by name and by id alike, that values count outwards from the
 * default layer, and that unknown layers fall back to it.
 */
#include "platform/render/SortingLayers.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

namespace Layers = Engine::SortingLayers;
using SortingLayersTest = Testing::EngineTest;

TEST_F(SortingLayersTest, LayersGetValuesAroundDefaultInTheirOrder) {
    // Default sits between the two lists at 0, so Items, Fly and UI count up from 1.
    Layers::Define({"Background"}, {"Items", "Fly", "UI"});
    EXPECT_EQ(Layers::ValueOf("Background"), -1);
    EXPECT_EQ(Layers::ValueOf("Default"), 0);
    EXPECT_EQ(Layers::ValueOf("Fly"), 2);
    EXPECT_EQ(Layers::NameOf(Layers::IdOf("UI")), "UI");
    EXPECT_EQ(Layers::ValueOf(Layers::IdOf("UI")), 3);
}

TEST_F(SortingLayersTest, AnUnknownLayerIsLoggedOnceAndCountsAsDefault) {
    EXPECT_EQ(Layers::IdOf("Nowhere"), Layers::kDefaultId);
    EXPECT_EQ(Layers::ValueOf("Nowhere"), 0);
    // Both lookups above missed, yet only the first may log.
    EXPECT_EQ(ErrorsLogged("\"Nowhere\""), 1u);
    EXPECT_EQ(Layers::ValueOf(99), 0);
    EXPECT_EQ(Layers::NameOf(99), "");
}

}  // namespace

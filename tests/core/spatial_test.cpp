/*
 * Checks the geometry of 3D layouts: how a grid chooses its divisions and places its cells, and
 * how a mesh is fitted into a UI rectangle. The grid cases need no engine, since a layout just
 * returns one matrix per object. The mesh cases build a small scene and compare world sizes and
 * screen positions.
 */
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "core/spatial/grid_layout_3d.h"
#include "core/spatial/ui_3d_fit.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

// Takes a vec3 or a vec4, whose w is dropped, and prints the value itself because gmock cannot
// print glm types readably.
MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(glm::vec3(arg), glm::vec3(x, y, z)) < 1e-4f;
}

// Axes without a set division start again from one, so {5, 5, 5} shrinks to {2, 2, 2} for 8
// objects. Ten need {3, 2, 2}, as 2 * 2 * 2 holds 8, and 19 need a third layer, as 3 * 3 * 2 holds
// 18.
TEST(GridLayouts, FreeAxesGrowJustEnough) {
    struct Case {
        GridLayout3D layout;
        int objects;
        glm::ivec3 divisions;
    };
    // Each layout is copied out of the constant list because GetLayoutOrder writes the chosen
    // divisions into it.
    for (auto [layout, objects, divisions] : {
             Case{{}, 1, {1, 1, 1}},
             Case{{5, 5, 5}, 8, {2, 2, 2}},
             Case{{}, 10, {3, 2, 2}},
             Case{{}, 19, {3, 3, 3}},
             Case{{}, 125, {5, 5, 5}},
             Case{GridLayout3D().SetNXDivision(3), 10, {3, 2, 2}},
             Case{GridLayout3D().SetNYDivision(1).SetNZDivision(2), 7, {4, 1, 2}},
         }) {
        EXPECT_THAT(layout.GetLayoutOrder(objects), testing::SizeIs(objects));
        EXPECT_EQ(layout.divisions, divisions) << objects;
    }
}

TEST(GridLayouts, ImpossibleCountsAreRefused) {
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(text));
    };
    EXPECT_THAT([] { GridLayout3D().GetLayoutOrder(0); }, failsWith("nObject (0) must be greater than 0"));
    EXPECT_THAT([] { GridLayout3D().SetDivisions(glm::ivec3(2)).GetLayoutOrder(9); },
                failsWith("Too many objects (9) for capacity (8)."));
    EXPECT_THAT([] { GridLayout3D().SetNYDivision(0).GetLayoutOrder(1); }, failsWith("capacity (0)"));
}

TEST(GridLayouts, CellsFillDepthFirstAroundTheOriginOrInsideTheUnitCube) {
    GridLayout3D layout;
    auto cells = layout.SetDivisions({3, 2, 2}).GetLayoutOrder(12);
    // Column 3 is the cell's centre. Cells are 1.1 apart, and z advances fastest, then y, then x,
    // so cell 6 of {3, 2, 2} is x 1, y 1, z 0.
    EXPECT_THAT(cells[0][3], IsAbout(-1.1, -0.55, -0.55));
    EXPECT_THAT(cells[1][3], IsAbout(-1.1, -0.55, 0.55));
    EXPECT_THAT(cells[6][3], IsAbout(0, 0.55, -0.55));

    layout.SetDivisions({2, 1, 1}).SetSpacingPercent(glm::vec3(0.1f));
    layout.SetPadding({.paddingTop = 0.2f, .paddingBack = 0.4f});
    cells = layout.GetLayoutOrder(2);
    // Multiplying a cell's corner shows where its box ends: the back padding lifts z from -0.5 to
    // -0.1, and the top padding below lowers y from 0.5 to 0.3.
    EXPECT_THAT(cells[0] * glm::vec4(-0.5f, -0.5f, -0.5f, 1), IsAbout(-0.5, -0.5, -0.1));
    EXPECT_THAT(cells[1] * glm::vec4(0.5f, 0.5f, 0.5f, 1), IsAbout(0.5, 0.3, 0.5));
    // Two cells and a gap of a tenth of a cell share the unit width, so a cell is 1 / 2.1 wide.
    EXPECT_FLOAT_EQ(cells[0][0].x, 1 / 2.1f);
}

using MeshFit = EngineTest;

// With the aspect kept, the smaller side of the room sets all three axes; without it, x and y fill
// the room and depth stays 1. A room without height leaves the mesh unscaled and where it was.
TEST_F(MeshFit, AMeshIsScaledOnceAndMovedToItsContainer) {
    struct Case {
        bool preserveAspect;
        Vec2 room;
        glm::vec3 size;
    };
    for (const auto& [preserveAspect, room, size] : {
             Case{true, {200, 100}, {100, 100, 100}},
             Case{true, {50, 100}, {50, 50, 50}},
             Case{false, {200, 100}, {200, 100, 1}},
             Case{true, {200, 0}, {1, 1, 1}},
         }) {
        auto& root = Scenes::Create("Root");
        auto& mesh = root.AddChild("Mesh").Add<MeshBounds>();
        auto& fit =
            root.AddChild("Frame", RectTransform::Centered({30, 40}, room)).Add<UI3DFit>(preserveAspect);
        fit.SetTarget(mesh);
        fit.Resize();
        EXPECT_THAT(mesh.WorldSize(), IsAbout(size.x, size.y, size.z));
        EXPECT_EQ(mesh.Object().ScreenPosition() == fit.Object().ScreenPosition(), room.y > 0);
    }
}

}  // namespace
}  // namespace glimmora

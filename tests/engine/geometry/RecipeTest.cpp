/*
 * Builds models from recipes in JSON and checks the geometry that comes out. The fixture writes
 * materials, a palette and two reusable recipes into a temporary folder, and Build resolves a
 * recipe against it. ForEachTriangle walks all pieces of a model, and Volume and Triangles reduce
 * that walk to one number which can be compared with a formula.
 */
#include "drive/TemporaryFolder.h"
#include "engine/core/ColorBytes.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Material.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

template <class Visit>
void ForEachTriangle(const Model& model, Visit visit) {
    for (const Model::Piece& piece : model.pieces) {
        const auto& [vertices, indices] = std::tie(piece.mesh->vertices, piece.mesh->indices);
        // Three indices in a row make one triangle, and their order decides which way it faces.
        for (size_t at = 0; at < indices.size(); at += 3)
            visit(vertices[indices[at]], vertices[indices[at + 1]], vertices[indices[at + 2]]);
    }
}

/// Right only for a closed surface whose faces all look outwards.
float Volume(const Model& model) {
    const Vec3 apex{3, 5, 7};  // away from the shapes, so that a missing face counts
    float volume = 0;
    ForEachTriangle(model, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        // Each triangle spans a tetrahedron with the apex, whose signed volume is a sixth of this
        // triple product. Over a closed surface the parts outside the shape cancel out; a face
        // turned inwards counts with the wrong sign.
        volume += Dot(a.position - apex, Cross(b.position - apex, c.position - apex)) / 6;
    });
    return volume;
}

int Triangles(const Model& model) {
    int count = 0;
    ForEachTriangle(model, [&](auto&...) { ++count; });
    return count;
}

struct Recipes : testing::Test {
    Recipes() {
        folder.Write("materials/plain.json", "{}");
        folder.Write("materials/shiny.json", R"({"gloss": 1})");
        folder.Write("config/palette.json", R"({"red": "#ff0000", "blue": "#0000ff"})");
        // The default height of 1 applies unless an inclusion passes its own.
        folder.Write("post.json",
                     R"({"params": {"height": 1}, "parts": [{"box": [1, "$height", 1], "color": "red"}]})");
        // This recipe includes itself, which has to end in an error instead of endless recursion.
        folder.Write("loop.json", R"({"parts": ["loop"]})");
    }
    Model Build(std::string_view recipe) { return *resources.Resolve<Model>(Json::Parse(recipe, "recipe")); }

    TemporaryFolder folder;
    // Declared after the folder because it is constructed from the folder's path, and destroyed
    // before it for the same reason.
    Resources resources{folder.Path()};
};

TEST_F(Recipes, EveryShapeIsClosedAndFacesOutwards) {
    // The expected volumes follow from the textbook formulas: the box tapered to 0 is a pyramid, 2
    // * 2 * 3 / 3 = 4, and the extruded U has an area of 3 * 3 - 1 * 2 = 7, which times depth 2
    // gives 14. The symmetric hull is mirrored in x to a block of 2 by 1 by 1, and its inner point
    // adds nothing. In the last row the mirror image doubles the box and the scale doubles it
    // again; its negative sign would turn the faces inside out if their order were not reversed.
    const std::pair<const char*, float> shapes[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.2})", 7.563f},
        {R"({"box": [2, 3, 2], "taper": 0})", 4},
        {R"({"sphere": [1, 2, 1], "sides": 64, "smooth": true})", 8 * pi / 3},
        {R"({"cylinder": [1, 2], "sides": 64, "axis": "x"})", 2 * pi},
        {R"({"cylinder": [1, 2], "sides": 64, "arc": [30, 120]})", pi / 2},
        {R"({"cone": [1, 3], "sides": 64, "axis": "z"})", pi},
        {R"({"torus": [2, 0.5], "sides": 64, "rings": 64})", pi * pi},
        {R"({"lathe": [[0, 1], [1, 1], [1, 0], [0, 0]], "sides": 64})", pi},
        {R"({"lathe": [[1, 0], [1, 1], [2, 1], [2, 0]], "closed": true, "sides": 64, "arc": [0, 180]})", 1.5f * pi},
        {R"({"extrude": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], "depth": 2, "axis": "x"})",
         14},
        {R"({"hull": [[1, 0, 0], [1, 1, 0], [1, 0, 1], [1, 1, 1], [0.5, 0.5, 0.5]], "symmetric": true})", 2},
        {R"({"tube": [[0, 0, 0], [0, 4, 0], [4, 4, 0]], "radius": 0.5, "sides": 64})", 2 * pi},
        {R"({"loft": [[2, 0, 1, 1], [0, 1, 1, 1]], "profile": [[1, -1], [1, 1]], "axis": "y"})", 2},
        {R"({"box": 1, "at": [2, 0, 0], "mirror": "x", "repeat": {"count": 3, "step": [0, 2, 0]}})", 6},
        {R"({"parts": [{"box": 1, "mirror": "y", "at": [0, 1, 0]}], "scale": [-2, 1, 1]})", 4},
    };
    for (const auto& [recipe, volume] : shapes) {
        SCOPED_TRACE(recipe);
        const Model model = Build(recipe);
        // The tolerance of 1% leaves room for round shapes, which with 64 sides are a little
        // smaller than the true ones.
        EXPECT_NEAR(Volume(model), volume, volume * 0.01f);
        ForEachTriangle(model, [](const Vertex& a, const Vertex& b, const Vertex& c) {
            // The order of the corners and the stored normal must agree, as a volume alone says
            // nothing about normals.
            ASSERT_GT(Dot(Cross(b.position - a.position, c.position - a.position), a.normal), 0);
            ASSERT_NEAR(Length(a.normal), 1, 1e-3);
        });
    }
}

TEST_F(Recipes, SmoothShadingRoundsTheSideOfACylinderAndKeepsItsRim) {
    const Model model = Build(R"({"cylinder": [1, 2], "sides": 8, "smooth": true})");
    for (const Vertex& vertex : model.pieces.at(0).mesh->vertices) {
        // With radius 1 and height 2 the expected normals can be read from the position: a cap at
        // y 1 or -1 looks along y, and the side looks away from the axis.
        const Vec3 expected =
            std::abs(vertex.normal.y) > 0.5f ? upAxis * vertex.position.y : Horizontal(vertex.position);
        EXPECT_LT(Distance(vertex.normal, expected), 1e-3);
    }
}

TEST_F(Recipes, CopiesArePlacedInTheirGroup) {
    const Model model = Build(R"({"at": [10, 0, 0], "parts": [
        {"box": 1, "at": [0, 0, 3], "repeat": {"count": 2, "turn": [0, 90, 0], "step": [0, 5, 0]}}]})");
    // The second copy is turned about the origin of the group, not its own centre: (0, 0, 3) goes
    // to (3, 5, 0). Shifted by 10, the centres are (10, 0, 3) and (13, 5, 0), and half a box is
    // added on each side.
    EXPECT_LT(Distance(model.bounds.min, {9.5f, -0.5f, -0.5f}), 1e-4);
    EXPECT_LT(Distance(model.bounds.max, {13.5f, 5.5f, 3.5f}), 1e-4);
}

TEST_F(Recipes, AnInclusionTakesParametersColoursAndMaterialWithoutLeakingThem) {
    const Model model = Build(R"({"parts": [
        {"include": "post", "params": {"height": 4}, "swap": {"red": "blue"}, "material": "materials/shiny"},
        "post", "post"]})");
    // The two plain posts share a material and end up in one piece; the shiny one needs its own.
    ASSERT_EQ(model.pieces.size(), 2u);
    const auto &changed = model.pieces[0], &asIs = model.pieces[1];
    EXPECT_EQ(changed.material->gloss, 1);
    EXPECT_EQ(changed.mesh->bounds.Size().y, 4);
    EXPECT_EQ(changed.mesh->vertices[0].color, ToBytes({0, 0, 1}));
    // The second piece comes after the changed inclusion, so a height, colour or material left
    // over from it would show here.
    EXPECT_EQ(asIs.mesh->bounds.Size().y, 1);
    EXPECT_EQ(asIs.mesh->vertices[0].color, ToBytes({1, 0, 0}));
}

TEST_F(Recipes, LessDetailDropsSidesAndFineParts) {
    const Model model = Build(R"({"detail": 0.5, "parts": [{"cone": 1, "sides": 16}, {"box": 1, "fine": true}]})");
    // Half the detail leaves 8 of the 16 sides: 8 triangles for the flank and 8 for the base. The
    // fine box would add more.
    EXPECT_EQ(Triangles(model), 16);
}

TEST_F(Recipes, AMistakeNamesItsPlace) {
    // The number after "recipe:" is the line of the fault. The four hull points lie in one plane
    // and enclose nothing, and a tube needs more than one point.
    const std::pair<const char*, const char*> mistakes[] = {
        {"{\"parts\": [\n{\"bocks\": 1}]}", "recipe:2"},
        {"{\"box\": 1,\n\n\"bevvel\": 1}", "recipe:3"},
        {"{\"parts\": [\n{\"box\": \"$width\"}]}", "recipe:2"},
        {"{\"parts\": [\n{\"tube\": [[0, 0, 0]]}]}", "recipe:2"},
        {"{\"parts\": [\n{\"hull\": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0]]}]}", "recipe:2"},
        {"{\"parts\": [\n\"missing\"]}", "recipe:2"},
        {"{\"include\": \"loop\"}", "include itself"},
    };
    for (const auto& [recipe, expected] : mistakes) {
        try {
            Build(recipe);
            ADD_FAILURE() << recipe;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace brakvel

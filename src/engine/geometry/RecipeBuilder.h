#pragma once

#include <string_view>

#include "engine/geometry/MeshBuilder.h"
#include "engine/scene/Fields.h"

/// Makes a shape known to recipes. Its type has a `Describe`, which lists a field called like the shape, and a
/// `void Build(RecipeBuilder&) const`. The part's placement, colour, mirror and repeats are taken care of.
#define BRAKVEL_SHAPE(name, Type)                         \
    [[maybe_unused]] static const bool registered##Type = \
        ::brakvel::RecipeBuilder::RegisterShape(name, &::brakvel::RecipeBuilder::BuildShape<Type>)

namespace brakvel {

/// Follows a model's recipe; docs/models.md gives the language.
class RecipeBuilder {
public:
    using Shape = void (*)(const Json& settings, RecipeBuilder& recipe);

    explicit RecipeBuilder(Resources& resources);

    /// Adds a shape, a group or an inclusion, within the mesh's present brush.
    void Add(const Json& part);
    /// How many sides or steps to use in place of `count` at the present level of detail.
    int Detailed(int count, int least = 3) const;
    /// Stops the load, naming the part that is being built.
    [[noreturn]] void Fail(std::string_view problem) const;

    static bool RegisterShape(std::string_view name, Shape shape);
    template <class T>
    static void BuildShape(const Json& settings, RecipeBuilder& recipe) {
        ReadAs<T>(settings, recipe.resources).Build(recipe);
    }

    Resources& resources;
    MeshBuilder mesh;

private:
    struct Common;
    /// What a part hands down to those within it, besides the brush.
    struct Context {
        Json params = Json::Record();
        Json swaps = Json::Record();
        Json part;
        float detail = 1;
        int depth = 0;
    };

    void Descend(const Json& part);
    /// The keys that any part may have, and the rest, both with their parameters filled in.
    std::pair<Json, Json> Split(const Json& part) const;
    Json Substituted(const Json& value) const;
    void TakeStyle(const Common& common);
    void AddCopies(const Common& common, const Json& settings);
    void AddContent(const Json& settings);
    void Include(const Json& settings);

    Context context;
};

}  // namespace brakvel

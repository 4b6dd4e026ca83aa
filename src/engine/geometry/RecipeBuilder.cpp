/*
 * Walks a recipe, a tree of Json parts, and gathers its geometry in one mesh. `Add` handles one
 * part: it takes over the part's parameters and style, then adds the content once per mirror side
 * and repeat. That content is an inclusion, a group or a registered shape, and the first two lead
 * back to `Add`. What a part hands down is held in `context` and the mesh's brush; `Add` restores
 * the context at its end, so that siblings start alike.
 */
#include "engine/geometry/RecipeBuilder.h"

#include <map>
#include <optional>

#include "engine/render/Material.h"

namespace brakvel {
namespace {

constexpr int deepestNesting = 32;
constexpr float defaultSmoothAngle = 62;  ///< rounds a six-sided pipe and leaves a right angle sharp

// Shapes register from static initialisers, whose order across source files is not fixed. A local
// static is built on the first call, whichever file makes it.
auto& Shapes() {
    static std::map<std::string, RecipeBuilder::Shape, std::less<>> shapes;
    return shapes;
}

/// Each copy is turned about the part's origin and moved on from the one before.
struct Repeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};
    std::optional<Axis> around;  ///< in place of `turn`: evenly round that axis

    void Describe(Fields& fields) {
        FIELD_IN(count, 1, 10000).Required();
        FIELD(step);
        FIELD(turn);
        FIELD(around);
    }

    Pose PoseOf(int copy) const {
        Vec3 angles = turn;
        // Only the component of that axis is replaced; the others still come from `turn`. A count
        // of 6 gives 60 degrees, so the last copy stands at 300 and does not fall on copy 0.
        if (around) angles[static_cast<int>(*around)] = 360.f / static_cast<float>(count);
        return {step * static_cast<float>(copy), Euler(angles * static_cast<float>(copy))};
    }
};

}  // namespace

/// The keys that any part may have.
struct RecipeBuilder::Common {
    Vec3 at{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    std::optional<Axis> mirror;
    Repeat repeat;
    std::optional<Color> color;
    Asset<Material> material;
    Json smooth;
    std::optional<float> shade;
    std::optional<Vec2> uv;
    float detail = 1;
    bool fine = false;

    // `Split` sorts keys by this list, so it has to match the fields in `Describe`: a key missing
    // here would go to the shape's settings instead.
    static constexpr std::array keys{"at",       "rotation", "scale", "mirror", "repeat", "color",
                                     "material", "smooth",   "shade", "uv",     "detail", "fine"};

    void Describe(Fields& fields) {
        FIELD(at);
        FIELD(rotation);
        FIELD(scale);
        FIELD(mirror);
        FIELD(repeat);
        FIELD(color);
        FIELD(material);
        FIELD(smooth);
        FIELD(shade);
        FIELD(uv);
        FIELD_IN(detail, 0.1, 4);
        FIELD(fine);
    }
};

RecipeBuilder::RecipeBuilder(Resources& resources) : resources(resources) {
    mesh.brush.material = resources.Load<Material>("materials/plain");
}

bool RecipeBuilder::RegisterShape(std::string_view name, Shape shape) { return Shapes().emplace(name, shape).second; }

int RecipeBuilder::Detailed(int count, int least) const {
    // The count is scaled, but not below `least` unless fewer were asked for. With a detail of
    // 0.25 and a least of 5, 12 sides become 5 and not 3, while 4 sides stay 4.
    return std::max(std::min(count, least), RoundToInt(static_cast<float>(count) * context.detail));
}

void RecipeBuilder::Fail(std::string_view problem) const { context.part.Fail(problem); }

void RecipeBuilder::Add(const Json& part) {
    if (part.IsNull()) return;
    if (part.IsString()) return Add(Json::Record({{"include", part}}));
    // Inclusions pass through here as well, so a recipe that includes itself is stopped by this.
    // Depth starts at 0, which allows 32 levels.
    if (context.depth >= deepestNesting) part.Fail("the parts nest too deeply: does the recipe include itself?");

    const Context outer = context;
    const MeshBuilder::Scope scope(mesh);
    // This has to precede `Split`, which fills in values from the parameters and swaps that are
    // set here.
    Descend(part);
    const auto [commonData, settings] = Split(part);
    const auto common = ReadAs<Common>(commonData, resources);
    TakeStyle(common);
    // The detail already has the part's own factor in it: a fine part with detail 2 inside a group
    // at 0.5 comes to 1 and is kept.
    if (!common.fine || context.detail >= 1) AddCopies(common, settings);
    context = outer;
}

void RecipeBuilder::Descend(const Json& part) {
    context.part = part;
    ++context.depth;
    // The values are filled in from the outer parameters, since the new ones are not in place yet.
    // With an inclusion, `params` are meant for the included recipe and do not touch this context.
    if (const Json* params = part.Find("params"); params && !part.Find("include"))
        context.params = context.params.OverlaidWith(Substituted(*params));
    // The order is the reverse of that for parameters: the inherited swaps are laid over the
    // part's own, so an outer part has the last word.
    if (const Json* swaps = part.Find("swap")) context.swaps = Substituted(*swaps).OverlaidWith(context.swaps);
}

std::pair<Json, Json> RecipeBuilder::Split(const Json& part) const {
    // Both start as copies of the part, so that they keep its place in the file.
    Json common = part, settings = part;
    for (const auto& [key, value] : part.Members()) {
        const bool isCommon = std::ranges::find(Common::keys, key) != Common::keys.end();
        (isCommon ? settings : common).Remove(key);
        // Nested parts stay as written. Each is filled in by its own `Add`, after its own
        // parameters have been taken in.
        if (key != "parts") (isCommon ? common : settings).Set(key, Substituted(value));
    }
    settings.Remove("swap");
    // An inclusion keeps its `params`, by now filled in with the caller's values, for `Include` to
    // pass on.
    if (!part.Find("include")) settings.Remove("params");
    return {common, settings};
}

Json RecipeBuilder::Substituted(const Json& value) const {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        const bool negated = text.starts_with("-$");
        if (negated || text.starts_with('$')) {
            // The parameter's value goes in whole, so "$size" may stand for a list or a record.
            // "-$w" needs a number: with w at 0.5 it gives -0.5.
            const Json* param = context.params.Find(text.substr(negated ? 2 : 1));
            if (!param) value.Fail("unknown parameter \"" + text + "\"");
            return negated ? Json(-param->AsDouble()) : *param;
        }
        const Json* swapped = context.swaps.Find(text);
        return swapped ? *swapped : value;
    }
    if (value.IsRecord()) {
        Json record = value;
        for (const auto& [key, member] : value.Members()) record.Set(key, Substituted(member));
        return record;
    }
    if (!value.IsList()) return value;
    Json list = value;
    for (size_t index = 0; index < value.Items().size(); ++index) list.SetItem(index, Substituted(value[index]));
    return list;
}

void RecipeBuilder::TakeStyle(const Common& common) {
    MeshBuilder::Brush& brush = mesh.brush;
    brush.color = common.color.value_or(brush.color);
    brush.shade = common.shade.value_or(brush.shade);
    if (common.uv) brush.uv = common.uv;
    if (common.material) brush.material = common.material;
    // True gives the default angle, false gives 0, a number is the angle itself, and a missing key
    // leaves the inherited one.
    if (common.smooth.IsBool()) brush.smoothAngle = common.smooth.AsBool() ? defaultSmoothAngle : 0;
    if (!common.smooth.IsBool() && !common.smooth.IsNull()) brush.smoothAngle = common.smooth.AsFloat();
    // Factors multiply down the tree: 0.5 on a group and 0.5 on a part within it make 0.25.
    context.detail *= common.detail;
}

void RecipeBuilder::AddCopies(const Common& common, const Json& settings) {
    for (int side = 0; side < (common.mirror ? 2 : 1); ++side) {
        Pose reflection;
        if (side == 1) reflection.scale[static_cast<int>(*common.mirror)] = -1;
        for (int copy = 0; copy < common.repeat.count; ++copy) {
            const MeshBuilder::Scope scope(mesh);
            // The moves go from the outermost to the innermost, so the mirror reflects the whole
            // row of copies and not each copy in its place. A mirror with a repeat of 3 adds the
            // content six times.
            mesh.Move(reflection);
            mesh.Move(common.repeat.PoseOf(copy));
            mesh.Move({common.at, common.rotation, common.scale});
            AddContent(settings);
        }
    }
}

void RecipeBuilder::AddContent(const Json& settings) {
    if (settings.Find("include")) return Include(settings);
    if (const Json* parts = settings.Find("parts")) {
        settings.AllowOnly({"parts"});
        if (parts->IsList())
            for (const Json& part : parts->Items()) Add(part);
        else
            for (const auto& [name, part] : parts->Members()) Add(part);
        return;
    }
    // The first key that names a shape decides, and the shape is given all the settings, not just
    // that key's value.
    for (const auto& [key, value] : settings.Members())
        if (const auto shape = Shapes().find(key); shape != Shapes().end()) return shape->second(settings, *this);

    std::string known = "parts, include";
    for (const auto& [name, shape] : Shapes()) known += ", " + name;
    Fail("a part needs one of: " + known);
}

void RecipeBuilder::Include(const Json& settings) {
    settings.AllowOnly({"include", "params"});
    const Json& path = settings["include"];
    Json recipe = path.IsString() ? resources.Extended(Json::Record({{"extends", path}})) : resources.Extended(path);
    // The recipe's own `params` act as defaults beneath those of the caller. They also hide
    // parameters of the same name from the surrounding parts, so a value gets past a default only
    // when it is passed here.
    if (const Json* params = settings.Find("params")) recipe = recipe.OverlaidWith(Json::Record({{"params", *params}}));
    Add(recipe);
}

Asset<Model> Model::Load(const Json& recipe, Resources& resources) {
    RecipeBuilder builder(resources);
    builder.Add(recipe);
    return std::make_shared<Model>(builder.mesh.Finish());
}

}  // namespace brakvel

/*
 * Reads JSON content by path, lays it over whatever it `extends`, and shares the assets made from
 * it. `Read` parses a file on first use, picks out a member by '#', and passes the result to
 * `Extended`, which calls `Read` again for the bases. `Cached` keeps one asset per path and type
 * and calls the maker on a miss. `DropUnused` removes assets alone; parsed files stay in the
 * cache.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <typeindex>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

// Without a '#', `find` gives npos and the whole path is kept; "materials/town#asphalt" gives
// "materials/town".
std::string_view FileOf(std::string_view path) { return path.substr(0, path.find('#')); }

/// No length, count or price comes near a million, and the recipes could not build what such a number asks for.
void CheckMagnitudes(const Json& value) {
    // The sign does not matter and the limit itself passes: -1e6 is accepted, -1000001 is not.
    if (value.IsNumber() && std::abs(value.AsDouble()) > 1e6) value.Fail("a number in content is at most a million");
    if (value.IsList()) std::ranges::for_each(value.Items(), CheckMagnitudes);
    if (value.IsRecord()) std::ranges::for_each(value.Members(), CheckMagnitudes, &Json::Member::second);
}

/// Marks a path as being worked on, to catch one that leads back to itself.
class Visit {
public:
    Visit(std::set<std::string>& visiting, std::string_view path) : visiting(visiting), path(path) {
        // A throw here skips the destructor, so the entry stays in the set until the outer Visit
        // that made it is unwound.
        if (!visiting.insert(this->path).second) throw ContentError(Format("{}: it refers to itself", path));
    }
    Visit(const Visit&) = delete;
    ~Visit() { visiting.erase(path); }

private:
    std::set<std::string>& visiting;
    std::string path;
};

}  // namespace

struct Resources::Cache {
    struct Entry {
        std::shared_ptr<void> asset;
        bool keepLoaded;
    };

    // Extending reads further files while a reference to one of these is in use; a map keeps its
    // elements in place when others are added.
    std::map<std::string, Json, std::less<>> files;
    std::map<std::pair<std::string, std::type_index>, Entry> assets;
    std::set<std::string> beingRead, beingMade;
    std::optional<Layers> layers;
    std::optional<Json> palette;
};

Resources::Resources(std::string folder) : folder(std::move(folder)), cache(std::make_unique<Cache>()) {}

Resources::~Resources() = default;

bool Resources::Exists(std::string_view path) const {
    const std::string_view file = FileOf(path);
    if (cache->files.contains(file)) return true;
    std::error_code ignored;
    // A path with ".." counts as missing, so names cannot climb out of the content folder. A file
    // system error also counts as missing.
    return file.find("..") == file.npos &&
           std::filesystem::is_regular_file(Format("{}/{}.json", folder, file), ignored);
}

const std::string& Resources::ExistingPath(const Json& path) const {
    if (!Exists(path.AsString())) path.Fail(Format("there is no \"{}\"", path.AsString()));
    return path.AsString();
}

Json Resources::Read(std::string_view path) {
    // The full path is marked, not just the file, so "a#x" may extend "a#y" in the same file,
    // while "a#x" extending itself throws.
    const Visit visit(cache->beingRead, path);
    const std::string_view file = FileOf(path);
    auto cached = cache->files.find(file);
    if (cached == cache->files.end()) {
        if (!Exists(file)) throw ContentError(Format("{}/{}.json: there is no such file", folder, file));
        const Json data = Json::ParseFile(Format("{}/{}.json", folder, file));
        CheckMagnitudes(data);
        cached = cache->files.emplace(file, data).first;
    }
    const size_t mark = path.rfind('#');
    if (mark == path.npos) return Extended(cached->second);
    // The last '#' splits off the member. For "a#b" the holder is the raw file, without the file's
    // own `extends`; for "a#b#c" it is `Read("a#b")`, with the bases of b worked in.
    const Json holder = mark == file.size() ? cached->second : Read(path.substr(0, mark));
    return Extended(holder[path.substr(mark + 1)]);
}

Json Resources::Extended(const Json& data) {
    const Json* bases = data.IsRecord() ? data.Find("extends") : nullptr;
    if (!bases) return data;
    Json merged = Json::Record();
    if (bases->IsList())
        for (const Json& base : bases->Items()) merged = merged.OverlaidWith(Read(ExistingPath(base)));
    else if (!bases->IsNull())
        merged = Read(ExistingPath(*bases));
    // Later bases cover earlier ones and the data itself covers them all: with ["a", "b"], b lies
    // over a. A null `extends` adds no base but is still removed.
    merged = merged.OverlaidWith(data);
    merged.Remove("extends");
    return merged;
}

std::shared_ptr<void> Resources::Cached(std::string_view path, const std::type_info& type, bool keepLoaded,
                                        const std::function<std::shared_ptr<void>()>& make) {
    const std::pair key{std::string(path), std::type_index(type)};
    if (const auto found = cache->assets.find(key); found != cache->assets.end()) return found->second.asset;
    // Marked by path alone, so a path that needs itself while being made throws, even when asked
    // for as another type.
    const Visit visit(cache->beingMade, path);
    std::shared_ptr<void> asset = make();
    // Stored only after `make` has returned, so a maker that throws leaves no entry and the next
    // request tries again.
    cache->assets[key] = {asset, keepLoaded};
    return asset;
}

void Resources::DropUnused() {
    // A use count of 1 means that the cache holds the only reference.
    const auto unused = [](const auto& item) { return !item.second.keepLoaded && item.second.asset.use_count() == 1; };
    while (std::erase_if(cache->assets, unused) > 0) continue;  // one asset may have held another
}

std::vector<std::string> Resources::FilesRead() const {
    std::vector<std::string> paths;
    for (const auto& [path, data] : cache->files) paths.push_back(path);
    return paths;
}

std::vector<std::string> Resources::LoadedPaths(const std::type_info& type) const {
    std::vector<std::string> paths;
    for (const auto& [key, entry] : cache->assets)
        if (key.second == type) paths.push_back(key.first);
    return paths;
}

Color Resources::ReadColor(const Json& value) {
    if (value.IsList())
        return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(),
                value.Items().size() > 3 ? value[3].AsFloat() : 1};
    if (!cache->palette) cache->palette = Read("config/palette");

    const std::string_view text = value.AsString();
    const std::string_view name = text.substr(0, text.find('/'));
    const Json* named = cache->palette->Find(name);
    // A palette name wins over hex. The palette's text goes straight to `FromHex`, so one entry
    // cannot refer to another by name.
    std::optional<Color> color = Color::FromHex(named ? named->AsString() : name);
    const char* end = text.data() + text.size();
    // For "red/0.5" the name is "red" and the number is parsed from just after the slash into the
    // alpha. Parsing must stop at the end of the text, so "red/0.5x" fails.
    if (!color || (name != text && std::from_chars(name.data() + name.size() + 1, end, color->a).ptr != end))
        value.Fail(Format("unknown colour \"{}\"", text));
    return *color;
}

const Layers& Resources::GetLayers() {
    if (!cache->layers) cache->layers.emplace(Read("config/project"));
    return *cache->layers;
}

}  // namespace brakvel

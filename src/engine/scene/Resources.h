#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/scene/Layers.h"

namespace brakvel {

class Resources;

/// Data shared by all who name the same path. In content: the path, or the data itself in place.
/// The type is made by its `static Asset<T> Load(const Json&, Resources&)`, or else read through its `Describe`.
/// Assets that nothing holds are dropped when the scene changes, unless the type declares `keepLoaded`.
template <class T>
using Asset = std::shared_ptr<T>;

template <class T>
Asset<T> MakeAsset(const Json& data, Resources& resources);  // in Fields.h

/// The files of the content folder. A path has no ".json"; "materials/town#asphalt" names one member of a file.
class Resources {
public:
    explicit Resources(std::string folder);
    ~Resources();

    const std::string& Folder() const { return folder; }
    bool Exists(std::string_view path) const;
    /// The data at a path, laid over whatever it `extends`.
    Json Read(std::string_view path);
    /// Lays data over the path or paths in its member `extends`.
    Json Extended(const Json& data);

    template <class T>
    Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Cached(
            path, typeid(T), requires { T::keepLoaded; }, [&] { return MakeAsset<T>(Read(path), *this); }));
    }
    /// From a path or from the data in place.
    template <class T>
    Asset<T> Resolve(const Json& pathOrData) {
        return pathOrData.IsString() ? Load<T>(ExistingPath(pathOrData)) : MakeAsset<T>(Extended(pathOrData), *this);
    }
    void DropUnused();

    /// The files read so far, and the paths of the loaded assets of one type.
    std::vector<std::string> FilesRead() const;
    std::vector<std::string> LoadedPaths(const std::type_info& type) const;

    /// From "#rrggbb", "#rrggbbaa", a name in config/palette, "name/0.5" for an alpha, or `[r, g, b, a]`.
    Color ReadColor(const Json& value);
    const Layers& GetLayers();

private:
    struct Cache;

    const std::string& ExistingPath(const Json& path) const;
    std::shared_ptr<void> Cached(std::string_view path, const std::type_info& type, bool keepLoaded,
                                 const std::function<std::shared_ptr<void>()>& make);

    std::string folder;
    std::unique_ptr<Cache> cache;
};

}  // namespace brakvel

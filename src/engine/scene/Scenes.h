#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Resources.h"

namespace brakvel {

class Template;
class World;

struct SceneLoad {
    float progress = 0;           ///< 0.9 when ready for activation, 1 when done
    bool allowActivation = true;  ///< false holds the loaded scene back
    bool isDone = false;
};

/// Opens the templates under "scenes/": a scene's children become the world's roots, in place of all that are not
/// persistent. config/project lists the scenes by build index.
class Scenes {
public:
    explicit Scenes(World& world);

    const std::string& ActiveName() const { return activeName; }
    /// -1 for a scene outside the list.
    int ActiveIndex() const;
    const std::vector<std::string>& Names() const { return names; }

    /// At once; only from outside a frame. An unknown scene or faulty content throws and leaves the present scene.
    void Open(std::string_view name);
    /// The scene changes at the end of a later frame. A further request replaces one that is under way.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    bool IsLoading() const { return pending.load != nullptr; }

    /// After the new scene's creation calls, before its start calls.
    Signal<> sceneLoaded;

private:
    friend class World;

    std::string PathOf(std::string_view name) const;
    void Advance();

    World& world;
    std::vector<std::string> names;
    std::string activeName;
    struct {
        std::string name;
        std::shared_ptr<SceneLoad> load;
        Asset<Template> scene;
    } pending;
};

}  // namespace brakvel

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace brakvel {

class Camera;
class DrawList;
class Environment;
class Object;
class World;
struct Picture;

/// A component that has something to show.
class Drawable {
public:
    virtual void Submit(DrawList& list) = 0;

protected:
    ~Drawable() = default;

private:
    friend class Stage;
    size_t placeOnStage = 0;
};

/// What a world has to draw now. Components enter it while they are live; it holds nothing of the GPU.
class Stage {
public:
    explicit Stage(World&) {}

    void Add(Drawable& drawable) {
        drawable.placeOnStage = drawables.size();
        drawables.push_back(&drawable);
    }
    void Remove(Drawable& drawable) {
        drawables.back()->placeOnStage = drawable.placeOnStage;
        drawables[drawable.placeOnStage] = drawables.back();
        drawables.pop_back();
    }
    const std::vector<Drawable*>& Drawables() const { return drawables; }

    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;          ///< the last one counts
    std::vector<std::shared_ptr<Picture>> pictures;  ///< taken, and not yet drawn

private:
    std::vector<Drawable*> drawables;
};

}  // namespace brakvel

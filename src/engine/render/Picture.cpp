/*
 * Prepares a still of an object without drawing it. The renderers below the subject fill a list of
 * their own, a view is fitted around its vertices, and both wait on the Stage with the texture,
 * which the caller gets at once. If nothing opaque is found, the texture is returned and nothing
 * is queued.
 */
#include "engine/render/Picture.h"

#include "engine/render/MeshRenderer.h"

namespace brakvel {

namespace {

constexpr float distanceInSizes = 2.5f;  ///< a long lens, which does not distort
constexpr float margin = 1.05f;

// Follows only the first bone of a skinned vertex and ignores the second one's share, so the frame
// is approximate there.
Vec3 PlaceOf(const DrawList& list, const DrawItem& item, size_t vertex) {
    const Vec4 position(item.mesh->vertices[vertex].position, 1);
    if (item.boneCount == 0) return item.matrix * position;
    return position * list.bones[item.firstBone + item.mesh->skin[vertex].bones[0]];
}

/// Around all vertices, in the axes of an eye that is turned this way.
Bounds Extent(const DrawList& list, const Quat& facing) {
    Bounds extent;
    for (const DrawItem& item : list.items)
        for (size_t vertex = 0; vertex < item.mesh->vertices.size(); ++vertex)
            extent.Include(Inverse(facing) * PlaceOf(list, item, vertex));
    return extent;
}

View Framing(const DrawList& list, const Quat& facing, const PictureSettings& settings) {
    const Bounds extent = Extent(list, facing);
    const Vec3 size = extent.Size();
    const float aspect = static_cast<float>(settings.width) / static_cast<float>(settings.height);
    // The larger of the two needs wins: for a square picture, a subject 2 wide and 1 high gives
    // 1.05 at zoom 1.
    const float halfHeight = std::max(size.y, size.x / aspect) / 2 * margin / settings.zoom;
    const float distance = Length(size) * distanceInSizes;
    // Only when zoom cuts off height does focus matter: 0 shows the bottom, 0.5 the middle, 1 the
    // top.
    const float rise = std::max(size.y / 2 * margin - halfHeight, 0.f) * (2 * settings.focus - 1);
    // The centre is in the eye's axes, so it is shifted there first and then turned into the
    // world.
    const Pose eye{facing * (extent.Center() + Vec3(0, rise, -distance)), facing};
    // The eye stands 2.5 diagonals from the centre, so the subject lies between 2 and 3 of them,
    // well inside the planes at 1.25 and 5.
    return View::Perspective(eye, Vec2(aspect, 1) * (halfHeight / distance), distance / 2, distance * 2,
                             static_cast<float>(settings.height) * 4);
}

}  // namespace

void PictureSettings::Describe(Fields& fields) {
    FIELD_IN(width, 1, 1024);
    FIELD_IN(height, 1, 1024);
    FIELD(yaw);
    FIELD_IN(pitch, -89, 89);
    FIELD_IN(zoom, 0.1, 100);
    FIELD_IN(focus, 0, 1);
}

Asset<Texture> TakePicture(Object& subject, const PictureSettings& settings) {
    auto texture = std::make_shared<Texture>(settings.width, settings.height);
    DrawList list;
    // Submits directly, not through the Stage, so an object that was never active can be pictured
    // too.
    for (MeshRenderer* renderer : subject.GetAllInTree<MeshRenderer>())
        if (renderer->IsEnabled()) renderer->Submit(list);
    // Removed before framing, so that they do not widen the extent.
    std::erase_if(list.items, [](const DrawItem& item) { return item.material->blend != Blend::opaque; });
    if (list.items.empty()) return texture;

    const Quat facing = subject.Rotation() * Euler(settings.pitch, settings.yaw + 180, 0);
    const View view = Framing(list, facing, settings);
    list.eye = view.eye;
    // Without a renderer nobody ever takes them away.
    auto& waiting = subject.GetWorld().Use<Stage>().pictures;
    std::erase_if(waiting, [](const auto& picture) { return picture->texture.expired(); });
    // The list keeps its own matrices and shares the meshes, so the subject may be gone when it is
    // drawn.
    waiting.push_back(std::make_shared<Picture>(Picture{std::move(list), view, texture}));
    return texture;
}

Asset<Texture> TakePicture(World& world, const Template& subject, const PictureSettings& settings) {
    Object& instance = world.Instantiate(subject, {.active = false});
    // Called first, so that the instance goes even if the next line throws. That line still uses
    // it, and so relies on Destroy taking effect later.
    instance.Destroy();
    return TakePicture(instance, settings);
}

}  // namespace brakvel

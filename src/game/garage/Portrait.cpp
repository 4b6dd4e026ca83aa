#include "game/garage/Portrait.h"

#include "engine/ui/Image.h"

namespace brakvel {

BRAKVEL_COMPONENT(Portrait);

void Portrait::Describe(Fields& fields) {
    REQUIRED(image);
    REQUIRED(subject);
    FIELD(view);
}

void Portrait::OnStart() {
    // A live instance, because a rider takes up its pose when it is created. It is gone before the frame is drawn.
    Object& sitter = GetWorld().Instantiate(*subject);
    image->texture = TakePicture(sitter, view);
    sitter.Destroy();
}

}  // namespace brakvel

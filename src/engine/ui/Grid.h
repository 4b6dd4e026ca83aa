#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace brakvel {

/// Lines up the children that are switched on, each at the `size` of its UiRect: in one row, or in rows of `columns`
/// (1 makes a column). The block is centred, and the object's own rectangle grows to hold it.
class Grid : public Component {
public:
    void Describe(Fields& fields) override;

    /// A cell for each child that is switched on, measured from the block's centre.
    std::vector<Rect> Cells() const;
    /// Of the block with its padding.
    Vec2 Extent() const;

    int columns = 0;  ///< 0 for one row
    Vec2 spacing{24};
    Vec2 padding{0};
};

}  // namespace brakvel

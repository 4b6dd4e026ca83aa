#pragma once

#include <vector>

namespace brakvel {

/// A function given by keys; the ends hold beyond their keys, and without keys it is 0.
/// In content: `[[0, 25], [10, 7.5]]` joins the keys by straight lines, `{"smooth": [...]}` eases between them.
struct Curve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;  ///< by rising time
    bool smooth = false;

    float Evaluate(float time) const;
};

enum class Ease { linear, inQuad, outQuad, inOutQuad, outCubic, outBack };

/// Shapes a progress of 0..1.
float Eased(Ease ease, float progress);

}  // namespace brakvel

/*
 * Counts triangles and draw calls, and adds up the counts of several passes.
 */
#pragma once

namespace brakvel {

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;

    DrawStats& operator+=(const DrawStats& other) {
        triangles += other.triangles;
        drawCalls += other.drawCalls;
        return *this;
    }
};

}  // namespace brakvel

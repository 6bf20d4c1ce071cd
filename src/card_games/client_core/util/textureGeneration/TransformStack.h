#pragma once

#include "platform/graphics/Matrix.h"

#include <vector>

namespace qrn::card_games::client_core {

// A stack of transforms over a base entry that starts as the identity and stays. It keeps its storage,
// so it stops allocating once it has reached its depth.
class TransformStack {
public:
    const platform::Matrix& transform() const { return _entries.back(); }

    void pushCopy() { _entries.push_back(transform()); }
    // Throws at the base entry.
    void popMatrix();

    // The top becomes: first this transform, then the old top.
    void preApply(const platform::Matrix& first) { _entries.back() = first.then(transform()); }
    void preTranslate(double x, double y) { preApply(platform::Matrix::translation(x, y)); }
    void preScale(double sx, double sy) { preApply(platform::Matrix::scaling(sx, sy)); }
    void preRotate(double radians) { preApply(platform::Matrix::rotation(radians)); }

    // The top becomes: first the old top, then this transform.
    void postApply(const platform::Matrix& last) { _entries.back() = transform().then(last); }
    void postTranslate(double x, double y) { postApply(platform::Matrix::translation(x, y)); }
    void postScale(double sx, double sy) { postApply(platform::Matrix::scaling(sx, sy)); }
    void postRotate(double radians) { postApply(platform::Matrix::rotation(radians)); }

private:
    std::vector<platform::Matrix> _entries{platform::Matrix{}};
};

} // namespace qrn::card_games::client_core

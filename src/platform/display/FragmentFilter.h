#pragma once

#include "platform/display/FilterContext.h"

namespace platform {

// The base of GPU filters. The object that carries a filter is rendered into a texture, as large as the
// object is on the screen plus the filter's margin, and each pass draws the result of the one before
// through a program. The objects that carry a filter own it. The result is kept until the object
// changes, so a filter's settings are fixed when it is made.
class FragmentFilter {
public:
    enum class Mode {
        REPLACE,
        BELOW, // the object is drawn over the result
    };

    virtual ~FragmentFilter() = default;

    int numPasses() const { return _numPasses; }
    // Pixels by which the result may reach beyond the object.
    double margin() const { return _margin; }
    Mode mode() const { return _mode; }

protected:
    explicit FragmentFilter(int numPasses = 1, double margin = 0, Mode mode = Mode::REPLACE)
        : _numPasses(numPasses), _margin(margin), _mode(mode) {}

    // Called before the first pass in every new GPU context.
    virtual void createPrograms(FilterContext& context) = 0;
    // Called before a pass is drawn, with its texture bound as texture0; it has to set a program.
    virtual void activate(int pass, FilterContext& context, const Texture& texture) = 0;
    virtual void deactivate(int /*pass*/, FilterContext& /*context*/, const Texture& /*texture*/) {}

private:
    friend class FilterRunner;

    int _numPasses;
    double _margin;
    Mode _mode;
    unsigned _contextGeneration = 0;
};

} // namespace platform

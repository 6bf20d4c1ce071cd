/*
 * Passes each font on to the process-wide FontLibrary, which does the work.
 */
#include "platform/graphics/Fonts.h"

#include "platform/graphics/FontLibrary.h"

namespace platform::fonts {

void registerFont(const std::string& name, std::string_view bytes) {
    FontLibrary::instance().add(name, bytes);
}

} // namespace platform::fonts

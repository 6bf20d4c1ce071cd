/*
 * Looks a name up by exact comparison from the front, so the first of two equal names wins.
 */
#include "platform/runtime/EmbeddedFiles.h"

#include "platform/runtime/Error.h"

namespace platform {

std::string_view EmbeddedFiles::content(std::string_view name) const {
    for (const EmbeddedFile& file : _files)
        if (file.name == name)
            return file.content;
    throw Error("No embedded file is named " + std::string(name));
}

} // namespace platform

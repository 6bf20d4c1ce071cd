/*
 * Draws SVG text into pictures with librsvg and Cairo, and narrows Fontconfig to the fonts of one
 * directory. The two functions share only Fontconfig's current configuration, which is global to
 * the process.
 */
#include "baker/Svg.h"

#include "baker/Owned.h"
#include "platform/graphics/CairoCanvas.h"
#include "platform/runtime/Error.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <set>

namespace baker {
namespace {

// Takes ownership of the error, which is freed as the exception leaves.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw platform::Error(error->message);
}

} // namespace

void useOnlyFontsIn(const std::string& directory) {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    // File by file, since a whole directory would need a font cache; in a set, for a fixed order.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(directory), {});
    for (const std::filesystem::path& file : files)
        if (file.extension() == ".ttf" &&
            !FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str())))
            throw platform::Error(file.string() + ": is not a font");
    // Fontconfig takes a reference of its own here, so the configuration outlives the local owner.
    FcConfigSetCurrent(config.get());
}

platform::Picture renderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        fail(error);
    platform::Picture picture(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The temporary canvas lives until the whole call has returned, which keeps its context valid
    // while librsvg draws.
    if (!rsvg_handle_render_document(handle.get(), platform::CairoCanvas(picture).context(), &viewport,
                                     &error))
        fail(error);
    return picture;
}

} // namespace baker

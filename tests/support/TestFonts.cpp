/*
 * Reads three Neuton font files from the directory fixed at compile time by TARNVALE_FONT_DIR and
 * registers each weight under a name of its own.
 */
#include "support/TestFonts.h"

#include "platform/graphics/Fonts.h"
#include "platform/storage/Files.h"

namespace support {

void registerFonts() {
    using platform::fonts::registerFont;
    registerFont("Neuton", platform::files::read(TARNVALE_FONT_DIR "/Neuton-Regular.ttf"));
    registerFont("NeutonBold", platform::files::read(TARNVALE_FONT_DIR "/Neuton-Bold.ttf"));
    registerFont("NeutonExtraBold", platform::files::read(TARNVALE_FONT_DIR "/Neuton-ExtraBold.ttf"));
}

} // namespace support

#pragma once

namespace support {

// Registers "Neuton", "NeutonBold" and "NeutonExtraBold", for tests that set text without the application.
void registerFonts();

} // namespace support

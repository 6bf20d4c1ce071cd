#pragma once

#include "platform/runtime/EmbeddedFiles.h"

namespace qrn::card_games::hearts_core {

// Defined by the build.
platform::EmbeddedFiles embeddedFiles();

// The contents of the files that are compiled into the game.
class EmbeddedAssets {
public:
    EmbeddedAssets() = delete;

    // Makes the fonts "Neuton" and "NeutonExtraBold" available to text fields.
    static void registerFonts();

    static std::string_view neutonBitmapPng() { return file("NeutonBitmap.png"); }
    static std::string_view neutonBitmapXml() { return file("NeutonBitmap.xml"); }
    static std::string_view logoPng() { return file("logo.png"); }
    static std::string_view iconPng() { return file("icon.png"); }
    static std::string_view instructionsText() { return file("instructions.html"); }
    static std::string_view infoText() { return file("info.html"); }
    static std::string_view avatarNamesJson() { return file("avatar_names.json"); }
    static std::string_view atlasNamesJson() { return file("atlas_names.json"); }
    static std::string_view fireworksPex() { return file("fireworks.pex"); }

    // The rules, the opponents and their three libraries.
    static platform::EmbeddedFiles rulesScripts();

private:
    static std::string_view file(std::string_view name) { return embeddedFiles().content(name); }
};

} // namespace qrn::card_games::hearts_core

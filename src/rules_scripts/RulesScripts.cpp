/*
 * Registers each embedded script with Plindle as an asset under the script's own name.
 */
#include "rules_scripts/RulesScripts.h"

#include "com/varden/plindle/Plindle.h"

namespace rules_scripts {

void registerRulesScripts() {
    for (const platform::EmbeddedFile& script : files())
        com::varden::plindle::Plindle::addAssetAsFile(std::string(script.name), script);
}

} // namespace rules_scripts

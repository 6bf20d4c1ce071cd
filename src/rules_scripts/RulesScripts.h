#pragma once

#include "platform/runtime/EmbeddedFiles.h"

// The Lua rules and opponents of scripts/, compiled into the client and the server alike.
namespace rules_scripts {

platform::EmbeddedFiles files();

// Hands them to the Lua bridge, after which any state can `require "engine"`.
void registerRulesScripts();

} // namespace rules_scripts

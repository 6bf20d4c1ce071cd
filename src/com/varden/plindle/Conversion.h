#pragma once

#include "platform/runtime/Value.h"

struct lua_State;

namespace platform::message_pack {
class Writer;
}

// Between Lua's values and the application's. After an Error the stack may hold leftovers.
namespace com::varden::plindle {

// A table becomes a list when its keys are whole numbers from 1 up that lie close together, and otherwise a
// map. Functions, userdata, threads and tables that contain themselves are refused.
platform::Value toValue(lua_State* lua, int index);

// The values from the index to the top of the stack.
platform::Value::List toValues(lua_State* lua, int firstIndex);

// These write what `message_pack::encode` gives for `toValue` and `toValues`, or throw what they throw,
// without building the value.
void writeValue(lua_State* lua, int index, platform::message_pack::Writer& out);
void writeValues(lua_State* lua, int firstIndex, platform::message_pack::Writer& out);

void pushValue(lua_State* lua, const platform::Value& value);

std::string toSource(const platform::Value& value);

} // namespace com::varden::plindle

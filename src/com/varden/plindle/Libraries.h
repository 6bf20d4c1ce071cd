#pragma once

#include "platform/runtime/Random.h"

#include <lua.hpp>

#include <exception>
#include <functional>
#include <map>
#include <string>

namespace com::varden::plindle {

class Console;

using ScriptFiles = std::map<std::string, std::string>;

// Pushes a Lua function that runs `Body` (a lambda without captures) on the object, which must outlive the
// state. What the body throws becomes a Lua error.
template <class Object, class Body>
void pushClosure(lua_State* lua, Object& object, Body) {
    const lua_CFunction function = [](lua_State* caller) {
        try {
            return Body()(*static_cast<Object*>(lua_touserdata(caller, lua_upvalueindex(1))), caller);
        } catch (const std::exception& error) {
            return luaL_error(caller, "%s", error.what());
        }
    };
    lua_pushlightuserdata(lua, &object);
    lua_pushcclosure(lua, function, 1);
}

// The standard libraries that the scripts use, in one state: the parts that would reach for the disk, the
// process or code from elsewhere are left out, and those that would reach for the terminal, the machine's
// clock or the C library's one generator are turned to the application. The bridge owns one a state.
class Libraries {
public:
    Libraries(const ScriptFiles& files, const Console& console, std::function<double()> randomSource);

    void open(lua_State* lua);

private:
    template <int (Libraries::*method)(lua_State*)>
    void replace(lua_State* lua, const char* library, const char* name);
    void replaceSearchers(lua_State* lua);

    int findModule(lua_State* lua);
    int print(lua_State* lua);
    int random(lua_State* lua);
    int randomSeed(lua_State* lua);
    int time(lua_State* lua);

    const ScriptFiles& _files;
    const Console& _console;
    std::function<double()> _randomSource;
    // Mixed into every seed, so that states which the scripts seed alike still differ.
    std::uint64_t _salt;
    platform::Random _generator;
    lua_CFunction _standardTime = nullptr;
};

} // namespace com::varden::plindle

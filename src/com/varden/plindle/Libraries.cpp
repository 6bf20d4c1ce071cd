/*
 * Sets up the libraries of one Lua state and puts the application's own functions in place of some
 * standard ones. `open` loads the libraries, strips them, swaps the module searchers and then
 * installs closures that lead back into the `Libraries` object. When a script calls `print`,
 * `math.random`, `math.randomseed` or `os.time`, or `require` looks for a module, such a closure
 * hands the Lua stack to a member function, which reads its arguments there and returns how many
 * results it pushed.
 */
#include "com/varden/plindle/Libraries.h"

#include "com/varden/plindle/Console.h"
#include "platform/runtime/EventLoop.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace com::varden::plindle {
namespace {

// What the scripts use, and nothing that reaches the disk, the process or the interpreter's insides: no
// `io`, `debug` or `coroutine`, and of `os` only the clocks.
constexpr std::array<luaL_Reg, 6> LIBRARIES{{
    {"_G", luaopen_base},
    {LUA_LOADLIBNAME, luaopen_package},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math},
    {LUA_OSLIBNAME, luaopen_os},
}};

// Whatever would read a file or load a chunk that the host did not give, whether text or compiled.
constexpr std::array<std::pair<const char*, const char*>, 6> REMOVED{{
    {"_G", "dofile"},
    {"_G", "loadfile"},
    {"_G", "load"},
    {"_G", "loadstring"},
    {LUA_LOADLIBNAME, "loadlib"},
    {LUA_LOADLIBNAME, "searchpath"},
}};
// `time` has to stay through the trimming even though `open` replaces it, because
// `standardFunction` fetches the original from the trimmed table.
constexpr std::array KEPT_OF_OS{"time", "clock"};

void openLibraries(lua_State* lua) {
    for (const luaL_Reg& library : LIBRARIES) {
        // The last argument also makes the library a global, which the lookups by name below rely
        // on. A copy of the table stays on the stack, hence the pop.
        luaL_requiref(lua, library.name, library.func, 1);
        lua_pop(lua, 1);
    }
    for (const auto& [library, name] : REMOVED) {
        lua_getglobal(lua, library);
        lua_pushnil(lua);
        lua_setfield(lua, -2, name);
        lua_pop(lua, 1);
    }
}

// In place, since the table is also the one that `require "os"` finds.
void keepOnlyClocks(lua_State* lua) {
    lua_getglobal(lua, LUA_OSLIBNAME);
    std::vector<std::string> names;
    // The key must remain on the stack for `lua_next`. `lua_tostring` would convert a numeric key
    // in place and upset the traversal, but the keys of `os` are strings.
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1))
        names.emplace_back(lua_tostring(lua, -2));
    for (const std::string& name : names) {
        if (std::ranges::find(KEPT_OF_OS, name) == KEPT_OF_OS.end()) {
            lua_pushnil(lua);
            lua_setfield(lua, -2, name.c_str());
        }
    }
    lua_pop(lua, 1);
}

lua_CFunction standardFunction(lua_State* lua, const char* library, const char* name) {
    lua_getglobal(lua, library);
    lua_getfield(lua, -1, name);
    const lua_CFunction function = lua_tocfunction(lua, -1);
    lua_pop(lua, 2);
    return function;
}

} // namespace

Libraries::Libraries(const ScriptFiles& files, const Console& console, std::function<double()> randomSource)
    : _files(files),
      _console(console),
      _randomSource(std::move(randomSource)),
      _salt(platform::Random::shared().bits()),
      _generator(_salt) {}

void Libraries::open(lua_State* lua) {
    openLibraries(lua);
    keepOnlyClocks(lua);
    replaceSearchers(lua);
    // Must come before `time` is replaced: afterwards the field holds our closure, and
    // `Libraries::time` would end up calling itself.
    _standardTime = standardFunction(lua, LUA_OSLIBNAME, "time");
    replace<&Libraries::print>(lua, "_G", "print");
    replace<&Libraries::random>(lua, LUA_MATHLIBNAME, "random");
    replace<&Libraries::randomSeed>(lua, LUA_MATHLIBNAME, "randomseed");
    replace<&Libraries::time>(lua, LUA_OSLIBNAME, "time");
}

template <int (Libraries::*method)(lua_State*)>
void Libraries::replace(lua_State* lua, const char* library, const char* name) {
    lua_getglobal(lua, library);
    // The method is a template argument because `pushClosure` creates the lambda anew on each
    // call, so it cannot capture anything.
    pushClosure(lua, *this, [](Libraries& self, lua_State* caller) { return (self.*method)(caller); });
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

// The new list has a single entry, so `require` asks `findModule` alone for a module that is not
// loaded yet; `package.preload` no longer counts either.
void Libraries::replaceSearchers(lua_State* lua) {
    lua_getglobal(lua, LUA_LOADLIBNAME);
    lua_newtable(lua);
    pushClosure(lua, *this, [](Libraries& self, lua_State* caller) { return self.findModule(caller); });
    lua_rawseti(lua, -2, 1);
    lua_setfield(lua, -2, "searchers");
    lua_pop(lua, 1);
}

int Libraries::findModule(lua_State* lua) {
    const std::string name = std::string(luaL_checkstring(lua, 1)) + ".lua";
    const auto file = _files.find(name);
    if (file == _files.end()) {
        // A searcher that returns a string has found nothing, and `require` adds the text to its
        // error message. A returned function is the loader.
        lua_pushfstring(lua, "\n\tno registered file '%s'", name.c_str());
        return 1;
    }
    if (luaL_loadbufferx(lua, file->second.data(), file->second.size(), ("@" + name).c_str(), "t") != LUA_OK)
        return lua_error(lua);
    return 1;
}

int Libraries::print(lua_State* lua) {
    std::string line;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
        std::size_t length = 0;
        const char* const text = luaL_tolstring(lua, index, &length);
        line.append(index > 1 ? "\t" : "").append(text, length);
        // Popped only after the append, since `text` points into the string that `luaL_tolstring`
        // pushed.
        lua_pop(lua, 1);
    }
    line += '\n';
    _console.write(STDOUT_FILENO, line.data(), line.size());
    return 0;
}

int Libraries::random(lua_State* lua) {
    const double fraction = _randomSource ? _randomSource() : _generator.fraction();
    const int count = lua_gettop(lua);
    if (count == 0) {
        lua_pushnumber(lua, fraction);
        return 1;
    }
    luaL_argcheck(lua, count <= 2, count, "wrong number of arguments");
    const double low = count == 2 ? luaL_checknumber(lua, 1) : 1;
    const double high = luaL_checknumber(lua, count);
    luaL_argcheck(lua, low <= high, count, "interval is empty");
    // With bounds 3 and 5 and a fraction of 0.5 this gives 3 + floor(0.5 * 3) = 4. A fraction
    // below 1 keeps the result from passing `high`.
    lua_pushnumber(lua, low + std::floor(fraction * (high - low + 1)));
    return 1;
}

int Libraries::randomSeed(lua_State* lua) {
    // The bits of the number are used rather than its whole part, so seeds 1 and 1.5 differ.
    // Within one state the same seed repeats the same sequence.
    _generator.seed(_salt ^ std::bit_cast<std::uint64_t>(luaL_checknumber(lua, 1)));
    return 0;
}

int Libraries::time(lua_State* lua) {
    if (!lua_isnoneornil(lua, 1))
        return _standardTime(lua);
    lua_pushnumber(lua, std::floor(platform::EventLoop::current().clock().epochSeconds()));
    return 1;
}

} // namespace com::varden::plindle

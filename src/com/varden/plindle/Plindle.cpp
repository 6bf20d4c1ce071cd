#include "com/varden/plindle/Plindle.h"

#include "com/varden/plindle/Console.h"
#include "com/varden/plindle/Conversion.h"
#include "com/varden/plindle/Libraries.h"
#include "platform/codecs/MessagePack.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

#include <lua.hpp>

#include <list>

namespace com::varden::plindle {

using platform::Error;
using platform::Value;

namespace {

// What all states share, for the life of the process.
struct Runtime {
    Console console;
    std::FILE* stream = nullptr;
    ScriptFiles files;
};

Runtime& runtime() {
    static Runtime shared;
    return shared;
}

// The message handler, which still sees the stack where the error was raised.
int errorToText(lua_State* lua) {
    const char* const message = luaL_tolstring(lua, 1, nullptr);
    luaL_traceback(lua, lua, message, 1);
    platform::trace("[lua] {}", lua_tostring(lua, -1));
    lua_pop(lua, 1);
    return 1;
}

// The one protected call. The stack holds a function and its arguments, and then the message handler and
// the results from index 2.
void callProtected(lua_State* lua) {
    lua_pushcfunction(lua, errorToText);
    lua_insert(lua, 1);
    if (lua_pcall(lua, lua_gettop(lua) - 2, LUA_MULTRET, 1) != LUA_OK)
        throw Error("Failed to run code: " + toValue(lua, -1).toText());
}

constexpr int FIRST_RESULT = 2;

// Room for what most calls of a host give, so that it is not grown bit by bit: a move of the rules gives
// half a kilobyte. Small enough that the allocator keeps blocks of that size at hand.
constexpr std::size_t USUAL_ENCODED_SIZE = 1023;

// The stack holds a function and its arguments, and is left empty.
Value run(lua_State* lua) {
    callProtected(lua);
    Value::List results = toValues(lua, FIRST_RESULT);
    lua_settop(lua, 0);
    if (results.size() > 1)
        return results;
    return results.empty() ? Value() : std::move(results.front());
}

// Takes the name of a global and the arguments.
int callGlobal(lua_State* lua) {
    lua_getglobal(lua, lua_tostring(lua, 1));
    lua_replace(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

// Takes the name of a method, the name of a global and the arguments.
int callMethod(lua_State* lua) {
    lua_getglobal(lua, lua_tostring(lua, 2));
    lua_replace(lua, 2);
    lua_getfield(lua, 2, lua_tostring(lua, 1));
    lua_replace(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

// Results as `run` gives them, encoded.
std::string runEncoded(lua_State* lua) {
    callProtected(lua);
    std::string bytes;
    bytes.reserve(USUAL_ENCODED_SIZE);
    platform::message_pack::Writer out(bytes);
    const int results = lua_gettop(lua) - 1;
    if (results == 1)
        writeValue(lua, FIRST_RESULT, out);
    else if (results == 0)
        out.write(Value());
    else
        writeValues(lua, FIRST_RESULT, out);
    lua_settop(lua, 0);
    return bytes;
}

void push(lua_State* lua, lua_CFunction caller, std::initializer_list<std::string_view> names,
          const Value::List& arguments) {
    lua_pushcfunction(lua, caller);
    for (const std::string_view name : names)
        lua_pushlstring(lua, name.data(), name.size());
    for (const Value& argument : arguments)
        pushValue(lua, argument);
}

Value runWith(lua_State* lua, lua_CFunction caller, std::initializer_list<std::string_view> names,
              const Value::List& arguments) {
    push(lua, caller, names, arguments);
    return run(lua);
}

} // namespace

struct Plindle::State {
    std::list<Function> functions;
    Libraries libraries;
    // Last, so that the state is closed before what its functions point to goes.
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua{luaL_newstate(), lua_close};
};

void Plindle::initialize() {
    if (initialized())
        throw Error("Plindle is already initialized.");
    runtime().stream = runtime().console.openStream();
}

bool Plindle::initialized() {
    return runtime().stream != nullptr;
}

void Plindle::addFile(std::string name, std::string bytes) {
    runtime().files.insert_or_assign(std::move(name), std::move(bytes));
}

void Plindle::addAssetAsFile(std::string name, const platform::EmbeddedFile& asset) {
    addFile(std::move(name), std::string(asset.content));
}

std::string Plindle::toLuaString(const Value& value) {
    return toSource(value);
}

Plindle::Plindle(Options options)
    : _state(new State{.libraries{runtime().files, runtime().console, std::move(options.random)}}) {
    if (!initialized())
        initialize();
    if (!_state->lua)
        throw Error("Unable to create a Lua state.");
    _state->libraries.open(_state->lua.get());
}

Plindle::~Plindle() = default;

Value Plindle::eval(std::string_view code) {
    lua_State* const lua = emptyStack();
    if (luaL_loadbufferx(lua, code.data(), code.size(), "=command", "t") != LUA_OK)
        throw Error("Unable to read code (possible syntax errors).");
    Value result = run(lua);
    lua_gc(lua, LUA_GCCOLLECT, 0);
    return result;
}

Value Plindle::call(std::string_view function, const Value::List& arguments) {
    return runWith(emptyStack(), callGlobal, {function}, arguments);
}

Value Plindle::call(std::string_view object, std::string_view method, const Value::List& arguments) {
    return runWith(emptyStack(), callMethod, {method, object}, arguments);
}

std::string Plindle::callEncoded(std::string_view object, std::string_view method,
                                 const Value::List& arguments) {
    lua_State* const lua = emptyStack();
    push(lua, callMethod, {method, object}, arguments);
    return runEncoded(lua);
}

void Plindle::setFunction(const std::string& name, Function function) {
    lua_State* const lua = emptyStack();
    pushClosure(lua, _state->functions.emplace_back(std::move(function)),
                [](Function& self, lua_State* caller) {
                    pushValue(caller, self(toValues(caller, 1)));
                    return 1;
                });
    lua_setglobal(lua, name.c_str());
}

void Plindle::dispose() {
    _state.reset();
}

lua_State* Plindle::emptyStack() {
    if (!_state)
        throw Error("Plindle was used after it was disposed.");
    lua_settop(_state->lua.get(), 0);
    return _state->lua.get();
}

} // namespace com::varden::plindle

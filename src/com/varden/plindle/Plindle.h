#pragma once

#include "platform/runtime/Value.h"

#include <functional>

struct lua_State;

namespace platform {
struct EmbeddedFile;
}

namespace com::varden::plindle {

// One Lua interpreter state with the standard libraries that the scripts use, and the only door into it.
// Scripts `require` each other from the files registered here, never from disk. What they print goes to the
// trace, `os.time` follows the event loop's clock, and `math.random` belongs to the state alone.
//
// Every failure is thrown as an Error and leaves the state usable. An error raised inside the state is
// traced with its Lua traceback first.
class Plindle {
public:
    using Function = std::function<platform::Value(const platform::Value::List& arguments)>;

    struct Options {
        // Replaces the source of `math.random`, uniform from 0 up to 1; `math.randomseed` then has no
        // effect. Without it the state has a generator that takes its chance from `Random::shared()`.
        std::function<double()> random;
    };

    // Starts the runtime that all states share. The first state does so by itself.
    static void initialize();
    static bool initialized();

    // `require "name"` loads the file "name.lua".
    static void addFile(std::string name, std::string bytes);
    static void addAssetAsFile(std::string name, const platform::EmbeddedFile& asset);

    // Lua source that reads back as the value.
    static std::string toLuaString(const platform::Value& value);

    explicit Plindle(Options options = {});
    Plindle(const Plindle&) = delete;
    Plindle& operator=(const Plindle&) = delete;
    ~Plindle();

    // Runs the code as one chunk, then collects all garbage. No result gives null, and several give a list.
    platform::Value eval(std::string_view code);

    // Call a global function, or a method of a global object. Results are as for `eval`, but nothing is
    // compiled and the collector keeps its own pace, so these suit a host that makes many calls.
    platform::Value call(std::string_view function, const platform::Value::List& arguments);
    platform::Value call(std::string_view object, std::string_view method,
                         const platform::Value::List& arguments);
    // The same results as MessagePack, for a host that passes them on: `message_pack::encode` of what
    // `call` returns, made without building it.
    std::string callEncoded(std::string_view object, std::string_view method,
                            const platform::Value::List& arguments);

    // Makes a global function. What it throws becomes a Lua error. It must not call into this state.
    void setFunction(const std::string& name, Function function);

    void dispose();

private:
    struct State;

    lua_State* emptyStack();

    std::unique_ptr<State> _state;
};

} // namespace com::varden::plindle

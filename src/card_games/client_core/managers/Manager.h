#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string_view>

namespace qrn::card_games::client_core {

// Ends every manager, the youngest first, and then the timers that are still running. Afterwards the
// application can be started anew.
void tearDownManagers();

// What all managers have in common whatever their class.
class ManagerBase : public platform::EventDispatcher {
protected:
    // What the pattern's two error messages end in.
    static constexpr std::string_view FULL_STOP = ".";

    [[noreturn]] static void refuse(std::string_view name, std::string_view reason, std::string_view ending);
    static void onTearDown(void (*release)());
};

// The base of a singleton that start-up creates and that lives until the application ends:
//
//   class SoundManager : public Manager<SoundManager> {
//   public:
//       static constexpr std::string_view NAME = "SoundManager";
//       explicit SoundManager(SingletonBlocker);
template <class Self>
class Manager : public ManagerBase {
public:
    // Only `initialize` can make one of these, so only it can call the constructor.
    class SingletonBlocker {
        friend Manager;
        explicit SingletonBlocker() = default;
    };

    // The arguments go to the constructor, after the blocker.
    template <class... Arguments>
    static Self& initialize(Arguments&&... arguments) {
        if (_instance)
            refuse(Self::NAME, "already initialized", Self::FULL_STOP);
        _instance = std::make_shared<Self>(SingletonBlocker(), std::forward<Arguments>(arguments)...);
        onTearDown([] {
            _instance->dispose();
            _instance.reset();
        });
        return *_instance;
    }

    static Self& instance() {
        if (!_instance)
            refuse(Self::NAME, "must be initialized before use", Self::FULL_STOP);
        return *_instance;
    }

    static bool isInitialized() { return _instance != nullptr; }

private:
    static inline std::shared_ptr<Self> _instance;
};

} // namespace qrn::card_games::client_core

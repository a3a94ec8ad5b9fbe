#pragma once

#include "kits/mvvm/ViewModel.h"
#include "platform/base/Event.h"

namespace zephyrant {

struct CommandBase {
    /// The owner of the signal that the command went through.
    std::weak_ptr<ViewModel> Sender;
};

/// The base of a command record that carries a value: `struct JumpCommand : CommandWith<float> {};`
template <class T>
struct CommandWith : CommandBase {
    T Argument{};
};

/// A command of a view model. Executing it runs the controller's rule first and then tells the subscribers, who
/// therefore see the state after the rule.
template <class T>
class CommandSignal {
public:
    using Command = T;

    explicit CommandSignal(ViewModel& owner) : owner_(owner) {}
    CommandSignal(const CommandSignal&) = delete;
    CommandSignal& operator=(const CommandSignal&) = delete;

    void Execute(T command = {}) {
        command.Sender = owner_.weak_from_this();
        // The rule may make everyone else let go of the owner.
        const auto keepAlive = command.Sender.lock();
        if (handler_)
            handler_(command);
        executed_.Raise(command);
    }

    /// Executes a new command with this argument.
    template <class Record = T>
    void Execute(decltype(Record::Argument) argument) {
        T command;
        command.Argument = std::move(argument);
        Execute(std::move(command));
    }

    /// Installs the rule; for the owner's controller.
    void SetHandler(std::function<void(const T&)> handler) { handler_ = std::move(handler); }

    Subscription Subscribe(std::function<void(const T&)> handler) const {
        return executed_.Subscribe(std::move(handler));
    }

private:
    ViewModel& owner_;
    std::function<void(const T&)> handler_;
    mutable Event<const T&> executed_;
};

} // namespace zephyrant

#pragma once
// Handlers of the commands whose dialogs and diagrams belong to the other
// subsystems. The shell dispatches every command by its CommandId; a command
// that nobody has registered yet is reported as not available and changes
// nothing.
#include <array>
#include <cstddef>
#include <functional>

#include "shell/command_id.h"

namespace qora::shell {

class ShellHost;

using CommandHandler = std::function<void(ShellHost &)>;

class CommandRegistry {
public:
  void set(CommandId id, CommandHandler h) { handlers_[index(id)] = std::move(h); }
  bool has(CommandId id) const { return bool(handlers_[index(id)]); }
  // Runs the handler; false when none is registered.
  bool run(CommandId id, ShellHost &host) const {
    const CommandHandler &h = handlers_[index(id)];
    if (!h) return false;
    h(host);
    return true;
  }

private:
  static std::size_t index(CommandId id) { return static_cast<std::size_t>(id); }
  std::array<CommandHandler, static_cast<std::size_t>(CommandId::Close) + 1> handlers_;
};

// Registers the handlers of every subsystem that is built into the program.
void registerSubsystemCommands(CommandRegistry &registry);

} // namespace qora::shell

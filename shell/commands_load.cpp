#include "engine/session.h"

#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {

void registerLoadCommands(CommandRegistry &registry) {
  (void)registry;
}

} // namespace qora::shell

#include "engine/session.h"

#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"
#include "views/frame_output_dialog.h"

namespace qora::shell {

void registerSubsystemCommands(CommandRegistry &registry) {
  // Each subsystem's dialogs and diagrams are registered here as they are
  // built into the program; a command without a handler is reported as not
  // available and changes nothing.
  registry.set(CommandId::FrameDiagram, [](ShellHost &host) {
    engine::Session &s = host.session();
    views::FrameOutputDialog dialog(
        s, *s.data.messages, [&host](QWidget *d) { host.PlaceOptionDialog(d); },
        [&host](engine::Session &) { host.refreshCurrentWindow(); }, host.dialogParent());
    host.dialogOpened(&dialog, dialog.dialogId());
    dialog.exec();
    host.dialogClosed(&dialog);
  });
  registerViewCommands(registry);
  registerStressCommands(registry);
  registerLoadCommands(registry);
  registerCheckCommands(registry);
  registerPrintCommands(registry);
  registerAppearanceCommands(registry);
  registerRegistrationCommands(registry);
}

} // namespace qora::shell

#include "engine/session.h"

#include "diagrams/check_files.h"
#include "diagrams/qt/frm_load_kind.h"
#include "diagrams/qt/frm_services.h"
#include "registration/qt/frm_entry1.h"
#include "registration/qt/frm_entry2.h"
#include "registration/recall_drawing.h"
#include "registration/register_drawing.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {

namespace {

registration::EntryDialogHooks dialogHooks(ShellHost &host) {
  registration::EntryDialogHooks hooks;
  hooks.place = [&host](QWidget *d) { host.PlaceOptionDialog(d); };
  hooks.closing = [&host] {
    host.EnableToolbarButtons(1, -1);
    host.EnableMainMenus(1, -1);
  };
  hooks.windowOpen = [&host] { return host.dialogWindowOpen(); };
  return hooks;
}

} // namespace

void registerRegistrationCommands(CommandRegistry &registry) {
  registry.set(CommandId::RegisterDrawings, [](ShellHost &host) {
    engine::Session &s = host.session();
    registration::frmEntry1 dialog(s, dialogHooks(host), host.dialogParent());
    host.dialogOpened(&dialog, registration::RegisterDialogId);
    dialog.exec();
    host.dialogClosed(&dialog);
  });
  registry.set(CommandId::DrawFromRegistration, [](ShellHost &host) {
    engine::Session &s = host.session();
    registration::RecallServices services;
    const diagrams::FormServices forms = diagrams::ServicesOf(host);
    services.PrepareLoadDiagram = [forms](engine::Session &session) {
      return diagrams::PrepareLoadDiagramWithForms(session, forms);
    };
    services.ReadCheckValueFile = [](engine::Session &session) {
      std::int16_t error = 0;
      diagrams::ReadCheckValueFile(session, error);
      return error;
    };
    // The recalled window is redrawn on its own screen surface.
    services.Redraw = [&host](engine::Session &) { host.refreshCurrentWindow(); };
    registration::frmEntry2 dialog(s, dialogHooks(host), std::move(services), host.dialogParent());
    host.dialogOpened(&dialog, registration::RecallDialogId);
    dialog.exec();
    host.dialogClosed(&dialog);
  });
}

} // namespace qora::shell

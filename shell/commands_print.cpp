#include "engine/session.h"
#include "engine/window_slots.h"
#include "output/print_printer_setup.h"
#include "output/qt/frm_print.h"
#include "output/qt/frm_printer_set_c.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {

namespace {

// The File menu's printer set-up: the program's own set-up dialog, modeless.
void SetupPrinter(ShellHost &host) {
  if (output::GetWindowsPlatformId() != 2) return;
  output::frmPrinterSetC::showModeless(host.session(), host.dialogParent());
}

// The print dialog on the current window, modal.
void PrintCurrentDrawing(ShellHost &host) {
  engine::Session &s = host.session();
  // Without a drawing window there is nothing to print.
  if (!engine::WindowSlotValid(s, s.CurrentWindow)) return;
  output::frmTitle dialog(
      s, [&host](QWidget *w) { host.PlaceOptionDialog(w); }, host.dialogParent());
  host.dialogOpened(&dialog, output::PrintDialogId);
  dialog.exec();
  host.dialogClosed(&dialog);
}

} // namespace

void registerPrintCommands(CommandRegistry &registry) {
  registry.set(CommandId::PrinterSettings, SetupPrinter);
  registry.set(CommandId::PrintCurrentDrawing, PrintCurrentDrawing);
}

} // namespace qora::shell

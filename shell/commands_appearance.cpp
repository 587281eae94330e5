#include <QApplication>

#include "engine/session.h"
#include "output/appearance_defaults.h"
#include "output/dxf_layer_names.h"
#include "output/qt/frm_fcolor_list.h"
#include "output/qt/frm_font_color.h"
#include "output/qt/frm_layer.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {

namespace {

// The new styles take effect at once in the current window; the others
// show them at their next repaint.
void repaintCurrent(ShellHost &host) {
  host.session().RepaintNeeded = 1;
  host.refreshCurrentWindow();
}

void dxfOutput(ShellHost &host) {
  engine::Session &s = host.session();
  host.bindCurrentScreen();
  output::RunDxfOutput(
      s,
      [&] {
        output::frmLayer dialog(s, host.dialogParent());
        dialog.exec();
      },
      [](bool busy) {
        if (busy)
          QApplication::setOverrideCursor(Qt::WaitCursor);
        else
          QApplication::restoreOverrideCursor();
      });
}

void changeColoursAndFonts(ShellHost &host) {
  engine::Session &s = host.session();
  output::frmFontColor dialog(
      s.data.settings, s.data.dataKind, host.loadsOffered(), [&host] { repaintCurrent(host); },
      host.dialogParent());
  dialog.setMessages(s.data.messages);
  dialog.exec();
}

void listColoursAndFonts(ShellHost &host) {
  engine::Session &s = host.session();
  // Shown without an owner window.
  output::frmFColorList dialog(s.data.dataKind, s.data.settings);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.exec();
}

} // namespace

void registerAppearanceCommands(CommandRegistry &registry) {
  registry.set(CommandId::DxfOutput, dxfOutput);
  registry.set(CommandId::ChangeColoursAndFonts, changeColoursAndFonts);
  registry.set(CommandId::DefaultColours, [](ShellHost &host) {
    output::ResetColourDefaults(host.session().data.settings);
    repaintCurrent(host);
  });
  registry.set(CommandId::DefaultFonts, [](ShellHost &host) {
    output::ResetFontDefaults(host.session().data.settings);
    repaintCurrent(host);
  });
  registry.set(CommandId::DefaultLineStyles, [](ShellHost &host) {
    output::ResetLineStyleDefaults(host.session().data.settings);
    repaintCurrent(host);
  });
  registry.set(CommandId::ListColoursAndFonts, listColoursAndFonts);
}

} // namespace qora::shell

#include "engine/session.h"

#include "engine/window_slots.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/help_file.h"
#include "shell/shell_host.h"
#include "views/drawing_range_dialog.h"
#include "views/isolated_node_dialog.h"
#include "views/member_range_dialog.h"
#include "views/number_label_dialog.h"
#include "views/section_name_dialog.h"
#include "views/support_condition_dialog.h"
#include "views/view_direction_dialog.h"

namespace qora::shell {

namespace {

// Toolbar buttons of the view direction and of the drawing range.
constexpr int ViewPointButton = 4;
constexpr int DrawingRangeButton = 5;

// Runs one option dialog modally on the active window: the dialog redraws
// the window through the shell, so the picture on the screen follows.
template <class Dialog, class... Extra> void runOptionDialog(ShellHost &host, Extra &&...extra) {
  engine::Session &s = host.session();
  if (!engine::WindowSlotValid(s, s.CurrentWindow) || !s.data.messages) return;
  Dialog dialog(
      s, *s.data.messages, [&host](QWidget *d) { host.PlaceOptionDialog(d); },
      [&host](engine::Session &) { host.refreshCurrentWindow(); }, std::forward<Extra>(extra)...,
      host.dialogParent());
  host.dialogOpened(&dialog, dialog.dialogId());
  dialog.exec();
  host.dialogClosed(&dialog);
}

// The main help file's topic: opened with the viewer the system has for it.
void showHelpTopic(engine::Session &s, int context) {
  (void)context; // help files of this kind have no topic addressing here
  const bool m = data::code(s.data.dataKind) > 9;
  showHelpFile(*s.data.messages, s.data.applicationFolder + (m ? "/ZEVUR32.HLP" : "/DURU32.HLP"));
}

} // namespace

void registerViewCommands(CommandRegistry &registry) {
  registry.set(CommandId::IsolatedNodes,
               [](ShellHost &host) { runOptionDialog<views::frmTandoku>(host); });
  registry.set(CommandId::NumberLabels,
               [](ShellHost &host) { runOptionDialog<views::frmSyusyoku>(host); });
  registry.set(CommandId::BoundaryConditions,
               [](ShellHost &host) { runOptionDialog<views::frmKyoukai>(host); });
  registry.set(CommandId::SectionSymbols,
               [](ShellHost &host) { runOptionDialog<views::frmDanmen>(host); });
  registry.set(CommandId::MemberEndConditions,
               [](ShellHost &host) { runOptionDialog<views::frmZaitan>(host); });
  registry.set(CommandId::MemberAxes,
               [](ShellHost &host) { runOptionDialog<views::frmBuzai>(host); });

  registry.set(CommandId::ChangeViewPoint, [](ShellHost &host) {
    engine::Session &s = host.session();
    if (!engine::WindowSlotValid(s, s.CurrentWindow) || !s.data.messages) return;
    if (s.currentView().Zoomed != 0) {
      s.data.messages->show("この拡大範囲では視点変更はできません。");
      return;
    }
    runOptionDialog<views::frmHoukou>(host, [&s](int context) { showHelpTopic(s, context); });
    host.setToolbarButtonPressed(ViewPointButton, false);
  });

  registry.set(CommandId::SetDrawingRange, [](ShellHost &host) {
    engine::Session &s = host.session();
    if (!engine::WindowSlotValid(s, s.CurrentWindow) || !s.data.messages) {
      host.setToolbarButtonPressed(DrawingRangeButton, false);
      return;
    }
    runOptionDialog<views::frmHani>(
        host, [&host] { host.setToolbarButtonPressed(DrawingRangeButton, false); });
  });
}

} // namespace qora::shell

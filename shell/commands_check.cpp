#include "data/data_kind.h"
#include "diagrams/check_options.h"
#include "diagrams/qt/frm_cal.h"
#include "diagrams/qt/frm_kaju.h"
#include "diagrams/qt/frm_mkaju.h"
#include "diagrams/qt/frm_pre_kentei.h"
#include "diagrams/qt/frm_services.h"
#include "diagrams/qt/frm_zu_out.h"
#include "engine/session.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {
namespace {

// The chain of "断面算定結果の表示" with the program's own dialogs.
void showSectionCheckResults(ShellHost &host) {
  engine::Session &s = host.session();
  const diagrams::FormServices services = diagrams::ServicesOf(host);
  diagrams::CheckChainHooks hooks;
  hooks.openCaseDialog = [&] { diagrams::frmMkaju::Run(s, services); };
  hooks.openOptionDialog = [&] {
    diagrams::frmPreKentei::Run(
        s, services, [&] { diagrams::frmZuOut::RunForChecks(s, services, s.CheckOptionsWork); });
  };
  diagrams::ShowSectionCheckResults(s, hooks);
}

} // namespace

void registerCheckCommands(CommandRegistry &registry) {
  registry.set(CommandId::CheckRatioDisplay,
               [](ShellHost &host) { showSectionCheckResults(host); });
  registry.set(CommandId::CalcMemberDisplay, [](ShellHost &host) {
    diagrams::frmCal::Run(host.session(), diagrams::ServicesOf(host));
  });
  // The static result picks a load case; the M kinds pick a check case.
  registry.set(CommandId::LoadCaseChoice, [](ShellHost &host) {
    engine::Session &s = host.session();
    if (s.data.dataKind == data::DataKind::Result3D)
      diagrams::frmKaju::Run(s, diagrams::ServicesOf(host));
    else
      diagrams::frmMkaju::Run(s, diagrams::ServicesOf(host));
  });
}

} // namespace qora::shell

// The result-diagram commands: the case choice, the deformation, moment,
// shear, axial, reaction and mode-shape chains, and the decimals and label
// style dialogs. The drawing-kind list has set DialogId for the chains.
#include "engine/session.h"

#include "diagrams/chain_prepare.h"
#include "diagrams/chain_window.h"
#include "diagrams/qt/frm_decimal.h"
#include "diagrams/qt/frm_draw_ouryoku.h"
#include "diagrams/qt/frm_jisu.h"
#include "diagrams/qt/frm_kaju.h"
#include "diagrams/qt/frm_mkaju.h"
#include "diagrams/qt/frm_range_dialogs.h"
#include "diagrams/qt/frm_services.h"
#include "diagrams/qt/frm_zu_num.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {
namespace {

using diagrams::FormServices;
using diagrams::ServicesOf;

// A chain whose first dialog follows a preparation step.
void runValueOutputChain(ShellHost &host,
                         bool (*prepare)(engine::Session &, platform::MessageBoxes &)) {
  engine::Session &s = host.session();
  if (!prepare(s, *s.data.messages)) return;
  diagrams::RunValueOutputChain(s, ServicesOf(host));
}

} // namespace

void registerStressCommands(CommandRegistry &registry) {
  registry.set(CommandId::LoadCaseChoice, [](ShellHost &host) {
    engine::Session &s = host.session();
    if (s.data.dataKind == data::DataKind::Result3D)
      diagrams::frmKaju::Run(s, ServicesOf(host));
    else
      diagrams::frmMkaju::Run(s, ServicesOf(host));
  });
  registry.set(CommandId::DeformationDiagram, [](ShellHost &host) {
    runValueOutputChain(host, &diagrams::PrepareDeformationDiagram);
  });
  for (CommandId id : {CommandId::MomentDiagram, CommandId::ShearDiagram, CommandId::AxialDiagram})
    registry.set(
        id, [](ShellHost &host) { runValueOutputChain(host, &diagrams::PrepareStressDiagram); });
  registry.set(CommandId::ReactionDiagram, [](ShellHost &host) {
    engine::Session &s = host.session();
    if (!diagrams::PrepareReactionDiagram(s, *s.data.messages)) return;
    diagrams::frmSupHani::Run(s, ServicesOf(host));
  });
  registry.set(CommandId::ModeShapeDiagram,
               [](ShellHost &host) { diagrams::frmJisu::Run(host.session(), ServicesOf(host)); });
  registry.set(CommandId::DecimalPlaces, [](ShellHost &host) {
    diagrams::frmDecimal::Run(host.session(), ServicesOf(host));
  });
  registry.set(CommandId::StressLabelStyle, [](ShellHost &host) {
    diagrams::frmDrawOuryoku::Run(host.session(), ServicesOf(host));
  });
}

} // namespace qora::shell

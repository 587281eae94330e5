#include "engine/session.h"

#include "diagrams/load_chain.h"
#include "diagrams/qt/frm_load_kind.h"
#include "diagrams/qt/frm_services.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::shell {

void registerLoadCommands(CommandRegistry &registry) {
  // "荷重図": the load-kind dialog starts the chain. A window without load
  // options (no load case in the data) has nothing to offer it.
  registry.set(CommandId::LoadDiagram, [](ShellHost &host) {
    engine::Session &s = host.session();
    if (!diagrams::LoadChainAvailable(s)) {
      s.DialogId = 0;
      return;
    }
    s.DialogId = diagrams::LoadChainDialogId;
    diagrams::frmLoadKind::Run(s, diagrams::ServicesOf(host));
  });
}

} // namespace qora::shell

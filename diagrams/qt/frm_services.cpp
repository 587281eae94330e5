#include "diagrams/qt/frm_services.h"

#include "engine/redraw.h"
#include "engine/session.h"

namespace qora::diagrams {

void FormServices::Refresh(engine::Session &s) const {
  if (refresh)
    refresh();
  else
    engine::RefreshView(s);
}

int FormServices::Run(QDialog &dialog, int dialogId) const {
  if (opened) opened(&dialog, dialogId);
  const int result = runModal ? runModal(dialog) : dialog.exec();
  if (closed) closed(&dialog);
  return result;
}

} // namespace qora::diagrams

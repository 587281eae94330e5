#pragma once
// Member numbers and section names: a label per drawn beam, truss and wall
// element, placed at the member's label anchor (which differs between the
// two program variants on the screen and paper) or written as DXF text.
#include "engine/session.h"

namespace qora::engine {

void DrawMemberNumbers(Session &s);
void DrawSectionNames(Session &s);

} // namespace qora::engine

#include "registration/recall_drawing.h"

#include <string>

#include "data/file_names.h"
#include "data/result_loaders.h"
#include "engine/projection.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/view_fit.h"
#include "registration/entry_files.h"
#include "registration/entry_store.h"
#include "registration/entry_window.h"

namespace qora::registration {

namespace {

// The generation of the data set's ".ENT" for EntryCount registrations;
// Unknown (after the message) when there is no file or its record length is
// none of the known ones.
EntryGeneration fileGeneration(engine::Session &s, const EntryState &state) {
  const EntryPaths p = RegistrationPaths(s);
  const auto size = FileSize(p.ent);
  EntryGeneration g = EntryGeneration::Unknown;
  if (size && *size > 0) g = GenerationOfLength(DerivedRecordLength(*size, state.EntryCount));
  if (g == EntryGeneration::Unknown && s.data.messages)
    s.data.messages->show(std::string(TextCannotRead));
  return g;
}

void clearCaptionSlots(engine::Session &s, int w) {
  s.WindowViews[std::size_t(w)].CaptionTable = {};
  if (std::size_t(w) < s.CaptionSlotCount.size()) s.CaptionSlotCount[std::size_t(w)] = 0;
  if (std::size_t(w) < s.CaptionSlotOrder.size()) s.CaptionSlotOrder[std::size_t(w)] = {};
}

// The results a result window lacks, read for its own case; a reader that
// fails leaves its mark unset so that the next drawing tries again, and the
// first failure is told.
void loadMissingResults(engine::Session &s, int w) {
  data::ResultStore &rs = s.data.results;
  if (w >= rs.windowSlots()) rs.resizeWindows(w + 1);
  std::string failure;
  auto load = [&](data::ResultLoadedFlag flag,
                  data::ResultLoadStatus (*reader)(data::DataSession &, int)) {
    if (rs.resultLoaded(w, flag)) return;
    const data::ResultLoadStatus st = reader(s.data, w);
    if (st.ok())
      rs.WindowResultLoaded[std::size_t(w)][flag] = 1;
    else if (failure.empty())
      failure = st.message;
  };
  load(data::LoadedDisplacements, &data::ReadNodeDisplacements);
  load(data::LoadedStresses, &data::LoadStressResults);
  load(data::LoadedReactions, &data::ReadSupportReactions);
  if (!failure.empty() && s.data.messages) s.data.messages->show(failure);
}

void prepareLoadDiagram(engine::Session &s, int w, const RecallServices &services) {
  const engine::WindowView &v = s.WindowViews[std::size_t(w)];
  const std::int16_t words[5] = {v.NodalLoads.Order, v.CmqLoads.Order, v.MemberLoads.Order,
                                 v.ForcedDisplacements.Order, v.TemperatureLoads.Order};
  for (int k = 0; k < 5; ++k) {
    if (words[k] == 0) continue;
    if (std::size_t(w) < s.LoadDiagramOptions.size())
      s.LoadDiagramOptions[std::size_t(w)].LoadKind = static_cast<std::int16_t>(k);
    if (services.PrepareLoadDiagram) services.PrepareLoadDiagram(s);
    return;
  }
}

void readCheckValues(engine::Session &s, int w, const RecallServices &services) {
  data::ResultStore &rs = s.data.results;
  if (w >= rs.windowSlots()) rs.resizeWindows(w + 1);
  if (rs.WindowResultLoaded[std::size_t(w)][1] != 0 || !services.ReadCheckValueFile) return;
  if (services.ReadCheckValueFile(s) == 0) rs.WindowResultLoaded[std::size_t(w)][1] = 1;
}

void refitAndRedraw(engine::Session &s, int w, const RecallServices &services) {
  if (std::size_t(w) < s.WindowFitToRange.size()) s.WindowFitToRange[std::size_t(w)] = 1;
  s.RepaintNeeded = 1;
  engine::ApplyDrawingRanges(s);
  if (s.layers.beginBusy) s.layers.beginBusy();
  engine::ComputeSelectionExtents(s);
  engine::FitViewScale(s, 0);
  if (s.layers.endBusy) s.layers.endBusy();
  s.ViewDirty = 1;
  engine::ViewChangedHook(s);
  if (services.Redraw)
    services.Redraw(s);
  else
    engine::RefreshView(s);
}

// Reads the record first, so that a file that cannot be read leaves the
// window exactly as it was; then `beforeApply`, the restore and the rest.
template <class BeforeApply>
bool recall(engine::Session &s, EntryState &state, std::int16_t number,
            const RecallServices &services, BeforeApply beforeApply) {
  const int w = s.CurrentWindow;
  if (!engine::WindowSlotValid(s, w) || std::size_t(w) >= s.WindowViews.size()) return false;
  if (number < 1 || number > state.EntryCount) return false;
  const EntryGeneration g = fileGeneration(s, state);
  if (g == EntryGeneration::Unknown) return false;
  if (!ReadEntryRecord(s, state, number, g)) return false;
  beforeApply();
  if (!ApplyEntryToWindow(s, state.EntryBuffer, g)) return false;

  const int kind = data::code(s.data.dataKind);
  if (kind == 4) loadMissingResults(s, w);
  if (kind == 1) prepareLoadDiagram(s, w, services);
  if (kind == 14) readCheckValues(s, w, services);
  refitAndRedraw(s, w, services);
  return true;
}

} // namespace

bool RecallRegistration(engine::Session &s, EntryState &state, std::int16_t number,
                        const RecallServices &services) {
  return recall(s, state, number, services, [] {});
}

bool RecallChosenRow(engine::Session &s, EntryState &state, int activeRow,
                     const RecallServices &services) {
  if (activeRow < 1 || activeRow > state.EntryCount) return false;
  const int w = s.CurrentWindow;
  return recall(s, state, static_cast<std::int16_t>(activeRow), services, [&] {
    const int kind = data::code(s.data.dataKind);
    data::ResultStore &rs = s.data.results;
    if (kind != 1 && kind != 11 && w < rs.windowSlots() &&
        data::TrimBlanks(rs.WindowCaseIds[std::size_t(w)]) == "-1")
      rs.WindowCaseFileNumbers[std::size_t(w)] = 1;
    clearCaptionSlots(s, w);
  });
}

} // namespace qora::registration

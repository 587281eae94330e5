#pragma once
// What every harness shares: a scratch folder of its own process, the
// packed form in which one input carries several files, a small generated
// data set to read against, and the first window drawn on a recording
// surface as the program shows a data set it has just opened.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_kind.h"
#include "engine/recording_surface.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::fuzz {

// The files of one input: a 32-bit little-endian length, then that many
// bytes, file after file; a length past the end takes what is left. Files
// the input does not reach are absent.
std::vector<std::string_view> UnpackFiles(const std::uint8_t *data, std::size_t size,
                                          std::size_t count);
// The packed form of `files` (the seed maker writes it).
std::string PackFiles(const std::vector<std::string> &files);

// A folder under the temporary folder that belongs to this process; emptied
// and made again by each call with `fresh`.
std::string ScratchFolder(bool fresh);

// Writes `bytes` to `path`; an absent file (`present` false) is removed.
void PutFile(const std::string &path, std::string_view bytes, bool present = true);

// Message boxes that answer like a user who presses the default button and
// keep nothing.
class QuietMessageBoxes : public platform::MessageBoxes {
public:
  platform::Answer show(const std::string &text, const std::string &title,
                        platform::Buttons buttons, platform::Icon icon) override;
};

// A screen that keeps nothing: the drawing code runs in full, but no run
// pays for storing thousands of calls that nobody looks at.
class DiscardingSurface : public engine::RecordingSurface {
public:
  using RecordingSurface::RecordingSurface;
  void line(double, double, double, double, engine::Colour) override {}
  void circle(double, double, double, engine::Colour) override {}
  void arc(double, double, double, double, double, engine::Colour) override {}
  void clear(engine::Colour) override {}
  void print(std::string_view) override {}
};

// A session whose work folder and data folders are in the scratch folder.
// There is one per process (SessionForRun): building an engine::Session
// allocates and clears its fixed per-element tables, which under the
// sanitizers costs more than a whole run of most readers.
struct FuzzSession {
  FuzzSession();
  ~FuzzSession();
  FuzzSession(const FuzzSession &) = delete;
  FuzzSession &operator=(const FuzzSession &) = delete;
  engine::Session s;
  QuietMessageBoxes boxes;
  DiscardingSurface screen{320, 240, 15};
  std::string folder; // the data folder; the work folder is folder + "/temp"
};

// The process's session, put back to the state of a newly built one with
// drawing defaults for `kind`, and an emptied scratch folder: every run
// starts from the same state, whatever the run before it left.
FuzzSession &SessionForRun(data::DataKind kind);

// The process's session as SessionForRun gives it, with the generated frame
// (BaseDataSet) opened for `kind` (its input work files for the input kind,
// its .PLT unpacked for the others) and its model loaded, and the scratch
// folder holding the work files that left: for the harnesses whose input
// comes after the frame is open. Unpacking and loading run once per process
// and kind; each call puts back their result. Null when they fail.
FuzzSession *SessionWithFrame(data::DataKind kind);

// The generated data set, written once per process: "FRAME.PLT",
// "FRAME.PLE", "MCAL.WOK" and the input program's work files (loads
// included) in the folder this answers. The M kinds' frame (SessionWithFrame)
// has that "MCAL.WOK" beside it.
const std::string &BaseDataSet();

// Opens window slot 0 with the default view and every frame and diagram
// layer switched on, reads the results the window's kind has for its case,
// and draws it once. False when the window cannot be opened.
bool OpenAndDrawFirstWindow(FuzzSession &f);

} // namespace qora::fuzz

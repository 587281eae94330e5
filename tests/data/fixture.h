#pragma once
// Small hand-made frames written with the program's own record writers, a
// scratch work folder and a session pointing at it.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_session.h"
#include "data/records.h"
#include "platform/message_box.h"

namespace qora::data::test {

struct MiniCase {
  std::vector<std::array<float, 6>> d, r; // per node
  std::vector<BeamResult> beams;
  std::vector<std::array<float, 15>> trusses;
  std::vector<std::array<float, 12>> walls;
};

struct MiniFrame {
  ControlRecord control; // counts are filled from the vectors by the builders
  ControlRecord2 control2;
  std::vector<std::string> sections; // CP932 names
  std::vector<NodeRecordData> nodes;
  std::vector<MemberRecordData> beams, trusses;
  std::vector<WallRecordData> walls;
  std::vector<MiniCase> cases;                          // .PLT
  std::vector<std::vector<std::array<float, 3>>> modes; // .PLE
  int combinations = 0;
};

// Nodes 10, 20, 30, 40 on a square; beams 1-2 and 2-3, a truss 1-3, a wall on
// all four; two sections; `cases` cases, the last one a combination.
MiniFrame sampleFrame(int cases = 2);

// The drawing files of a frame, byte for byte.
Bytes buildPlt(const MiniFrame &f);
Bytes buildPle(const MiniFrame &f);
// The input program's work files of a frame (long forms), in `folder`.
void writeInputFiles(const MiniFrame &f, const std::string &folder);
// The record boundaries of a .PLT or .PLE built from `f` (offsets where one
// record ends and the next begins, the file's end included).
std::vector<std::size_t> recordBoundaries(const MiniFrame &f, bool eigen);

void writeFile(const std::string &path, const Bytes &bytes);
Bytes readFile(const std::string &path);

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// A session with its work folder inside a temp folder and scripted messages.
struct SessionFixture {
  TempFolder folder;
  platform::ScriptedMessageBoxes boxes;
  DataSession session;
  explicit SessionFixture(DataKind kind = DataKind::Result3D);
  std::string work(const std::string &name) const { return session.workFolder + "/" + name; }
  std::string drawingFile(const Bytes &bytes, const std::string &name = "FRAME.PLT");
  std::vector<std::string> workNames() const; // sorted file names in the work folder
};

} // namespace qora::data::test

// The three file sets of a generated frame: the static-analysis drawing file,
// the eigen drawing file and the input program's model work files.
#include <filesystem>

#include "tools/gen/frame_gen.h"
#include "tools/gen/frame_layout.h"
#include "tools/gen/record_sink.h"

namespace qora::gen {

namespace {

constexpr char VersionText[] = "WIN= 5.0";

enum class Form { Long, Short };

GenResult failed(const std::string &error) {
  return {false, error};
}

void controlRecords(RecordSink &s, const Frame &f, int analysisKind, int sections, int cases,
                    int combinations) {
  s.i32(analysisKind);
  s.i32(int(f.nodes.size()));
  s.i32(int(f.beams.size()));
  s.i32(int(f.trusses.size()));
  s.i32(int(f.walls.size()));
  s.i32(sections);
  s.i32(cases);
  s.i32(combinations);
  s.i32(f.shape.unitCode);
  s.zeros(11 * 4);
  s.text(VersionText, 8);
  s.text(f.title, 40);
  s.endFramed();
  s.text(f.subtitle, 32);
  s.f64(f.shape.forceFactor);
  s.endFramed();
}

void sectionRecords(RecordSink &s, const Frame &f) {
  for (const Section &sec : f.sections) {
    s.text(sec.name, 5);
    for (float v : sec.props)
      s.f32(v);
    s.endFramed();
  }
}

void modelRecords(RecordSink &s, const Frame &f, Form form) {
  for (const Node &n : f.nodes) {
    s.i32(n.number);
    s.f32(float(n.x));
    s.f32(float(n.y));
    s.f32(float(n.z));
    if (form == Form::Long) s.i32(n.support);
    s.endFramed();
  }
}

// Number, end nodes and orientation open a beam and a truss record alike.
template <class Member> void memberHead(RecordSink &s, const Member &m) {
  s.i32(m.number);
  s.i32(m.nodeI);
  s.i32(m.nodeJ);
  for (float o : m.orientation)
    s.f32(o);
}

void beamRecords(RecordSink &s, const Frame &f, Form form) {
  for (const Beam &b : f.beams) {
    memberHead(s, b);
    if (form == Form::Long) {
      s.i32(b.section);
      s.i32(b.endCodeI);
      s.i32(b.endCodeJ);
      s.zeros(16);
    } else {
      s.zeros(4);
    }
    s.endFramed();
  }
}

void trussRecords(RecordSink &s, const Frame &f, Form form) {
  for (const Truss &t : f.trusses) {
    memberHead(s, t);
    if (form == Form::Long) {
      s.i32(t.section);
      s.i32(0);
      s.i32(0);
    } else {
      s.zeros(4);
    }
    s.endFramed();
  }
}

void wallRecords(RecordSink &s, const Frame &f, Form form) {
  for (const Wall &w : f.walls) {
    s.i32(w.number);
    for (std::int32_t c : w.corners)
      s.i32(c);
    s.zeros(24);
    for (float m : w.matrix)
      s.f32(m);
    s.text(w.label, form == Form::Long ? 8 : 4);
    s.endFramed();
  }
}

void caseRecords(RecordSink &s, const Frame &f, int k) {
  CaseResults r = caseResults(f, k);
  for (size_t n = 1; n <= f.nodes.size(); ++n) {
    for (float v : dispRecordValues(r, int(n)))
      s.f32(v);
    s.endFramed();
  }
  for (size_t b = 1; b <= f.beams.size(); ++b) {
    BeamResultValues v = beamResultValues(f, r, int(b), k);
    for (float x : v.header)
      s.f32(x);
    s.i32(v.points);
    for (const auto &p : v.point)
      for (float x : p)
        s.f32(x);
    s.endFramed();
  }
  for (size_t t = 1; t <= f.trusses.size(); ++t) {
    for (float v : trussResultValues(r, int(t)))
      s.f32(v);
    s.endFramed();
  }
  for (size_t w = 1; w <= f.walls.size(); ++w) {
    for (float v : wallResultValues(r, int(w)))
      s.f32(v);
    s.endFramed();
  }
}

GenResult finish(RecordSink &s) {
  std::string error;
  if (!s.commit(&error)) return failed(error);
  return {};
}

bool frameReady(const Frame &f) {
  return !f.nodes.empty() && int(f.maxima.size()) == f.shape.cases;
}

} // namespace

GenResult writePlt(const std::string &path, const Frame &f) {
  if (!frameReady(f)) return failed("no frame built for " + path);
  RecordSink s(path);
  if (!s.open()) return finish(s);
  s.byte(ContainerHeaderByte);
  s.endRaw();
  controlRecords(s, f, 1, int(f.sections.size()), f.shape.cases, f.shape.combinations);
  sectionRecords(s, f);
  modelRecords(s, f, Form::Long);
  beamRecords(s, f, Form::Long);
  trussRecords(s, f, Form::Long);
  wallRecords(s, f, Form::Long);
  for (int k = 1; k <= f.shape.cases; ++k)
    caseRecords(s, f, k);
  return finish(s);
}

GenResult writePle(const std::string &path, const Frame &f) {
  if (!frameReady(f)) return failed("no frame built for " + path);
  RecordSink s(path);
  if (!s.open()) return finish(s);
  s.byte(ContainerHeaderByte);
  s.endRaw();
  controlRecords(s, f, 4, 0, f.shape.modes, 0);
  modelRecords(s, f, Form::Short);
  beamRecords(s, f, Form::Short);
  trussRecords(s, f, Form::Short);
  wallRecords(s, f, Form::Short);
  for (int m = 1; m <= f.shape.modes; ++m) {
    for (const auto &u : modeShape(f, m)) {
      for (float c : u)
        s.f32(c);
      s.endFramed();
    }
  }
  return finish(s);
}

GenResult writeInputFolder(const std::string &folder, const Frame &f, bool withLoads) {
  if (!frameReady(f)) return failed("no frame built for " + folder);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return failed("cannot create folder " + folder + ": " + ec.message());
  auto write = [&](const char *name, auto body) -> GenResult {
    RecordSink s((std::filesystem::path(folder) / name).string());
    if (!s.open()) return finish(s);
    body(s);
    return finish(s);
  };
  GenResult r = write("CONTROLI.WOK", [&](RecordSink &s) {
    controlRecords(s, f, 1, int(f.sections.size()), f.shape.cases, f.shape.combinations);
  });
  if (r) r = write("DANMENI.WOK", [&](RecordSink &s) { sectionRecords(s, f); });
  if (r) r = write("SETTENI.WOK", [&](RecordSink &s) { modelRecords(s, f, Form::Long); });
  if (r) r = write("BEAMI.WOK", [&](RecordSink &s) { beamRecords(s, f, Form::Long); });
  if (r) r = write("TRUSSI.WOK", [&](RecordSink &s) { trussRecords(s, f, Form::Long); });
  if (r) r = write("WALLI.WOK", [&](RecordSink &s) { wallRecords(s, f, Form::Long); });
  if (r && withLoads) r = writeLoadFiles(folder, f);
  return r;
}

} // namespace qora::gen

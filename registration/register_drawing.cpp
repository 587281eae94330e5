#include "registration/register_drawing.h"

#include "data/file_ops.h"
#include "engine/session.h"
#include "registration/entry_codec.h"
#include "registration/entry_files.h"
#include "registration/entry_store.h"

namespace qora::registration {

std::string DeleteQuestionText(int row) {
  return "レコード番号 " + std::to_string(row) + " のデータを削除してもよろしいですか？";
}

int EntryFileRecordLength(engine::Session &s, const EntryState &state) {
  const EntryPaths p = RegistrationPaths(s);
  const auto size = FileSize(p.ent);
  if (!size) return 0;
  if (*size == 0) return 0;
  if (state.EntryCount <= 0) {
    // Registrations without an index: nothing can be said about their length,
    // and writing record 1 would overwrite one of them.
    ShowFileProblem(s, p.ent, TextCannotRead);
    return -1;
  }
  return DerivedRecordLength(*size, state.EntryCount);
}

int RegisterDrawing(engine::Session &s, EntryState &state, int activeRow,
                    const std::string &title) {
  if (activeRow < 1) return 0;
  const int length = EntryFileRecordLength(s, state);
  if (length < 0) return 0;
  const EntryGeneration g = length == 0 ? EntryGeneration::Current : GenerationOfLength(length);
  if (g == EntryGeneration::Unknown) {
    ShowFileProblem(s, RegistrationPaths(s).ent, TextCannotRead);
    return 0;
  }
  if (g != EntryGeneration::Current) {
    if (s.data.messages) s.data.messages->show(std::string(TextOldFormat));
    if (!ConvertEntryFile(s, state, g)) return 0;
  }

  // The index record and the registration go to disk together.
  return WriteRegistration(s, state, activeRow, title);
}

bool DeleteDrawingRegistration(engine::Session &s, EntryState &state, int activeRow) {
  const int i = activeRow;
  if (i < 1 || i > state.EntryCount) return false;
  if (!s.data.messages || s.data.messages->show(DeleteQuestionText(i), DeleteQuestionTitle,
                                                platform::Buttons::YesNo) != platform::Answer::Yes)
    return false;
  const EntryPaths p = RegistrationPaths(s);
  if (i == 1 && state.EntryCount == 1) {
    const FileReplacement files[2] = {{p.ent, p.temp1, nullptr}, {p.en2, p.temp2, nullptr}};
    if (!ReplaceFiles(s, files, 2)) return false;
    state.EntryCount = 0;
    return true;
  }

  const int length = EntryFileRecordLength(s, state);
  if (length < 0) return false;
  if (length == 0 || GenerationOfLength(length) == EntryGeneration::Unknown) {
    ShowFileProblem(s, p.ent, TextCannotRead);
    return false;
  }
  Bytes ent, en2;
  if (!ReadWholeFile(s, p.ent, ent) || !ReadWholeFile(s, p.en2, en2)) return false;
  const int count = state.EntryCount;
  if (ent.size() < std::size_t(count) * std::size_t(length)) {
    ShowFileProblem(s, p.ent, data::TextFileTooShort);
    return false;
  }
  if (en2.size() < std::size_t(count) * EntryIndexRecordLength) {
    ShowFileProblem(s, p.en2, data::TextFileTooShort);
    return false;
  }
  // Records are copied byte for byte in their own generation; the later
  // ones move down one position and keep their stored numbers.
  Bytes newEnt, newEn2;
  for (int k = 1; k <= count; ++k) {
    if (k == i) continue;
    const auto e = ent.begin() + std::ptrdiff_t(k - 1) * length;
    newEnt.insert(newEnt.end(), e, e + length);
    const auto x = en2.begin() + std::ptrdiff_t(k - 1) * EntryIndexRecordLength;
    newEn2.insert(newEn2.end(), x, x + EntryIndexRecordLength);
  }
  const FileReplacement files[2] = {{p.ent, p.temp1, &newEnt}, {p.en2, p.temp2, &newEn2}};
  if (!ReplaceFiles(s, files, 2)) return false;
  state.EntryCount = static_cast<std::int16_t>(count - 1);
  return true;
}

} // namespace qora::registration

#pragma once
// Byte layout of the registration files: little-endian, packed, field after
// field; 16-bit integers signed; titles 50 bytes of code page 932.
#include <cstddef>
#include <string>
#include <vector>

#include "registration/entry_record.h"

namespace qora::registration {

using Bytes = std::vector<unsigned char>;

// The 52 bytes of an index record, and back (`bytes` holds at least 52).
Bytes EncodeEntryIndexRecord(const EntryIndexRecord &r);
EntryIndexRecord DecodeEntryIndexRecord(const unsigned char *bytes);

// The 4918 bytes of a current record, and back (`bytes` holds at least 4918).
Bytes EncodeEntryRecord(const EntryRecord &r);
EntryRecord DecodeEntryRecord(const unsigned char *bytes);

// A record of an older generation (`bytes` holds at least its record length)
// as the current record a conversion makes of it: 16-bit lists and ranges
// widened with their sign, the fields the generation lacks zero, the view
// angles in the view block with a parallel projection and, for the
// generations without an eye, the viewing direction of a new window.
EntryRecord DecodeOldEntryRecord(const unsigned char *bytes, EntryGeneration generation);

// The eye a converted record of a generation without one carries.
inline constexpr std::array<float, 3> ConvertedRecordEye = {1.0f, -1.0f, 0.9902427f};

// Title text (UTF-8) to the 50 bytes of a record: trailing blanks removed,
// converted to code page 932, cut at 50 bytes (a double-byte character that
// would be split is left out) and padded with blanks.
EntryTitle TitleFromText(const std::string &text);
// The title of a record as text (UTF-8) without trailing blanks.
std::string TitleText(const EntryTitle &title);

} // namespace qora::registration

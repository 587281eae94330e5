#pragma once
// Folder and name handling of data-file values and chosen paths. Stored
// values may use '\' (as the package's other programs write them) or '/';
// both count as separators when reading.
#include <string>
#include <string_view>

namespace qora::data {

struct FolderAndName {
  std::string folder; // without the separator before the name
  std::string name;
};

// Splits a stored data-file value ("<folder>\<name>") at its last separator.
// An empty value gives `programFolder` and an empty name; a value without
// any separator gives an empty folder and the whole value as the name.
FolderAndName SplitFolderAndName(std::string_view value, std::string_view programFolder);

// The stored form of a data-file pair: the folder and the name, each without
// leading and trailing blanks, joined by one backslash (an empty pair gives
// "\").
std::string JoinDataFileValue(std::string_view folder, std::string_view name);

// Splits a chosen file path into its folder (without the last separator) and
// base name (the file name up to its last dot, or the whole file name when it
// holds none), both without leading and trailing blanks. Nothing is cut.
FolderAndName SplitChosenPath(std::string_view path);

// Removes one trailing '\' or '/' (an empty path stays empty).
std::string StripTrailingBackslash(std::string_view path);

// Path of the data file `name` + "." + `extension` in `folder`, as the file
// system holds it: when a file of that name exists whose extension differs
// only in letter case, that file's path; otherwise the path with `extension`
// as given. The folder may use either separator.
std::string DataFilePath(std::string_view folder, std::string_view name,
                         std::string_view extension);

// Blanks removed from both ends (the trimming of folder and name values).
std::string TrimBlanks(std::string_view text);

} // namespace qora::data

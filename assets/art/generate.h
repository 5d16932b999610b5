// Writes every generated picture into a folder.
#pragma once

#include <string>
#include <vector>

namespace art {

// The file names, in the order they are written.
std::vector<std::string> GeneratedFiles();
inline constexpr const char* ContactSheetFile = "contact-sheet.png";

// Writes GeneratedFiles() and the contact sheet into `dir`, which must exist.
void GenerateAll(const std::string& dir);

}  // namespace art

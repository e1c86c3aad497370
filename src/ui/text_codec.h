// Conversion between the stores' bytes and Qt's text at the window's edge, by the code page.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace pindrel {

QString to_qstring(std::string_view bytes, const CodePage& code_page);
// Characters the code page lacks become "?".
std::string to_bytes(const QString& text, const CodePage& code_page);

// A file path as the user reads it: the system's bytes decoded as file names are.
QString shown_path(const std::string& path);
// The other way: a path chosen in a file chooser as the system's bytes.
std::string local_path(const QString& path);

// The characters of the text that the code page lacks, each once, in order of appearance.
QString characters_lacking(const QString& text, const CodePage& code_page);

}  // namespace pindrel

// Paste as plain text: the editor gets only the clipboard's plain text, and the clipboard keeps
// everything it held (rich text and pictures included). What it held is kept meanwhile in a
// private snapshot file, for the user's eyes only, and removed once the clipboard is restored.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "io/file_access.h"
#include "text/code_page.h"

namespace pindrel {

class Clipboard;

struct PlainPaste {
    Clipboard* clipboard = nullptr;
    std::string snapshot_path;
    const CodePage* code_page = nullptr;
    const FileAccess* file_access = nullptr;
    // What to tell the user, in order, each before the paste goes on.
    std::function<void(const QString&)> tell;
    // The text to put in, as the store's code page would hold it.
    std::function<void(const QString&)> insert;
};

void paste_plain_text(const PlainPaste& paste);

}  // namespace pindrel

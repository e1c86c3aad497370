// The words of what the workspace asks and tells, and of the reasons a file could not be read or
// written, in the user's language.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "io/status.h"
#include "text/code_page.h"
#include "workspace/question.h"
#include "workspace/workspace.h"

namespace pindrel {

class MessageTexts {
    Q_DECLARE_TR_FUNCTIONS(MessageTexts)
  public:
    static QString question(const Question& question, const CodePage& code_page);
    static QString notice(const Notice& notice, const CodePage& code_page);
    // "Code page … has no place for these characters; they are <pasted or stored> as "?": …".
    static QString lacking(const QString& lacking, bool pasted, const CodePage& code_page);
    // Why a file operation failed, as the message boxes name it.
    static QString reason_of(const Status& status);
    // What Undo (or Redo) would do: "Undo delete of "rent receipts"".
    static QString change_hint(const Workspace::ChangeHint& hint, bool redo,
                               const CodePage& code_page);
    // Undo while the shown record has typing not yet saved.
    static QString typing_undo_hint();
    // "Unable to read <path>: <reason>".
    static QString unable_to_read(const std::string& path, const Status& status);
};

}  // namespace pindrel

// The window's texts in the user's language: Pindrel's own translations are built into the
// program; Qt's (its dialogs and standard buttons) come from the system where installed.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace pindrel {

// Installs Pindrel's translation, and Qt's own for the same language, for the first of the
// locale's languages Pindrel speaks. Returns whether one was installed.
bool install_translations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace pindrel

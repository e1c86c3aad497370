// The window's start: one window per set of files (a second start hands its request to the
// running one), the setup taken from the screen and the session, and the session's end.
#pragma once

#include <QStringList>
#include <string>

#include "app/file_locations.h"

namespace pindrel {

// Runs the window until it closes, under the QApplication already made; request is what it
// is asked to show ("--search TEXT", as TForm1::open_request takes it). The exit status.
int run_window(FileLocations files, std::string locale_name, const QStringList& request);

}  // namespace pindrel

// The window's start: one window per set of files (a second start hands its request to the
// running one before it needs a display), the setup taken from the screen and the session, and
// the session's end.
#pragma once

#include <QStringList>
#include <string>

#include "app/file_locations.h"
#include "app/window_claim.h"

namespace pindrel {

class SingleInstance;
class TForm1;

// What later starts ask the window (listening at instance) brings it forward and is carried
// out there, in the order they asked.
void hand_requests_to(TForm1& window, SingleInstance& instance);

// Runs the window until it closes, under the QApplication already made; request is what it
// is asked to show ("--search TEXT", as TForm1::open_request takes it), claim what the start
// found of a window running on the same files (see claim_window). The exit status.
int run_window(FileLocations files, std::string locale_name, const QStringList& request,
               WindowClaim claim);

// A start that cannot show the window (no display, or a request too large for the running one)
// says why on the terminal, in the user's language, with nothing shown: under a
// QCoreApplication. The exit status.
int refuse_window(const WindowClaim& claim, const FileLocations& files);

}  // namespace pindrel

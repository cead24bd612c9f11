// The editor program: runs the main window; the hidden --screenshot FILE saves a picture
// of the window instead (for the documentation).
#pragma once

namespace scrivano {
int runEditor(int argc, char** argv);
}

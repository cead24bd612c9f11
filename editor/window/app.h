// The editor program: runs the main window; the hidden --screenshot FILE saves a picture
// of the window instead (for the documentation).
#pragma once

namespace scrivano {

class FolderLock;

int runEditor(int argc, char** argv);

// Takes the current folder for this editor and keeps what a dead editor left in the working
// file, telling the author; false (after telling why) when the editor must not start here.
bool takeFolder(FolderLock& lock);

}  // namespace scrivano

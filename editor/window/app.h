// The editor program: runs the main window; the hidden --screenshot FILE saves a picture
// of the window instead (for the documentation).
#pragma once

class QString;

namespace scrivano {

class FolderLock;
struct Recovery;
class WriteitWriteit;

int runEditor(int argc, char** argv);

// Takes the current folder for this editor and keeps what a dead editor left in the working
// files; false (after telling why) when the editor must not start here. With `recovery`,
// work that knows its story is handed over for the window to bring back (and to tell of);
// otherwise the author is told where its copy is.
bool takeFolder(FolderLock& lock, Recovery* recovery = nullptr);

// The window shown once the folder is taken: the work a dead editor left (takeFolder's
// `recovery`) brought back and told of, or else the story chosen in the open dialog
// (`story` first, when named). `remembered` restores the panes of the last session. False
// when nothing was chosen: the program ends.
bool startSession(WriteitWriteit& window, const Recovery& recovery, const QString& story, bool remembered);

// From now on SIGTERM and SIGHUP end the editor as an Exit with nobody to answer would:
// nothing unsaved, the working files go; unsaved work, it stays for the next start to bring
// back. Either way the program ends with status 0.
void endOnSignals(WriteitWriteit& window, FolderLock& lock);

}  // namespace scrivano

// The help command and the seam through which the editor starts other programs.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace scrivano {

// Starts program with its arguments as a separate process, without waiting and without a
// shell. False when it could not be started.
bool startDetached(const QString& program, const QStringList& arguments);

// Tests record the programs started instead; an empty function brings back QProcess.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void setProcessStarter(ProcessStarter starter);

// The manual "manulia.html", opened by xdg-open: the copy in the current directory when
// there is one; otherwise the kit's own (beside the program, else where the kit is
// installed); when neither exists, the current directory's name all the same, and what
// happens then is the viewer's business.
inline const QString kHelpFile = QStringLiteral("manulia.html");
QString helpFilePath();
void startHelp();

}  // namespace scrivano

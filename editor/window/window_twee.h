// The file dialog of "File > Import Twee or Twine Story...", with a seam for tests.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace scrivano {

// Asks for the Twee or Twine file to import, starting in `folder`; empty when none was chosen.
using TweeFileChooser = std::function<QString(QWidget* parent, const QString& folder)>;
// Tests choose the file themselves; an empty function brings back the real file dialog.
void setTweeFileChooser(TweeFileChooser chooser);

}  // namespace scrivano

// Combo boxes as a screen reader should hear them: by their names. Qt on Linux names a combo
// box by its current value ("(none)"), which leaves a screen reader saying the same word for
// every target box; installed once at start, this names it by its accessible name or its
// label and keeps the value as its value.
#pragma once

namespace scrivano {

void installAccessibleComboBoxes();

}  // namespace scrivano

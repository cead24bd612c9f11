// The paper sizes of the printed edition and their margins, in PostScript points. The
// inner margin (the binding side) is the wider one, and every margin is well inside what
// print-on-demand printers ask for (at least a quarter inch from each trimmed edge,
// more at the spine).
#pragma once

#include <optional>
#include <string>

namespace print {

enum class PageSize { A5, SixByNine, Letter };

struct PageGeometry {
  double width = 0, height = 0;
  double top = 0, bottom = 0, inner = 0, outer = 0;
  double bodySize = 10.5;  // the body type's size
};

PageGeometry geometryOf(PageSize size);

// "a5", "6x9" or "letter" (any case), as the command line and the editor name them.
std::optional<PageSize> pageSizeNamed(const std::string& name);
const char* pageSizeName(PageSize size);  // "a5", "6x9", "letter"
const char* pageSizeLabel(PageSize size); // "A5 (148 x 210 mm)", "6 x 9 in", "US Letter (8.5 x 11 in)"

}  // namespace print

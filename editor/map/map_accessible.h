// The story map as a screen reader reads it: the view a list whose items are the boxes,
// each named by its paragraph, its findings (and the arrows left out) as its description.
#pragma once

namespace scrivano {

// Makes the map's views answer so; called once, before a view is read.
void installAccessibleMapView();

}  // namespace scrivano

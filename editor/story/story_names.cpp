/*
 * Keeps the paragraph names in a sorted list that may hold equal entries, with a separate set of
 * the names that are written. nameLess defines the order for sorting, insertion and binary search
 * alike, so the list must stay sorted by it or lookups miss entries. The written set is keyed by
 * name, not by row, so equal entries share one mark.
 */
#include "story/story_names.h"

#include <algorithm>

#include "platform/story_text.h"

namespace scrivano {

namespace {

// -1, 0 or 1 as a comes before, with or after b in the order people sort names in: runs
// of digits by their number ("Para2" before "Para10"), everything else without regard to
// case.
int naturalCompare(QStringView a, QStringView b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype ei = i, ej = j;
      while (ei < a.size() && a[ei].isDigit()) ++ei;
      while (ej < b.size() && b[ej].isDigit()) ++ej;
      // The numbers without their leading zeros: the longer is the larger, else digit by digit.
      qsizetype si = i, sj = j;
      while (si + 1 < ei && a[si] == u'0') ++si;
      while (sj + 1 < ej && b[sj] == u'0') ++sj;
      // "007" against "12" becomes "7" against "12", and one digit is fewer than two, so it sorts
      // first. The zero-skipping loops stop at the last digit, so "000" still compares as "0".
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      // With equal lengths, comparing as text gives the numeric order, and no number is ever
      // converted, so long digit runs cannot overflow.
      if (const int c = a.sliced(si, ei - si).compare(b.sliced(sj, ej - sj)); c != 0) return c < 0 ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  // Equal so far: the name with something left over comes later, "Para" before "Para2".
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool nameLess(const QString& a, const QString& b) {
  const int c = naturalCompare(a, b);
  // "Para02" and "para2" tie in the natural order, and the exact comparison then separates them.
  // Only identical names are left equivalent, which firstEqual needs to find its entry at the
  // lower bound.
  return c != 0 ? c < 0 : a < b;
}

int StoryNames::firstEqual(const QString& name) const {
  const auto it = std::lower_bound(names_.cbegin(), names_.cend(), name, nameLess);
  if (it != names_.cend() && *it == name) return static_cast<int>(it - names_.cbegin());
  return -1;
}

void StoryNames::add(const QString& name) {
  names_.insert(std::upper_bound(names_.cbegin(), names_.cend(), name, nameLess) - names_.cbegin(), name);
}

void StoryNames::remove(const QString& name) {
  const int row = firstEqual(name);
  if (row < 0) return;
  names_.removeAt(row);
  // While another equal entry remains, the shared mark has to stay.
  if (!contains(name)) written_.remove(name);
}

void StoryNames::rename(const QString& from, const QString& to) {
  // Read first, because remove may clear the mark.
  const bool written = isWritten(from);
  remove(from);
  written_.remove(from);
  if (!contains(to)) add(to);
  setWritten(to, written);
}

void StoryNames::setWritten(const QString& name, bool written) {
  if (written)
    written_.insert(name);
  else
    written_.remove(name);
}

void StoryNames::setNames(QStringList names, const QSet<QString>& written) {
  // Sorted here because the callers may pass any order. Duplicates are kept.
  std::sort(names.begin(), names.end(), nameLess);
  names_ = std::move(names);
  written_ = written;
}

void StoryNames::clear() {
  names_.clear();
  written_.clear();
}

std::vector<std::string> StoryNames::storyNames() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(names_.size()));
  for (const QString& name : names_) out.push_back(toStory(name));
  return out;
}

}  // namespace scrivano

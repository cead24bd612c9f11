#include "story/story_names.h"

#include <algorithm>

#include "platform/story_text.h"

namespace scrivano {

bool nameLess(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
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
  if (!contains(name)) written_.remove(name);
}

void StoryNames::rename(const QString& from, const QString& to) {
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

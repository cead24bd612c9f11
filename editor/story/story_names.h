// The name index: every paragraph name the story knows, in the editor's sorted order, and
// whether each one's record has content (written) or not.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace scrivano {

// The order of every sorted list, as people sort names: numbers by their value ("Para2"
// before "Para10"), letters without regard to case; then exactly, so that equal names
// stand together and the first of them is found by binary search.
bool nameLess(const QString& a, const QString& b);

class StoryNames {
 public:
  int count() const { return static_cast<int>(names_.size()); }
  const QString& at(int row) const { return names_[row]; }
  const QStringList& all() const { return names_; }
  bool contains(const QString& name) const { return firstEqual(name) >= 0; }
  // The first entry equal to name, or -1.
  int firstEqual(const QString& name) const;
  bool isWritten(const QString& name) const { return written_.contains(name); }

  // Adds the name in its place, after equal entries.
  void add(const QString& name);
  // Removes the first entry equal to the name; its written mark goes with the last one.
  void remove(const QString& name);
  // A rename: the old name's entry out, the new one in (once), its written mark moved.
  void rename(const QString& from, const QString& to);
  void setWritten(const QString& name, bool written);
  // Every name at once (in any order) and those of them that are written.
  void setNames(QStringList names, const QSet<QString>& written);
  void clear();

  // The names as the story file holds them (Windows-1252), in index order.
  std::vector<std::string> storyNames() const;

 private:
  QStringList names_;
  QSet<QString> written_;
};

}  // namespace scrivano

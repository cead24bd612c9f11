// The file picker form: its controls, their places, and the events both of its users share.
#include "open_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStorageInfo>
#include <algorithm>

namespace scrivano {

namespace {

OpenForm::ModalRunner& modalRunner() {
  static OpenForm::ModalRunner runner;
  return runner;
}

bool nameBefore(const QString& a, const QString& b) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

// "*" any run of characters, "?" any one; the letters already case-folded.
bool globMatch(const QString& name, const QString& glob) {
  qsizetype n = 0;
  qsizetype g = 0;
  qsizetype starAt = -1;
  qsizetype resumeAt = 0;
  while (n < name.size()) {
    if (g < glob.size() && (glob[g] == QLatin1Char('?') || glob[g] == name[n])) {
      ++n;
      ++g;
    } else if (g < glob.size() && glob[g] == QLatin1Char('*')) {
      starAt = g++;
      resumeAt = n;
    } else if (starAt >= 0) {
      g = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == QLatin1Char('*')) ++g;
  return g == glob.size();
}

QString withoutTrailingSlash(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

template <typename W>
W* placed(W* widget, const QString& name, const TwipRect& twips) {
  widget->setObjectName(name);
  widget->setGeometry(toPixels(twips));
  return widget;
}

}  // namespace

QRect toPixels(const TwipRect& t) {
  return {t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, t.width / kTwipsPerPixel, t.height / kTwipsPerPixel};
}

bool matchesPattern(const QString& name, const QString& pattern) {
  const QString folded = name.toCaseFolded();
  const QStringList globs = pattern.split(QLatin1Char(';'));
  for (const QString& glob : globs) {
    const QString g = glob.trimmed().toCaseFolded();
    if (globMatch(folded, g.isEmpty() ? QStringLiteral("*") : g)) return true;
  }
  return false;
}

OpenForm::OpenForm(const OpenFormGeometry& geometry, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QCoreApplication::translate("OpenDialog", "Open a Game File"));
  setFixedSize(geometry.formWidth / kTwipsPerPixel, geometry.formHeight / kTwipsPerPixel);
  setSizeGripEnabled(false);
  // The places were drawn for a small face: Liberation Sans (the metrics of Arial) at 8
  // points keeps the texts inside them.
  QFont face;
  face.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
  face.setStyleHint(QFont::SansSerif);
  face.setPointSize(8);
  setFont(face);

  c_.Label1 = placed(new QLabel(QCoreApplication::translate("OpenDialog", "Please select a path and &file name:"), this), QStringLiteral("Label1"),
                     geometry.Label1);
  c_.Text1 = placed(new QLineEdit(QStringLiteral("*.adv"), this), QStringLiteral("Text1"), geometry.Text1);
  c_.File1 = placed(new QListWidget(this), QStringLiteral("File1"), geometry.File1);
  c_.Dir1 = placed(new QListWidget(this), QStringLiteral("Dir1"), geometry.Dir1);
  c_.Drive1 = placed(new QComboBox(this), QStringLiteral("Drive1"), geometry.Drive1);
  c_.Command2 = placed(new QPushButton(QCoreApplication::translate("OpenDialog", "&Load"), this), QStringLiteral("Command2"), geometry.Command2);
  c_.Command1 = placed(new QPushButton(QCoreApplication::translate("OpenDialog", "&Quit"), this), QStringLiteral("Command1"), geometry.Command1);
  c_.Command2->setEnabled(false);
  // What a screen reader says for each list: the label names the name field.
  c_.Label1->setBuddy(c_.Text1);
  c_.Text1->setAccessibleName(QCoreApplication::translate("OpenDialog", "File name"));
  c_.File1->setAccessibleName(QCoreApplication::translate("OpenDialog", "Files"));
  c_.Dir1->setAccessibleName(QCoreApplication::translate("OpenDialog", "Folders"));
  c_.Drive1->setAccessibleName(QCoreApplication::translate("OpenDialog", "Drives"));
  // Enter belongs to the lists (going into a folder), never to a button.
  for (QPushButton* button : {c_.Command2, c_.Command1}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  c_.File1->setSelectionMode(QAbstractItemView::SingleSelection);
  c_.Dir1->setSelectionMode(QAbstractItemView::SingleSelection);

  pattern_ = c_.Text1->text();
  fillDrives();
  setDirPath(QDir::currentPath());

  connect(c_.Drive1, &QComboBox::activated, this, &OpenForm::onDriveChosen);
  connect(c_.Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { setDirPath(item->data(Qt::UserRole).toString()); });
  connect(c_.File1, &QListWidget::itemClicked, this, [this] { onFileClicked(); });
  connect(c_.File1, &QListWidget::itemDoubleClicked, this, [this] { onFileDoubleClicked(); });
  connect(c_.Text1, &QLineEdit::textChanged, this, &OpenForm::onTextChanged);
  connect(c_.Command2, &QPushButton::clicked, this, [this] { loadClicked(); });
  connect(c_.Command1, &QPushButton::clicked, this, [this] { quitClicked(); });
}

OpenForm::~OpenForm() = default;

void OpenForm::fillDrives() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString root = volume.rootPath();
    // Containers bind single files over paths; only folders are volumes to browse.
    if (!QFileInfo(root).isDir() || roots.contains(root)) continue;
    roots << root;
  }
  roots.removeAll(QStringLiteral("/"));
  std::sort(roots.begin(), roots.end(), nameBefore);
  roots.prepend(QStringLiteral("/"));
  for (const QString& root : roots) c_.Drive1->addItem(root, root);
}

void OpenForm::setDirPath(const QString& path) {
  const QFileInfo info(path);
  if (!info.isDir()) return;
  dirPath_ = withoutTrailingSlash(QDir::cleanPath(info.absoluteFilePath()));
  fillDirectories();
  // The drive list shows the volume holding the folder: the longest root it begins with.
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < c_.Drive1->count(); ++i) {
    const QString root = c_.Drive1->itemData(i).toString();
    const bool inside = root == QLatin1String("/") || dirPath_ == root || dirPath_.startsWith(root + QLatin1Char('/'));
    if (inside && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  c_.Drive1->setCurrentIndex(best);
  filePath_ = dirPath_;
  fillFiles();
}

void OpenForm::fillDirectories() {
  c_.Dir1->clear();
  // The folders leading down to the current one, each below the last, then its subfolders.
  QStringList parts = dirPath_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  int depth = 0;
  auto addFolder = [this](const QString& text, const QString& full, int indent) {
    auto* item = new QListWidgetItem(QString(indent * 2, QLatin1Char(' ')) + text, c_.Dir1);
    item->setData(Qt::UserRole, full);
    return item;
  };
  QListWidgetItem* current = addFolder(QStringLiteral("/"), path, depth);
  for (const QString& part : parts) {
    path = path == QLatin1String("/") ? path + part : path + QLatin1Char('/') + part;
    current = addFolder(part, path, ++depth);
  }
  QStringList children = QDir(dirPath_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(children.begin(), children.end(), nameBefore);
  const QString prefix = dirPath_ == QLatin1String("/") ? dirPath_ : dirPath_ + QLatin1Char('/');
  for (const QString& child : children) addFolder(child, prefix + child, depth + 1);
  c_.Dir1->setCurrentItem(current);
}

void OpenForm::setPattern(const QString& pattern) {
  pattern_ = pattern;
  fillFiles();
}

void OpenForm::fillFiles() {
  c_.File1->clear();
  QStringList names;
  for (const QFileInfo& info : QDir(filePath_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
    if (matchesPattern(info.fileName(), pattern_)) names << info.fileName();
  }
  std::sort(names.begin(), names.end(), nameBefore);
  c_.File1->addItems(names);
}

QString OpenForm::selectedFileName() const {
  const QList<QListWidgetItem*> selected = c_.File1->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

QString OpenForm::fullPath(const QString& name) const {
  return filePath_.endsWith(QLatin1Char('/')) ? filePath_ + name : filePath_ + QLatin1Char('/') + name;
}

void OpenForm::onDriveChosen(int index) {
  if (index >= 0) setDirPath(c_.Drive1->itemData(index).toString());
}

void OpenForm::onFileClicked() {
  const QString name = selectedFileName();
  if (name.isEmpty()) return;
  c_.Text1->setText(name);
  c_.Command2->setEnabled(true);
}

void OpenForm::onFileDoubleClicked() {
  onFileClicked();
  if (c_.Command2->isEnabled()) loadClicked();
}

void OpenForm::onTextChanged(const QString& text) {
  c_.Command2->setEnabled(true);
  if (text != selectedFileName()) setPattern(text);
}

void OpenForm::load() {
  if (loaded_) return;
  loaded_ = true;
  formLoad();
}

void OpenForm::unload() {
  if (!loaded_) return;
  loaded_ = false;
  formUnload();
}

void OpenForm::done(int result) {
  unload();
  QDialog::done(result);
}

void OpenForm::showEvent(QShowEvent* event) {
  load();
  if (!event->spontaneous()) {
    const QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                       : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  QDialog::showEvent(event);
}

void OpenForm::runModal() {
  if (ModalRunner& runner = modalRunner()) {
    load();
    runner(*this);
    if (loaded_) done(QDialog::Rejected);
    return;
  }
  exec();
}

void OpenForm::setModalRunner(ModalRunner runner) { modalRunner() = std::move(runner); }

}  // namespace scrivano

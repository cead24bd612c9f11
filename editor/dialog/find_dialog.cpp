// The find and replace dialog's controls and its list of results.
#include "find_dialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

#include "platform/story_text.h"

namespace scrivano {

namespace {

constexpr std::size_t kAround = 30;  // characters shown on each side of a match

// The field's text around the match, on one line, with "..." where it is cut.
QString around(const SearchHit& hit, std::size_t length) {
  const std::string& text = hit.fieldText;
  const std::size_t from = hit.at > kAround ? hit.at - kAround : 0;
  const std::size_t to = std::min(text.size(), hit.at + length + kAround);
  QString shown = fromStory(std::string_view(text).substr(from, to - from));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  if (from > 0) shown.prepend(QStringLiteral("..."));
  if (to < text.size()) shown.append(QStringLiteral("..."));
  return shown;
}

// "3 matches in 2 paragraphs": one whole sentence for each of the four forms, since
// languages do not make their plurals alike.
const char* matchesLine(std::size_t matches, std::size_t paragraphs) {
  if (matches == 1) {
    return paragraphs == 1 ? QT_TRANSLATE_NOOP("FindDialog", "%1 match in %2 paragraph")
                           : QT_TRANSLATE_NOOP("FindDialog", "%1 match in %2 paragraphs");
  }
  return paragraphs == 1 ? QT_TRANSLATE_NOOP("FindDialog", "%1 matches in %2 paragraph")
                         : QT_TRANSLATE_NOOP("FindDialog", "%1 matches in %2 paragraphs");
}

QCheckBox* check(const char* text, const char* name, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QCoreApplication::translate("FindDialog", text), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

}  // namespace

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent),
      find_(new QLineEdit(this)),
      replace_(new QLineEdit(this)),
      texts_(check(QT_TRANSLATE_NOOP("FindDialog", "Paragraph &texts"), "FindInTexts", true, this)),
      options_(check(QT_TRANSLATE_NOOP("FindDialog", "&Option texts"), "FindInOptions", true, this)),
      // A paragraph's name is renamed everywhere it stands: only when the author asks.
      names_(check(QT_TRANSLATE_NOOP("FindDialog", "Paragraph &names"), "FindInNames", false, this)),
      objects_(check(QT_TRANSLATE_NOOP("FindDialog", "O&bject names"), "FindInObjects", true, this)),
      case_(check(QT_TRANSLATE_NOOP("FindDialog", "&Match case"), "FindMatchCase", false, this)),
      words_(check(QT_TRANSLATE_NOOP("FindDialog", "&Whole words"), "FindWholeWords", false, this)),
      keepCase_(check(QT_TRANSLATE_NOOP("FindDialog", "&Keep the letter case of each match"), "FindKeepCase", true, this)),
      list_(new QTreeWidget(this)),
      status_(new QLabel(this)),
      findButton_(new QPushButton(QCoreApplication::translate("FindDialog", "&Find All"), this)),
      replaceButton_(new QPushButton(QCoreApplication::translate("FindDialog", "&Replace"), this)),
      replaceAllButton_(new QPushButton(QCoreApplication::translate("FindDialog", "Replace A&ll"), this)) {
  setObjectName(QStringLiteral("FindDialog"));
  setWindowTitle(QCoreApplication::translate("FindDialog", "Find and Replace"));
  setModal(false);
  find_->setObjectName(QStringLiteral("FindText"));
  replace_->setObjectName(QStringLiteral("ReplaceText"));
  list_->setObjectName(QStringLiteral("FindResults"));
  status_->setObjectName(QStringLiteral("FindStatus"));
  findButton_->setDefault(true);
  findButton_->setAutoDefault(true);

  auto* fields = new QGridLayout;
  auto* findLabel = new QLabel(QCoreApplication::translate("FindDialog", "F&ind:"), this);
  findLabel->setBuddy(find_);
  fields->addWidget(findLabel, 0, 0);
  fields->addWidget(find_, 0, 1);
  fields->addWidget(findButton_, 0, 2);
  auto* replaceLabel = new QLabel(QCoreApplication::translate("FindDialog", "Re&place with:"), this);
  replaceLabel->setBuddy(replace_);
  fields->addWidget(replaceLabel, 1, 0);
  fields->addWidget(replace_, 1, 1);
  auto* replaceButtons = new QHBoxLayout;
  replaceButtons->addWidget(replaceButton_);
  replaceButtons->addWidget(replaceAllButton_);
  fields->addLayout(replaceButtons, 1, 2);
  auto* where = new QHBoxLayout;
  where->addWidget(new QLabel(QCoreApplication::translate("FindDialog", "Look in:"), this));
  for (QCheckBox* box : {texts_, options_, names_, objects_}) where->addWidget(box);
  where->addStretch();
  auto* how = new QHBoxLayout;
  how->addWidget(case_);
  how->addWidget(words_);
  how->addWidget(keepCase_);
  // The case of a match is kept only where case is not matched.
  connect(case_, &QCheckBox::toggled, keepCase_, [this](bool on) { keepCase_->setEnabled(!on); });
  how->addStretch();

  list_->setAccessibleName(QCoreApplication::translate("FindDialog", "Matches"));
  list_->setColumnCount(3);
  list_->setHeaderLabels({QCoreApplication::translate("FindDialog", "Paragraph"), QCoreApplication::translate("FindDialog", "Field"), QCoreApplication::translate("FindDialog", "Text")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->header()->resizeSection(0, 140);
  list_->header()->resizeSection(1, 110);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(where);
  layout->addLayout(how);
  layout->addWidget(list_);
  layout->addWidget(status_);
  layout->addWidget(close);
  resize(640, 420);

  connect(findButton_, &QPushButton::clicked, this, &FindDialog::findAsked);
  connect(find_, &QLineEdit::returnPressed, this, &FindDialog::findAsked);
  connect(replaceButton_, &QPushButton::clicked, this, [this] { emit replaceAsked(false); });
  connect(replaceAllButton_, &QPushButton::clicked, this, [this] { emit replaceAsked(true); });
  connect(close, &QDialogButtonBox::rejected, this, &FindDialog::reject);
  connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    const auto row = static_cast<std::size_t>(list_->indexOfTopLevelItem(item));
    if (row < hits_.size()) emit paragraphChosen(fromStory(hits_[row].paragraph));
  });
}

SearchQuery FindDialog::query() const {
  SearchQuery q;
  q.text = toStory(find_->text());
  q.inTexts = texts_->isChecked();
  q.inOptions = options_->isChecked();
  q.inNames = names_->isChecked();
  q.inObjects = objects_->isChecked();
  q.matchCase = case_->isChecked();
  q.wholeWords = words_->isChecked();
  q.keepCase = keepCase_->isChecked();
  return q;
}

QString FindDialog::replacement() const { return replace_->text(); }

void FindDialog::showResults(const std::vector<SearchHit>& hits, const QString& note) {
  hits_ = hits;
  list_->clear();
  const std::size_t length = query().text.size();
  QList<QTreeWidgetItem*> items;
  std::set<std::string> paragraphs;
  for (const SearchHit& hit : hits_) {
    paragraphs.insert(hit.paragraph);
    items << new QTreeWidgetItem(
        QStringList{fromStory(hit.paragraph), QString::fromStdString(fieldLabel(hit.field, hit.row)), around(hit, length)});
  }
  list_->addTopLevelItems(items);
  if (!items.isEmpty()) list_->setCurrentItem(items.first());
  status_->setText(!note.isEmpty() ? note
                                   : QCoreApplication::translate("FindDialog", matchesLine(hits_.size(), paragraphs.size()))
                                         .arg(hits_.size())
                                         .arg(paragraphs.size()));
}

const SearchHit* FindDialog::chosenResult() const {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  if (row >= 0 && static_cast<std::size_t>(row) < hits_.size()) return &hits_[static_cast<std::size_t>(row)];
  return hits_.empty() ? nullptr : &hits_.front();
}

}  // namespace scrivano

// The story tests' pane: a summary, the list, and its two buttons.
#include "story_tests/story_tests_pane.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "message_box.h"
#include "story/paragraph_navigator.h"
#include "story_tests/story_tests_runner.h"

namespace scrivano {

namespace {
constexpr int kParagraphRole = Qt::UserRole;
constexpr int kTestRole = Qt::UserRole + 1;
}  // namespace

StoryTestsPane::StoryTestsPane(StoryTestsRunner& runner, ParagraphNavigator& navigator, QWidget* parent)
    : QWidget(parent), runner_(runner), navigator_(navigator) {
  setObjectName(QStringLiteral("StoryTestsPane"));
  setWindowTitle(QCoreApplication::translate("StoryTests", "Story Tests"));
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("storyTestsSummary"));
  summary_->setWordWrap(true);
  failures_ = new QListWidget(this);
  failures_->setObjectName(QStringLiteral("storyTestsFailures"));
  failures_->setAccessibleName(QCoreApplication::translate("StoryTests", "Failing tests"));
  failures_->setWordWrap(true);  // a failure reads whole in a narrow pane
  summary_->setBuddy(failures_);
  auto* buttons = new QHBoxLayout;
  // No Alt letters: docked, the pane shares the window's, and the form and the menus leave
  // none free. Tab reaches the buttons.
  accept_ = new QPushButton(QCoreApplication::translate("StoryTests", "Accept New Result"), this);
  accept_->setObjectName(QStringLiteral("acceptNewResult"));
  accept_->setToolTip(QCoreApplication::translate("StoryTests", "Make the chosen test expect what the story does now (one step: Undo takes it back)"));
  runAgain_ = new QPushButton(QCoreApplication::translate("StoryTests", "Run Again"), this);
  runAgain_->setObjectName(QStringLiteral("runStoryTestsAgain"));
  buttons->addWidget(accept_);
  buttons->addWidget(runAgain_);
  buttons->addStretch();
  layout->addWidget(summary_);
  layout->addWidget(failures_);
  layout->addLayout(buttons);

  connect(failures_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const QString paragraph = item->data(kParagraphRole).toString();
    if (!paragraph.isEmpty()) navigator_.openParagraph(paragraph);
  });
  connect(failures_, &QListWidget::currentRowChanged, this, [this] {
    const QListWidgetItem* item = failures_->currentItem();
    accept_->setEnabled(item != nullptr && item->data(kTestRole).toInt() >= 0 && !runner_.running());
  });
  connect(accept_, &QPushButton::clicked, this, &StoryTestsPane::acceptChosen);
  connect(runAgain_, &QPushButton::clicked, &runner_, &StoryTestsRunner::run);
  connect(&runner_, &StoryTestsRunner::finished, this, &StoryTestsPane::refresh);
  refresh();
}

void StoryTestsPane::refresh() {
  const int row = failures_->currentRow();
  failures_->clear();
  QString summary = runner_.statusText();
  if (summary.isEmpty()) summary = QCoreApplication::translate("StoryTests", "The story has not been saved yet, so it has no tests file.");
  if (summary == QCoreApplication::translate("StoryTests", "Tests: none"))
    summary = QCoreApplication::translate("StoryTests", "No tests yet: \"%1\" does not exist.").arg(runner_.testsFile());
  summary_->setText(summary);
  for (const StoryTestsEntry& e : runner_.entries()) {
    auto* item = new QListWidgetItem(e.text, failures_);
    item->setData(kParagraphRole, e.paragraph);
    item->setData(kTestRole, e.test);
    if (!e.paragraph.isEmpty()) item->setToolTip(QCoreApplication::translate("StoryTests", "Double-click to open paragraph \"%1\"").arg(e.paragraph));
  }
  if (failures_->count() > 0) failures_->setCurrentRow(std::min(std::max(row, 0), failures_->count() - 1));
  const QListWidgetItem* item = failures_->currentItem();
  accept_->setEnabled(item != nullptr && item->data(kTestRole).toInt() >= 0);
}

void StoryTestsPane::acceptChosen() {
  const QListWidgetItem* item = failures_->currentItem();
  if (item == nullptr) return;
  const QString error = runner_.acceptNewResult(item->data(kTestRole).toInt());
  if (!error.isEmpty()) messageBox(error, Buttons::Ok, kProgramName, this);
}

}  // namespace scrivano

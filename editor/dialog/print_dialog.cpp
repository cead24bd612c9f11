// The print dialog: a few choices, one button, and the printing's report below them.
#include "dialog/print_dialog.h"

#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "edition_facts.h"
#include "numbers_file.h"
#include "print_edition.h"

namespace scrivano {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The output's name with the extension of the chosen format.
QString withExtension(const QString& path, bool epub) {
  QString base = path;
  for (const QString& ext : {QStringLiteral(".pdf"), QStringLiteral(".epub")})
    if (base.endsWith(ext, Qt::CaseInsensitive)) base.chop(ext.size());
  return base + (epub ? QStringLiteral(".epub") : QStringLiteral(".pdf"));
}

}  // namespace

PrintDialog::PrintDialog(const QString& story, PrintChoices& choices, QWidget* parent)
    : QDialog(parent), story_(story), choices_(choices) {
  setObjectName(QStringLiteral("PrintDialog"));
  setWindowTitle(QCoreApplication::translate("PrintDialog", "Print Edition"));
  pdf_ = new QRadioButton(QCoreApplication::translate("PrintDialog", "P&DF, for paper"), this);
  pdf_->setObjectName(QStringLiteral("pdfChoice"));
  epub_ = new QRadioButton(QCoreApplication::translate("PrintDialog", "&EPUB, for e-readers"), this);
  epub_->setObjectName(QStringLiteral("epubChoice"));
  pageSize_ = new QComboBox(this);
  pageSize_->setObjectName(QStringLiteral("pageSize"));
  pageSize_->addItem(QString::fromLatin1(print::pageSizeLabel(print::PageSize::A5)));
  pageSize_->addItem(QString::fromLatin1(print::pageSizeLabel(print::PageSize::SixByNine)));
  pageSize_->addItem(QString::fromLatin1(print::pageSizeLabel(print::PageSize::Letter)));
  title_ = new QLineEdit(choices.title, this);
  title_->setObjectName(QStringLiteral("bookTitle"));
  author_ = new QLineEdit(choices.author, this);
  author_->setObjectName(QStringLiteral("bookAuthor"));
  author_->setPlaceholderText(QCoreApplication::translate("PrintDialog", "(none)"));
  const std::string defaultOut = print::defaultOutput(QFile::encodeName(story).toStdString(),
                                                      choices.epub ? print::Format::Epub : print::Format::Pdf);
  output_ = new QLineEdit(QFile::decodeName(defaultOut.c_str()), this);
  output_->setObjectName(QStringLiteral("outputFile"));
  auto* browse = new QPushButton(QCoreApplication::translate("PrintDialog", "&Browse..."), this);
  browse->setObjectName(QStringLiteral("browseOutput"));
  report_ = new QPlainTextEdit(this);
  report_->setObjectName(QStringLiteral("printReport"));
  report_->setReadOnly(true);
  report_->setAccessibleName(QCoreApplication::translate("PrintDialog", "What was printed"));
  report_->setPlaceholderText(QCoreApplication::translate("PrintDialog", "Sections are numbered once and keep their numbers in %1.")
                                  .arg(QFileInfo(QFile::decodeName(print::numbersPathFor(
                                                     QFile::encodeName(story).toStdString()).c_str()))
                                           .fileName()));

  auto* formats = new QHBoxLayout;
  formats->addWidget(pdf_);
  formats->addWidget(epub_);
  formats->addStretch();
  auto* file = new QHBoxLayout;
  file->addWidget(output_, 1);
  file->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("PrintDialog", "Edition:"), formats);
  form->addRow(QCoreApplication::translate("PrintDialog", "Page si&ze:"), pageSize_);
  form->addRow(QCoreApplication::translate("PrintDialog", "&Title:"), title_);
  form->addRow(QCoreApplication::translate("PrintDialog", "&Author:"), author_);
  auto* fileLabel = new QLabel(QCoreApplication::translate("PrintDialog", "&File:"), this);
  fileLabel->setBuddy(output_);
  output_->setAccessibleName(QCoreApplication::translate("PrintDialog", "File"));
  form->addRow(fileLabel, file);
  auto* buttons = new QDialogButtonBox(this);
  print_ = buttons->addButton(QCoreApplication::translate("PrintDialog", "&Print"), QDialogButtonBox::AcceptRole);
  print_->setObjectName(QStringLiteral("printButton"));
  print_->setDefault(true);
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("closeButton"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(report_, 1);
  layout->addWidget(buttons);
  resize(560, 420);

  (choices.epub ? epub_ : pdf_)->setChecked(true);
  pageSize_->setCurrentIndex(choices.pageSize);
  pageSize_->setEnabled(!choices.epub);
  connect(pdf_, &QRadioButton::toggled, this, [this] { formatChosen(); });
  connect(browse, &QPushButton::clicked, this, [this] { this->browse(); });
  // Printing leaves the dialog open: its report is there to read.
  connect(print_, &QPushButton::clicked, this, [this] { printNow(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintDialog::formatChosen() {
  const bool epub = epub_->isChecked();
  pageSize_->setEnabled(!epub);
  output_->setText(withExtension(output_->text(), epub));
}

void PrintDialog::browse() {
  const bool epub = epub_->isChecked();
  const QString chosen = QFileDialog::getSaveFileName(
      this, QCoreApplication::translate("PrintDialog", "Print Edition To"), output_->text(),
      epub ? QCoreApplication::translate("PrintDialog", "EPUB books (*.epub)") : QCoreApplication::translate("PrintDialog", "PDF documents (*.pdf)"));
  if (!chosen.isEmpty()) output_->setText(withExtension(chosen, epub));
}

bool PrintDialog::printNow() {
  choices_.epub = epub_->isChecked();
  choices_.pageSize = pageSize_->currentIndex();
  choices_.title = title_->text();
  choices_.author = author_->text();

  print::PrintRequest request;
  request.story = QFile::encodeName(story_).toStdString();
  request.output = QFile::encodeName(output_->text().trimmed()).toStdString();
  request.format = choices_.epub ? print::Format::Epub : print::Format::Pdf;
  request.pageSize = choices_.pageSize == 2   ? print::PageSize::Letter
                     : choices_.pageSize == 1 ? print::PageSize::SixByNine
                                              : print::PageSize::A5;
  request.title = title_->text().trimmed().toStdString();
  request.author = author_->text().trimmed().toStdString();
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const print::PrintResult result = print::printEdition(request);
  QApplication::restoreOverrideCursor();

  QStringList lines;
  if (result.written) {
    lines << fromUtf8(result.summary);
    // As with --print: the title and author typed once are kept in the story's settings.
    std::string title = request.title, author = request.author;
    if (const std::string note = adv::rememberTitleAndAuthor(request.story, title, author); !note.empty())
      lines << fromUtf8(note);
  } else {
    lines << QCoreApplication::translate("PrintDialog", "Nothing was printed: %1").arg(fromUtf8(result.error));
    for (const std::string& e : result.errors) lines << fromUtf8(e);
  }
  for (const std::string& r : result.report) lines << fromUtf8(r);
  report_->setPlainText(lines.join(QLatin1Char('\n')));
  return result.written;
}

}  // namespace scrivano

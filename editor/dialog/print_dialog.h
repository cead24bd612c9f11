// "File > Print Edition...": the story file printed as a gamebook, a PDF for paper (A5 or
// 6 x 9 in) or an EPUB for e-readers; the report of the printing stays in the dialog.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace scrivano {

// What the author chose last time, for the next opening of the dialog.
struct PrintChoices {
  bool epub = false;
  int pageSize = 0;  // 0 A5, 1 6 x 9 in, 2 US Letter
  QString title, author;
};

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  // story: the story file's path; choices: filled in, and kept up to date.
  PrintDialog(const QString& story, PrintChoices& choices, QWidget* parent);

  QRadioButton* pdfChoice() const { return pdf_; }
  QRadioButton* epubChoice() const { return epub_; }
  QComboBox* pageSize() const { return pageSize_; }
  QLineEdit* bookTitle() const { return title_; }
  QLineEdit* bookAuthor() const { return author_; }
  QLineEdit* outputFile() const { return output_; }
  QPlainTextEdit* report() const { return report_; }
  QPushButton* printButton() const { return print_; }

  // Prints with the dialog's choices and shows the report; whether the edition was written.
  bool printNow();

 private:
  void formatChosen();
  void browse();

  QString story_;
  PrintChoices& choices_;
  QRadioButton* pdf_;
  QRadioButton* epub_;
  QComboBox* pageSize_;
  QLineEdit* title_;
  QLineEdit* author_;
  QLineEdit* output_;
  QPlainTextEdit* report_;
  QPushButton* print_;
};

}  // namespace scrivano

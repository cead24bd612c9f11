// The rename dialog: a label, the name field and OK and Cancel.
#include "rename_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace scrivano {

RenameDialog::RenameDialog(const QString& name, std::function<bool(const QString&)> rename, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(name, this)), rename_(std::move(rename)) {
  setObjectName(QStringLiteral("RenameDialog"));
  setWindowTitle(QCoreApplication::translate("RenameDialog", "Rename Paragraph"));
  auto* label = new QLabel(QCoreApplication::translate("RenameDialog", "New name for paragraph '%1':").arg(name), this);
  label->setTextFormat(Qt::PlainText);
  name_->setObjectName(QStringLiteral("RenameName"));
  name_->setAccessibleName(QCoreApplication::translate("RenameDialog", "New name"));
  name_->setAccessibleDescription(label->text());
  name_->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &RenameDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &RenameDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

void RenameDialog::accept() {
  if (rename_ && !rename_(name_->text())) {
    name_->setFocus();
    name_->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace scrivano

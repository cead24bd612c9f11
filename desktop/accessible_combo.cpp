// A combo box's accessible interface: the name from the widget's accessible name or its
// buddy label, the shown text as the value, the drop-down list and the typing field as its
// children, and the actions that open and close the list.
#include "accessible_combo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace scrivano {

namespace {

class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const QString value = combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    if (t == QAccessible::Value) return value;
    const QString own = QAccessibleWidget::text(t);
    return own.isEmpty() && t == QAccessible::Name ? value : own;
  }

  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.expandable = true;
    st.expanded = combo()->view()->isVisible();
    st.editable = combo()->isEditable();
    return st;
  }

  int childCount() const override { return combo()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->isEditable()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (combo()->view()->isVisible())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* comboFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox") && object != nullptr && object->isWidgetType())
    return new NamedComboBox(static_cast<QComboBox*>(object));
  return nullptr;
}

}  // namespace

void installAccessibleComboBoxes() { QAccessible::installFactory(comboFactory); }

}  // namespace scrivano

// ludovan's form offscreen: the launcher's places, "Load" through the file list with
// the stand-in terminal, the refusal box, the running Timer1 and "Quit".
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "launcher_form.h"
#include "message_box.h"
#include "standin.h"

namespace ludovan {
namespace {

using scrivano::Answer;
using scrivano::MessageRequest;

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(home);
    consolewin::setProgramDirectory(beside_);
    scrivano::setMessageAnswerer([this](const MessageRequest& r) {
      asked.push_back(r);
      return Answer::Ok;
    });
    form = std::make_unique<LauncherForm>();
    form->setDirPath(QString::fromStdString(stories));
    form->show();
  }
  void TearDown() override {
    form.reset();
    scrivano::setMessageAnswerer({});
    consolewin::setProgramDirectory({});
    std::filesystem::current_path(oldDir_);
    for (const std::string& dir : {home, stories, beside_}) std::filesystem::remove_all(dir);
  }
  scrivano::OpenFormControls& c() { return form->controls(); }
  void clickFile(const QString& name) {
    const QList<QListWidgetItem*> found = c().File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(c().File1->viewport(), Qt::LeftButton, {}, c().File1->visualItemRect(found[0]).center());
  }

  standin::Terminal terminal;
  const std::string home = standin::makeTempFolder();
  const std::string stories = standin::makeTempFolder();
  std::vector<MessageRequest> asked;
  std::unique_ptr<LauncherForm> form;

 private:
  std::filesystem::path oldDir_;
  const std::string beside_ = standin::makeTempFolder();
};

TEST_F(FormTest, ControlsSitInTheLaunchersPlaces) {
  EXPECT_EQ(form->size(), QSize(298, 238));
  struct Row {
    QWidget* control;
    QRect place;
  };
  const Row rows[] = {
      {c().Label1, {0, 16, 185, 17}},     {c().Text1, {16, 40, 113, 19}},   {c().File1, {16, 72, 113, 110}},
      {c().Dir1, {160, 40, 121, 111}},    {c().Drive1, {160, 168, 121, 21}}, {c().Command2, {32, 200, 89, 25}},
      {c().Command1, {176, 200, 89, 25}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.control->geometry(), row.place) << row.control->objectName().toStdString();
  EXPECT_EQ(c().Command2->text(), QStringLiteral("&Load"));
  EXPECT_FALSE(c().Command2->isEnabled());
  EXPECT_EQ(c().Command1->text(), QStringLiteral("&Quit"));
  EXPECT_TRUE(form->Timer1()->isActive());
  EXPECT_EQ(form->Timer1()->interval(), 1000);
}

TEST_F(FormTest, LoadPlaysTheFileSelectedInTheList) {
  standin::writeFile(stories + "/mystory.adv", "#startHall\r\n* Hall\r\n   A quiet hall.\r\n#win\r\n#endt\r\n");
  form->setPattern(QStringLiteral("*.adv"));
  clickFile(QStringLiteral("mystory.adv"));
  c().Command2->click();
  EXPECT_TRUE(asked.empty());
  ASSERT_TRUE(terminal.waitFor(1, true));
  const standin::Run run = terminal.run(1);
  EXPECT_EQ(run.cwd, stories);
  EXPECT_EQ(run.argv.back(), "jizztsw.ppp");
  EXPECT_NE(run.output.find("A quiet hall."), std::string::npos) << run.output;
  EXPECT_TRUE(form->state().copyflag && form->state().flagtwo);
}

TEST_F(FormTest, AFileInTheWrongFormatIsRefusedInABox) {
  standin::writeFile(stories + "/notes.adv", "Dear diary\r\n");
  form->setPattern(QStringLiteral("*.adv"));
  clickFile(QStringLiteral("notes.adv"));
  c().Command2->click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("File not in correct format"));
  EXPECT_EQ(asked[0].title, QStringLiteral("Load Error"));
  EXPECT_EQ(asked[0].buttons, scrivano::Buttons::Ok);
  EXPECT_EQ(standin::listFolder(stories), std::vector<std::string>{"notes.adv"});
  EXPECT_EQ(terminal.runs(), 0);
}

TEST_F(FormTest, QuitEndsTheProgramAtOnce) {
  QTimer::singleShot(0, c().Command1, &QPushButton::click);
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace ludovan

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

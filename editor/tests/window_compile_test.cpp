// The build commands of the window, with fake tools on PATH: the messages after the
// start, the report of a build that fails later, a compiler that cannot start, and a
// build that outlives the window.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "window_fixture.h"

namespace scrivano::test {
namespace {

class WindowCompile : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(tools.isValid());
    oldPath = qgetenv("PATH");
    qputenv("PATH", tools.path().toLocal8Bit() + ":" + oldPath);
    writeBytes("quest.adv", crlf({"#startHall", "* Hall", "   A hall.", "+Out+Yard", "#endq"}));
    s().FILENAME = QDir::current().absoluteFilePath(QStringLiteral("quest.adv"));
  }
  void TearDown() override {
    qputenv("PATH", oldPath);
    WindowTest::TearDown();
  }
  void tool(const char* name, const std::string& script) {
    const QString path = tools.path() + "/" + QString::fromLatin1(name);
    writeBytes(path.toStdString(), "#!/bin/sh\n" + script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Lets the started build end and its finished handler run.
  void finishBuild() {
    for (QProcess* p : window->findChildren<QProcess*>()) p->waitForFinished(5000);
    QCoreApplication::processEvents();
  }
  std::vector<QString> texts() const {
    std::vector<QString> out;
    for (const MessageRequest& r : asked) out.push_back(r.title + ": " + r.text);
    return out;
  }

  QTemporaryDir tools;
  QByteArray oldPath;
};

TEST_F(WindowCompile, Z5ButtonStartsTheCompilerAndSaysSo) {
  tool("inform", "printf '%s\\n' \"$@\" > args.txt\n");
  c().TOZCODE->click();
  EXPECT_TRUE(asked.empty()) << "said before the build had ended";
  finishBuild();
  EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral(
                         "Compilation Complete: Compilation to Z-Code completed. Note this based on your last saved copy.")}));
  EXPECT_EQ(readBytes("args.txt"), "$MAX_INDIV_PROP_TABLE_SIZE=30000\n$MAX_OBJECTS=27\nmaingame.if\nquest.z5\n");
  EXPECT_NE(readBytes("advgame.h").find("ParaObject Hall\r\n"), std::string::npos);
}

// A build that fails says only that, with its reason: never first that it completed. So
// for each entry of the menu that runs Inform (the EXE build packs with no Inform when the
// kit's packer is there, as here).
TEST_F(WindowCompile, ABuildThatFailsLaterIsReportedOnlyAsAFailureWithTheCompilersWords) {
  tool("inform", "echo 'line 3: Error:  No such constant as \"Yard\"'\necho 'Compiled with 1 error (no output)'\nexit 1\n");
  for (int entry : {2, 0}) {
    asked.clear();
    if (entry == 0) c().glulxmenu->trigger(); else window->onCompmenuClicked(entry);
    finishBuild();
    ASSERT_EQ(asked.size(), 1u) << entry;
    EXPECT_EQ(asked[0].title, QStringLiteral("Compilation Failed"));
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("No such constant as \"Yard\""))) << asked[0].text.toStdString();
  }
}

// Without Jzexe the kit's packer (found beside the program, as beside scrivano) makes the
// program, and once the build has ended the author is told where it went.
TEST_F(WindowCompile, ExeMenuEntryPacksTheStoryAndSaysWhereTheProgramWent) {
  tool("inform", "for a; do z5=$a; done\nprintf 'zcode' > \"$z5\"\n");
  window->onCompmenuClicked(3);
  finishBuild();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, QStringLiteral("Compilation to EXE completed."));
  EXPECT_EQ(asked[0].title, QStringLiteral("Compilation Finished"));
  const QString program = QDir::current().absoluteFilePath(QStringLiteral("quest"));
  EXPECT_EQ(asked[1].title, QStringLiteral("Compilation Finished"));
  EXPECT_EQ(asked[1].text, QStringLiteral("The story as last saved is packed into the program \"%1\", which plays it "
                                          "on its own: no other file of the kit is needed.")
                               .arg(program));
  EXPECT_TRUE(QFileInfo(program).isExecutable());
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("quest.z5")));  // packed with no Inform build
}

// A second build that ends while the first one's box is still open (it is modal, and
// events go on under it) is told of once that box is closed, not on top of it.
TEST_F(WindowCompile, ABuildThatEndsUnderAnotherBuildsBoxIsToldOfAfterIt) {
  tool("inform", "for a; do z5=$a; done\nprintf 'zcode' > \"$z5\"\n");
  std::vector<QString> order;
  c().TOZCODE->click();
  setMessageAnswerer([&](const MessageRequest& r) {
    order.push_back("open " + r.text.left(16));
    if (order.size() == 1) finishBuild();
    order.push_back("close " + r.text.left(16));
    return Answer::Ok;
  });
  c().TOEXE->click();
  finishBuild();
  EXPECT_EQ(order, (std::vector<QString>{"open Compilation to Z", "close Compilation to Z", "open Compilation to E",
                                         "close Compilation to E", "open The story as las", "close The story as las"}));
}

TEST_F(WindowCompile, ExeMenuEntryWithJzexeLeavesTheProgramToIt) {
  tool("inform", "exit 0\n");
  tool("Jzexe", "printf '%s\\n' \"$@\" > jzexe-args.txt\n");
  window->onCompmenuClicked(3);
  finishBuild();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("Compilation to EXE completed."));
  EXPECT_EQ(readBytes("jzexe-args.txt"), "quest.z5\n");
  EXPECT_NE(readBytes("exer.bat").find("\r\n'Jzexe' 'quest.z5' #\r\n"), std::string::npos);
}

TEST_F(WindowCompile, GlulxMenuEntryStartsTheGlulxBuildAndSaysSo) {
  tool("inform", "printf '%s\\n' \"$@\" > args.txt\n");
  c().glulxmenu->trigger();
  finishBuild();
  EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral(
                         "Compilation Complete: Compilation to Glulx completed. Note this based on your last saved copy.")}));
  EXPECT_EQ(readBytes("args.txt"), "-G\n$DICT_WORD_SIZE=40\n$DICT_CHAR_SIZE=4\nmaingame.if\nquest.ulx\n");
  EXPECT_NE(readBytes("advgame.h").find("ParaObject Hall\r\n"), std::string::npos);
}

TEST_F(WindowCompile, OtherMenuIndexesDoNothing) {
  tool("inform", "exit 0\n");
  for (int index : {0, 1, 4}) window->onCompmenuClicked(index);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(QFile::exists(QStringLiteral("advgame.h")));
}

TEST_F(WindowCompile, ACompilerThatCannotStartIsReportedInsteadOfTheCompletedMessage) {
  qputenv("PATH", tools.path().toLocal8Bit());  // no inform anywhere
  c().TOZCODE->click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, QStringLiteral("Compilation Failed"));
  EXPECT_TRUE(asked[0].text.contains(QStringLiteral("\"inform\" could not be started"))) << asked[0].text.toStdString();
}

// The reason is the real one; only a compiler that is nowhere to be found gets the hint
// to install it.
TEST_F(WindowCompile, ACompilerThatCannotStartIsReportedWithItsCause) {
  struct Case {
    const char* about;
    const char* content;  // nullptr: no "inform" at all
    QFile::Permissions permissions;
    int cause;
  };
  const QFile::Permissions runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const Case cases[] = {
      {"missing", nullptr, {}, ENOENT},
      {"not executable", "#!/bin/sh\nexit 0\n", QFile::ReadOwner | QFile::WriteOwner, EACCES},
      {"interpreter missing", "#!/nonexistent/sh\nexit 0\n", runnable, ENOEXEC},
  };
  qputenv("PATH", tools.path().toLocal8Bit());  // no other inform anywhere
  const QString path = tools.path() + QStringLiteral("/inform");
  for (const Case& c : cases) {
    QFile::remove(path);
    if (c.content) {
      writeBytes(path.toStdString(), c.content);
      QFile::setPermissions(path, c.permissions);
    }
    asked.clear();
    window->onTozcodeClicked();
    ASSERT_EQ(asked.size(), 1u) << c.about;
    const QString text = asked[0].text;
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(c.cause)))) << c.about << ": " << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("inform6-compiler")), c.cause == ENOENT) << c.about << ": " << text.toStdString();
  }
}

// The real Inform compiler on a story too large for a Z5 game, which it finds out only
// once it is well under way: one box, the failure and its reason, and never the
// completed message first.
TEST_F(WindowCompile, ARealZ5BuildThatFailsSaysOnlyThatItFailed) {
  qputenv("PATH", oldPath);
  if (QStandardPaths::findExecutable(QStringLiteral("inform")).isEmpty()) GTEST_SKIP() << "no Inform compiler";
  std::vector<std::string> lines{"#startP0"};
  for (int i = 0; i < 1500; ++i) {
    const std::string next = "P" + std::to_string(i + 1);
    lines.insert(lines.end(), {"* P" + std::to_string(i), "   Room " + std::to_string(i) + ".", "+On+" + next,
                               "+Back+P0", "+Stay+P" + std::to_string(i)});
  }
  lines.insert(lines.end(), {"* P1500", "   The end.", "#win", "#endq"});
  std::string story;
  for (const std::string& line : lines) story += line + "\r\n";
  writeBytes("quest.adv", story);
  c().TOZCODE->click();
  EXPECT_TRUE(asked.empty());
  finishBuild();
  ASSERT_EQ(asked.size(), 1u) << texts()[0].toStdString();
  EXPECT_EQ(asked[0].title, QStringLiteral("Compilation Failed"));
  EXPECT_FALSE(asked[0].text.contains(QStringLiteral("completed"))) << asked[0].text.toStdString();
  EXPECT_TRUE(asked[0].text.contains(QStringLiteral("too large for the Z-machine"))) << asked[0].text.toStdString();
}

// Closing the editor neither kills a running build nor leaves it to die on its output:
// once the editor has ended, writing to the closed pipe must not end the compiler.
TEST_F(WindowCompile, ABuildGoesOnAfterTheWindowCloses) {
  tool("inform", "sleep 0.3\necho 'Compiling...'\nsed -n 's/^SigIgn:\\t*//p' /proc/$$/status > ignored.txt\n"
       "echo done > built.txt\n");
  c().TOZCODE->click();
  EXPECT_TRUE(asked.empty());
  window.reset();
  QElapsedTimer timer;
  timer.start();
  while (readBytes("built.txt").empty() && timer.elapsed() < 5000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  EXPECT_EQ(readBytes("built.txt"), "done\n");
  const std::string ignored = readBytes("ignored.txt");
  ASSERT_FALSE(ignored.empty());
  EXPECT_TRUE(std::stoull(ignored, nullptr, 16) & (1ull << (SIGPIPE - 1))) << ignored;
  QCoreApplication::processEvents();
  EXPECT_TRUE(asked.empty());  // nothing is reported without a window
}

}  // namespace
}  // namespace scrivano::test

// "Compilation > Publish Web Page": the story as last saved (as the compile entries take
// it) made into one web page beside the story file, which plays it in any browser.
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "edition_facts.h"
#include "window/editor_state.h"
#include "window/main_window.h"
#include "message_box.h"
#include "web_page.h"

namespace scrivano {

namespace {

QString failedTitle() { return QCoreApplication::translate("Messages", "Publishing Failed"); }

// Paths are the file system's bytes; messages may hold a story's Windows-1252 words.
QString fromLocal(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void WriteitWriteit::onPublishWebPageClicked() {
  const std::string story = QFile::encodeName(state().FILENAME).toStdString();
  if (story.empty()) {
    messageBox(QCoreApplication::translate("Messages", "The story has not been saved yet: save it, then publish it."), Buttons::Ok,
               failedTitle(), this);
    return;
  }
  const std::string page = webpage::defaultPagePath(story);
  // The title and author the story's settings keep (the command line's --title and --author).
  webpage::PageFacts facts;
  adv::rememberTitleAndAuthor(story, facts.title, facts.author);
  const webpage::Published published = webpage::publishWebPage(story, page, webpage::kitTemplatePath(), std::nullopt, facts);
  if (!published.ok) {
    QString message = fromLocal(published.message).trimmed();
    if (published.refused) message += QCoreApplication::translate("Messages", "\n\nThe saved story cannot be played, so no web page was made.");
    messageBox(message, Buttons::Ok, failedTitle(), this);
    return;
  }
  messageBox(QCoreApplication::translate("Messages", "The web page is %1\n\nIt plays the story as last saved in any browser, from this "
                            "computer or from a web site.")
                 .arg(QFile::decodeName(QByteArray::fromStdString(page))),
             Buttons::Ok, QCoreApplication::translate("Messages", "Web Page Published"), this);
}

}  // namespace scrivano

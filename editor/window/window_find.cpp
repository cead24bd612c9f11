// "Find and Replace..." and "Go to Paragraph...": the search of the working file, the
// replacement as one step (a paragraph name through the rename rules), and the dialogs.
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <set>

#include "dialog/find_dialog.h"
#include "dialog/goto_dialog.h"
#include "window/main_window.h"
#include "message_box.h"
#include "platform/list_ops.h"
#include "platform/name_model.h"
#include "platform/story_text.h"

namespace scrivano {

namespace {

// Searches the working file for a query and replaces the matches in paragraph names, record fields
// and the start line as one step. The find dialog's signals hand a SearchQuery to findInStory and
// replaceInStory; both call settle first and then read the file anew. A replacement gathers
// splices against the bytes it read, writes them with writeStep, and only then changes the name
// lists, the shown paragraph and the step history, so a failed write returns before it touches
// them. Names picked in either dialog go to openCheckedParagraph.
QString findTitle() { return QCoreApplication::translate("Messages", "Find and Replace"); }

// A null list lets every match through. Otherwise paragraph and offset must both agree: if "Hall
// Hall" matches at 0 and 5 and the list holds the hit at 5, the match at 0 stays.
bool chosenName(const std::vector<SearchHit>* only, const std::string& name, std::size_t at) {
  if (only == nullptr) return true;
  for (const SearchHit& hit : *only)
    if (hit.field == SearchField::Name && hit.paragraph == name && hit.at == at) return true;
  return false;
}

}  // namespace

std::vector<std::string> WriteitWriteit::indexNames() const { return doc_->names().storyNames(); }

// An empty result stands for an empty query, a settle that failed and an unreadable file as well
// as for no match.
std::vector<SearchHit> WriteitWriteit::findInStory(const SearchQuery& query) {
  if (query.text.empty() || !settle()) return {};
  std::string held;
  if (!readWorkingFile(held)) return {};
  return doc_->search(held, query);
}

// Returns the number of matches replaced, 0 for an empty query, or -1 when it stopped before
// changing the story. An empty list of hits means every match. A refused name or field is reported
// at the end and does not hold back the others.
int WriteitWriteit::replaceInStory(const SearchQuery& query, const QString& replacementText,
                                   const std::vector<SearchHit>& only) {
  if (query.text.empty()) return 0;
  bool fits = true;
  const std::string replacement = toStory(replacementText, &fits);
  if (!fits) {
    messageBox(QCoreApplication::translate("Messages", "The replacement '%1' holds characters that a story file cannot hold (it uses the "
                              "Windows-1252 character set); nothing was replaced.")
                   .arg(replacementText),
               Buttons::Ok, findTitle(), this);
    return -1;
  }
  if (!settle()) return -1;
  std::string held;
  if (!readWorkingFile(held)) return -1;
  const std::vector<SearchHit>* chosen = only.empty() ? nullptr : &only;
  int replaced = 0;
  QStringList refused;

  // Paragraph names go through the rename rules. A new name must be new to the story, so
  // that renaming all of them at once is the same as renaming them one by one.
  std::map<std::string, std::string> renames;
  if (query.inNames) {
    const std::vector<std::string> names = indexNames();
    const std::set<std::string> known(names.begin(), names.end());
    // Names given out in this run. With matchCase and keepCase off, "hall1" and "Hall1" would both
    // become "Room1": the first takes it, the second is refused.
    std::set<std::string> taken;
    for (const std::string& name : names) {
      std::vector<std::size_t> places;
      for (std::size_t at : matchesIn(name, query))
        if (chosenName(chosen, name, at)) places.push_back(at);
      if (places.empty()) continue;
      const std::string now = replaceAt(name, places, query.text.size(), replacement, query.keepCase && !query.matchCase);
      if (now == name) continue;
      QString why = refusedNewName(fromStory(now));
      // The names are compared as they stood at the start, so one that is itself about to change
      // still counts as used. Replacing "1" by "11" refuses Room1, because Room11 exists, even
      // though Room11 becomes Room1111 in the same run.
      if (why.isEmpty() && (known.contains(now) || taken.contains(now)))
        why = QCoreApplication::translate("Messages", "The name '%1' is already used.").arg(fromStory(now));
      if (!why.isEmpty()) {
        refused << QCoreApplication::translate("Messages", "paragraph '%1': %2").arg(fromStory(name), why);
        continue;
      }
      taken.insert(now);
      renames[name] = now;
      // Counts the matches inside the name itself; the links to it that renamedRecord rewrites in
      // other records add nothing.
      replaced += static_cast<int>(places.size());
    }
  }

  StepContent step;
  std::string fieldRefusal;
  const std::string_view bytes = held;
  // Each record yields at most one splice, which holds its field changes and its renames together.
  // The offsets count in the bytes as read, so held must not change before writeStep has used
  // them.
  for (const RecordSpan& span : recordsOf(bytes)) {
    const std::string_view old = bytes.substr(span.header, span.end - span.header);
    std::string now(old);
    if (query.inTexts || query.inOptions || query.inObjects) {
      ParagraphRecord record = parseRecord(bytes.substr(span.content, span.end - span.content));
      const int n = replaceInRecord(record, query, replacement, chosen, span.name, &fieldRefusal);
      // The record is built again from its parsed form only when a field changed; otherwise its
      // bytes stay exactly as they were read.
      if (n > 0) {
        now = recordBytes(span.name, record);
        replaced += n;
      }
    }
    // Renaming comes after the field replacement, since the chosen hits carry the old paragraph
    // name and offsets into the old fields.
    if (!renames.empty()) now = renamedRecord(now, renames);
    if (now == old) continue;
    step.splices.push_back({span.header, std::string(old), now});
    step.touched << fromStory(span.name);
  }
  const std::string_view start = startLine(bytes);
  // "#start" is six characters long, so in "#startHall" the name begins at byte 6. The splice uses
  // 6 as its file offset too, which rests on this line standing first in the file.
  if (start.starts_with("#start"))
    if (const auto it = renames.find(std::string(start.substr(6))); it != renames.end())
      step.splices.push_back({6, std::string(start.substr(6)), it->second});
  if (!fieldRefusal.empty()) refused << QCoreApplication::translate("Messages", "%1: the field would no longer read as it should").arg(fromStory(fieldRefusal));

  // A renamed paragraph may have no bytes in the file that change; its entries in the name lists
  // still have to, so renames alone also make a step.
  if (!step.splices.empty() || !renames.empty()) {
    std::string after;
    if (!writeStep(held, step.splices, after)) {
      messageBox(QCoreApplication::translate("Messages", "Nothing was replaced: the working file \"%1\" could not be written.")
                     .arg(QLatin1String(kWorkingFile)),
                 Buttons::Ok, findTitle(), this);
      return -1;
    }
    step.shownBefore = s_.SETUPPAR;
    const auto shown = renames.find(toStory(s_.SETUPPAR));
    step.shownAfter = shown == renames.end() ? s_.SETUPPAR : fromStory(shown->second);
    {
      // The inner block ends the logging before showParagraph runs and before step is moved from,
      // so step.names takes in the edits made by these renames only.
      NameLogging<std::vector<NameEdit>> logging(nameLog_, step.names);
      for (const auto& [from, to] : renames) renameName(fromStory(from), fromStory(to));
    }
    // The fields still show the text from before the replacement, and a later store would write it
    // back; they are filled again under the paragraph's new name.
    if (!s_.SETUPPAR.isEmpty()) showParagraph(step.shownAfter);
    pushStep(chosen ? QStringLiteral("Replace") : QStringLiteral("Replace All"), std::move(step), after);
  }
  if (!refused.isEmpty())
    messageBox(QCoreApplication::translate("Messages", "Not replaced:\n%1").arg(refused.join(QLatin1Char('\n'))), Buttons::Ok, findTitle(), this);
  return replaced;
}

// Replace All shows what it would do, and does it only once the author agrees.
bool WriteitWriteit::replaceAllAgreed(const SearchQuery& query, const QString& replacement) {
  const std::vector<SearchHit> hits = findInStory(query);
  findDialog_->showResults(hits);
  if (hits.empty()) return false;
  std::set<std::string> paragraphs;
  for (const SearchHit& hit : hits) paragraphs.insert(hit.paragraph);
  // One whole sentence for each of the four forms, as the find dialog's count.
  static const char* const kQuestion[2][2] = {
      {QT_TRANSLATE_NOOP("Messages", "Replace %1 match of \"%2\" in %3 paragraph with \"%4\"?"),
       QT_TRANSLATE_NOOP("Messages", "Replace %1 match of \"%2\" in %3 paragraphs with \"%4\"?")},
      {QT_TRANSLATE_NOOP("Messages", "Replace %1 matches of \"%2\" in %3 paragraph with \"%4\"?"),
       QT_TRANSLATE_NOOP("Messages", "Replace %1 matches of \"%2\" in %3 paragraphs with \"%4\"?")}};
  // The row is picked by matches and the column by paragraphs: 3 matches in 1 paragraph take
  // [1][0]. Passing all four texts to one arg call keeps a "%1" inside the search text from being
  // filled in as a place marker.
  QString text = QCoreApplication::translate("Messages", kQuestion[hits.size() == 1 ? 0 : 1][paragraphs.size() == 1 ? 0 : 1])
                     .arg(QString::number(hits.size()), fromStory(query.text), QString::number(paragraphs.size()),
                          replacement);
  if (query.keepCase && !query.matchCase) text += QCoreApplication::translate("Messages", " Each keeps the letter case of the text it replaces.");
  if (query.inNames) text += QCoreApplication::translate("Messages", " Paragraph names are renamed everywhere they stand.");
  text += QCoreApplication::translate("Messages", " The list shows every match; Undo takes the whole replacement back.");
  return messageBox(text, Buttons::OkCancel, findTitle(), this) == Answer::Ok;
}

void WriteitWriteit::onFindAndReplace() {
  // The dialog is made once and kept, and its signals are connected only then; connecting on each
  // call would run every search and replacement several times.
  if (findDialog_ == nullptr) {
    findDialog_ = new FindDialog(this);
    const auto search = [this] {
      const SearchQuery query = findDialog_->query();
      findDialog_->showResults(findInStory(query));
    };
    connect(findDialog_, &FindDialog::findAsked, this, search);
    connect(findDialog_, &FindDialog::replaceAsked, this, [this](bool all) {
      const SearchQuery query = findDialog_->query();
      std::vector<SearchHit> only;
      if (!all) {
        const SearchHit* hit = findDialog_->chosenResult();
        // This return matters: going on with an empty list would make replaceInStory replace every
        // match.
        if (hit == nullptr) return;
        only.push_back(*hit);
      } else if (!replaceAllAgreed(query, findDialog_->replacement())) {
        return;
      }
      const int replaced = replaceInStory(query, findDialog_->replacement(), only);
      // Searched again because the replacement has shifted the offsets that the earlier hits hold.
      const std::vector<SearchHit> left = findInStory(query);
      findDialog_->showResults(left, replaced < 0 ? QString()
                                                  : QCoreApplication::translate("Messages", "%1 replaced; %2 left").arg(replaced).arg(left.size()));
    });
    connect(findDialog_, &FindDialog::paragraphChosen, this, [this](const QString& name) {
      openCheckedParagraph(name);
      raise();
      activateWindow();
    });
  }
  // A word selected in the paragraph text is what the author most likely looks for.
  const QString selected = c_.ParagraphText->textCursor().selectedText();
  // Qt marks a line break in selected text with the paragraph separator; a selection across lines
  // is passed over and the field keeps its earlier text.
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) findDialog_->findField()->setText(selected);
  findDialog_->show();
  findDialog_->raise();
  findDialog_->activateWindow();
  findDialog_->findField()->setFocus();
  findDialog_->findField()->selectAll();
}

void WriteitWriteit::onGoToParagraph() {
  // Made anew each time, so that it gets the names as they are now. open() returns at once, so the
  // dialog has to live on the heap and deletes itself when closed.
  auto* dialog = new GoToDialog(doc_->names().all(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &GoToDialog::paragraphChosen, this, [this](const QString& name) { openCheckedParagraph(name); });
  dialog->open();
}

}  // namespace scrivano

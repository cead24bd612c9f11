// The text edit's context menu with the spelling entries for the word under the pointer.
#include "spell_text_edit.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <memory>

#include "spell_highlighter.h"
#include "spelling_menu.h"
#include "spelling_session.h"

namespace spelling {

// Gives a text edit its underlines and its spelling menu in one call. The highlighter lives with
// the edit's document, while the menu asks the same session about the clicked block afresh, so
// both go by the same words. The session is held as a plain pointer and must outlive the edit.
SpellHighlighter* attachSpelling(QPlainTextEdit* edit, SpellingSession* session) {
  auto* highlighter = new SpellHighlighter(edit->document(), session);
  // Without this policy Qt does not emit customContextMenuRequested.
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, session](const QPoint& pos) {
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu(pos));
    const QTextCursor under = edit->cursorForPosition(pos);
    const QTextBlock block = under.block();
    const int inBlock = under.position() - block.position();
    if (session->isOn()) {
      for (const TextSpan& span : session->misspelled(block.text())) {
        // The end counts too: a word at 4 with length 3 takes positions 4 to 7, since a click on
        // its last letter can put the cursor behind it.
        if (inBlock < span.at || inBlock > span.at + span.length) continue;
        const int start = block.position() + span.at;
        const int length = span.length;
        addSpellingActions(*menu, *session, block.text().mid(span.at, span.length),
                           [edit, start, length](const QString& replacement) {
                             QTextCursor cursor(edit->document());
                             cursor.setPosition(start);
                             cursor.setPosition(start + length, QTextCursor::KeepAnchor);
                             cursor.insertText(replacement);
                             edit->setTextCursor(cursor);
                           });
        break;
      }
    }
    menu->exec(edit->viewport()->mapToGlobal(pos));
  });
  return highlighter;
}

}  // namespace spelling

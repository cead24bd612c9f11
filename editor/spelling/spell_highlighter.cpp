// Underlining the wrong words of a document, block by block as Qt asks.
#include "spell_highlighter.h"

#include <QTextCharFormat>

#include "spelling_format.h"
#include "spelling_session.h"

namespace spelling {

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellingSession* session)
    : QSyntaxHighlighter(document), session_(session) {
  connect(session_, &SpellingSession::wordsChanged, this, &QSyntaxHighlighter::rehighlight);
}

void SpellHighlighter::highlightBlock(const QString& text) {
  const QTextCharFormat format = misspelledFormat();
  for (const TextSpan& span : session_->misspelled(text)) setFormat(span.at, span.length, format);
}

}  // namespace spelling

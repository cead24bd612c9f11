// The spell-check underline in a text edit's document: each wrong word of each block, drawn
// again whenever the words the story knows change.
#pragma once

#include <QSyntaxHighlighter>

class QTextDocument;

namespace spelling {

class SpellingSession;

// The format Qt gives spelling mistakes: the platform's spell-check underline, in red.
class SpellHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  SpellHighlighter(QTextDocument* document, SpellingSession* session);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  SpellingSession* session_;
};

}  // namespace spelling

// Spelling on one of the form's multi-line text edits: the underlines, and the spelling
// entries on top of its context menu.
#pragma once

class QPlainTextEdit;

namespace spelling {

class SpellHighlighter;
class SpellingSession;

SpellHighlighter* attachSpelling(QPlainTextEdit* edit, SpellingSession* session);

}  // namespace spelling

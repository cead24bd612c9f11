// The kit's words in English: its own wording, which every other table translates.
#include "messages.h"

namespace pagelot {

namespace {

// Pairs message identifiers with the English text shown for them and hands the whole list out
// through one function. The array stays private to this file, so englishMessages() at the end is
// the way to reach it. The rows cover the console title screen and prompts, the web page and the
// printed book, in that order. Several rows are fragments meant to be joined or filled in, so a
// wording change in one row often has to be checked against the rows it combines with.
constexpr MessageEntry kEnglish[] = {
    {Msg::TitleSubtitle, "  An interpreter for ADV files"},
    {Msg::TitleCredits, "  Written for the gamebook kit, free to play and share"},
    {Msg::TitleCommandSummary, "  Command summary:"},
    {Msg::TitleLook, "                    LOOK / L  - Repeat last paragraph text"},
    {Msg::TitleInventory, "               INVENTORY / I  - List objects carried"},
    {Msg::TitleSave, "                   SAVE  / S  - Save game state"},
    {Msg::TitleRestore, "                 RESTORE / R  - Load a saved game"},
    {Msg::TitleQuit, "                    QUIT / Q  - Exit game"},
    {Msg::TitleRestart, "                 RESTART / X  - Restart the game"},
    {Msg::TitleHelp, "                    HELP / H  - Display this list"},
    {Msg::TitleHowTo1, "  Select options by their letter. To use an object, type its name as it"},
    {Msg::TitleHowTo2, " appears in the inventory list."},

    {Msg::WordLook, "LOOK"},
    {Msg::WordInventory, "INVENTORY"},
    {Msg::WordSave, "SAVE"},
    {Msg::WordRestore, "RESTORE"},
    {Msg::WordHelp, "HELP"},
    {Msg::WordQuit, "QUIT"},
    {Msg::WordRestart, "RESTART"},
    {Msg::AnswerYes, "Y"},

    {Msg::FileListHint, "(Enter * to list, Q to quit)"},
    {Msg::FilenamePrompt, "Filename: "},
    {Msg::NoSuchFile, "No such file exists."},
    {Msg::NotInFormat, "File not in correct format."},
    {Msg::NoStartingParagraph, "Error: No starting paragraph given."},
    {Msg::PressAnyKey, "Press any key..."},
    {Msg::PressAnyKeyToExit, "Press any key to exit."},
    {Msg::MorePrompt, "[Press any key for more..]"},

    {Msg::NoUseHere, "That wouldn't be much use here."},
    {Msg::NotAvailable, "That's not an available option."},
    {Msg::NotACommand, "That's not a command you can use."},
    {Msg::CarryingNothing, "You are not carrying anything."},
    {Msg::MissingParagraph, "*** The paragraph %1 does not exist! ***"},
    {Msg::DivertLoop, "*** The paragraphs divert to each other without end! ***"},
    {Msg::QuitQuestion, "Are you sure you want to quit? (y/n) "},
    {Msg::RestartQuestion, "Are you sure you want to restart? (y/n) "},
    {Msg::YesOrNo, "Please answer yes or no"},

    {Msg::NamePrompt, "Enter an 8 letter filename:"},
    {Msg::SaveDefault, "(Default is %1;"},
    {Msg::SaveHint, "Q to cancel, * to list)"},
    {Msg::ListHintAlone, "(Q to cancel, * to list)"},
    {Msg::RestoreDefault, "(Default name is %1, Q to cancel, * to list)"},
    {Msg::ConvertingDot, "(Converting . to _)"},
    {Msg::SavedAs, "Saved as %1"},
    {Msg::LoadedFrom, "Loaded from %1 successful."},
    {Msg::SaveNameInvalid, "Save name invalid."},
    {Msg::LoadFileNotFound, "Load file not found."},
    {Msg::InvalidSaveFile, "Invalid save file."},
    {Msg::CouldNotSave, "Could not save the game: %1."},
    {Msg::CouldNotLoad, "Could not load the game: %1."},

    {Msg::GameSaved, "Saved."},
    {Msg::GameRestored, "Loaded from the saved game successful."},
    {Msg::EditionWithTitle, "  %1 edition: %2"},
    {Msg::EditionAlone, "  %1 edition"},

    {Msg::WebCommandLabel, "Type a letter, an object\u2019s name or a command"},
    {Msg::WebAnswerLabel, "Answer y or n"},
    {Msg::WebNoSaves, "No saved games yet."},
    {Msg::WebSaveDownloaded, "Save file %1 downloaded."},
    {Msg::WebCannotStart, "This page could not start its game: %1"},
    {Msg::WebSkipLink, "Skip to the command field"},
    {Msg::WebHelp, "Help"},
    {Msg::WebSave, "Save"},
    {Msg::WebRestore, "Restore"},
    {Msg::WebDownloadSave, "Download save"},
    {Msg::WebLoadSaveFile, "Load save file"},
    {Msg::WebRestart, "Restart"},
    {Msg::WebToolsLabel, "Game"},
    {Msg::WebStoryHeading, "Story"},
    {Msg::WebChoicesHeading, "Your choices"},
    {Msg::WebEnter, "Enter"},
    {Msg::WebGameOver, "The game is over"},
    {Msg::WebPlayAgain, "Play again"},
    {Msg::WebNoScript, "This story is played by a script in the page: please allow scripts to play it."},
    {Msg::WebDefaultTitle, "Gamebook"},
    {Msg::WebNoStorage, "this browser keeps no saved games for this page"},
    {Msg::WebStorageFull, "the browser's storage is full"},

    {Msg::PrintHowToPlay, "How to Play"},
    {Msg::PrintSheet, "Adventure Sheet"},
    {Msg::PrintItemsBox, "Items"},
    {Msg::PrintCodewordsBox, "Codewords"},
    {Msg::PrintLastChoiceBox, "Section of your last choice"},
    {Msg::PrintTheEnd, "THE END"},
    {Msg::PrintSectionsOne, "A gamebook in %1 section"},
    {Msg::PrintSectionsMany, "A gamebook in %1 sections"},
    {Msg::PrintColophonOne, "This edition has %1 section, numbered 1 to %2. Begin at section 1."},
    {Msg::PrintColophonMany, "This edition has %1 sections, numbered 1 to %2. Begin at section 1."},
    {Msg::PrintOutlineSections, "Sections"},
    {Msg::PrintContents, "Contents"},
    {Msg::PrintTitlePage, "Title page"},
    {Msg::PrintSectionRange, "Sections %1\u2013%2"},
    {Msg::PrintHowToChoose,
     "This book is not read from beginning to end. It is made of numbered sections, and you decide which one "
     "you read next. At the end of a section you are usually offered a choice: decide what to do and turn to "
     "the section it names."},
    {Msg::PrintHowToSheet,
     "Use the Adventure Sheet to keep track of what you carry. When a section tells you to note something, "
     "write it on the sheet; when it tells you to cross something off, cross it off. Some choices are open "
     "only if you have a certain thing, or only if you do not have it: look at your sheet before you choose."},
    {Msg::PrintHowToCodewords,
     "Codewords remember what you have done or learnt. Tick them or write them in the Codewords box when you "
     "are told to note them, and cross them off when a section says so; they open and close choices just as "
     "items do."},
    {Msg::PrintHowToStraightOn,
     "Some sections give you no choice and send you straight on to another section: do what such a section "
     "says, then turn where it tells you."},
    {Msg::PrintHowToReturns,
     "When you are told to turn back to the section you came from, go back to the last section in which you "
     "made a choice, and read it again as if you had just arrived: what it tells you to note or cross off, "
     "you note or cross off again. The Adventure Sheet has a box for the number of that section."},
    {Msg::PrintHowToEnds,
     "If you read \"%1\", your adventure has failed: take a fresh Adventure Sheet and begin again. The end of "
     "the story is marked \"%2\"."},
    {Msg::PrintHowToScreen, "In this edition every \"turn to\" is a link: follow it to reach that section."},
    {Msg::PrintHowToPaper,
     "You may copy the Adventure Sheet, or write on it in pencil. Read on screen, every \"turn to\" in this "
     "book is a link to its section."},
    {Msg::PrintHowToBegin, "Now [turn to %1] and begin."},
    {Msg::PrintSheetOnScreen, "Keep the Adventure Sheet on paper beside your reader, or in a note."},
    {Msg::PrintTurnTo, "[Turn to %1]."},
    {Msg::PrintIfTurnTo, "If you %1, [turn to %2]."},
    {Msg::PrintListAnd, " and "},
    {Msg::PrintListComma, ", "},
    {Msg::PrintTheObject, "the %1"},
    {Msg::PrintTheCodeword, "the codeword %1"},
    {Msg::PrintHave, "have %1"},
    {Msg::PrintNotHave, "do not have %1"},
    {Msg::PrintWishChoice, "wish to %1"},
    {Msg::PrintWishUseIt, "wish to use it"},
    {Msg::PrintWishUse, "wish to use %1"},
    {Msg::PrintNoteItem, "Note the %1 on your Adventure Sheet."},
    {Msg::PrintNoteCodeword, "Note the codeword %1."},
    {Msg::PrintCrossOff, "Cross %1 off your Adventure Sheet."},
    {Msg::PrintReturn, "Turn back to the section you came from."},
    {Msg::PrintLose, "Your adventure ends here."},
};

}  // namespace

// Builds the result from the array and its element count. std::size takes the count from the
// array's type at compile time, so adding or removing a row needs no second edit here; it would
// not compile if kEnglish were changed to a plain pointer. The array is a constexpr object at
// namespace scope, so it exists for the whole run and is initialised before any code executes. A
// table that refers to it therefore remains usable after this call returns, and the function may
// be called during the start-up of other static objects.
MessageTable englishMessages() { return {kEnglish, std::size(kEnglish)}; }

}  // namespace pagelot

// Every sentence the kit says to a player, by key: pagelot's screens and answers (which
// the packed program and the web page share), the compiled games' own words, the web
// page's controls and the printed edition's rules and instructions. Places in a text are
// %1, %2, ...; a printed text marks the words of its "turn to" link with [ and ].
// Each language's table (messages_LL.cpp) gives every key once.
#pragma once

#define KIT_MESSAGE_KEYS(X) \
  /* The title screen, which is also HELP's screen */ \
  X(TitleSubtitle) X(TitleCredits) X(TitleCommandSummary) \
  X(TitleLook) X(TitleInventory) X(TitleSave) X(TitleRestore) X(TitleQuit) X(TitleRestart) X(TitleHelp) \
  X(TitleHowTo1) X(TitleHowTo2) \
  /* The command words that each language adds to the English ones */ \
  X(WordLook) X(WordInventory) X(WordSave) X(WordRestore) X(WordHelp) X(WordQuit) X(WordRestart) \
  /* The first letter of the answer that confirms */ \
  X(AnswerYes) \
  /* Start-up and the end of a run */ \
  X(FileListHint) X(FilenamePrompt) X(NoSuchFile) X(NotInFormat) X(NoStartingParagraph) \
  X(PressAnyKey) X(PressAnyKeyToExit) X(MorePrompt) \
  /* A terminal too small for the screen, a sentence to a line */ \
  X(ScreenTooSmall) X(ScreenNeeds) X(ScreenHas) X(ScreenLarger) \
  /* Play */ \
  X(NoUseHere) X(NotAvailable) X(NotACommand) X(CarryingNothing) X(MissingParagraph) X(DivertLoop) \
  X(QuitQuestion) X(RestartQuestion) X(YesOrNo) \
  /* Saving and restoring */ \
  X(NamePrompt) X(SaveDefault) X(SaveHint) X(ListHintAlone) X(RestoreDefault) X(ConvertingDot) \
  X(SavedAs) X(LoadedFrom) X(SaveNameInvalid) X(LoadFileNotFound) X(InvalidSaveFile) \
  X(CouldNotSave) X(CouldNotLoad) \
  /* The compiled games' own words */ \
  X(GameSaved) X(GameRestored) X(EditionWithTitle) X(EditionAlone) \
  /* The web page */ \
  X(WebCommandLabel) X(WebAnswerLabel) X(WebNoSaves) X(WebSaveDownloaded) X(WebCannotStart) \
  X(WebSkipLink) X(WebHelp) X(WebSave) X(WebRestore) X(WebDownloadSave) X(WebLoadSaveFile) X(WebRestart) \
  X(WebToolsLabel) X(WebStoryHeading) X(WebChoicesHeading) X(WebEnter) X(WebGameOver) X(WebPlayAgain) \
  X(WebNoScript) X(WebDefaultTitle) X(WebNoStorage) X(WebStorageFull) X(WebStoryDamaged) \
  X(WebBack) X(WebInventory) X(WebUseObject) X(WebUseObjectHeading) X(WebCancel) X(WebYes) X(WebNo) \
  X(WebTextSize) X(WebSmallerText) X(WebLargerText) X(WebEarlierText) \
  X(WebWelcomeBack) X(WebResumeText) X(WebContinue) X(WebStartAfresh) X(WebWentBack) X(WebContinued) \
  X(WebEndWon) X(WebEndWonText) X(WebEndLost) X(WebEndLostText) X(WebEndQuit) X(WebEndQuitText) \
  X(WebObjectText) X(WebNothingCarried) \
  X(WebSaveHeading) X(WebSaveName) X(WebSaveRule) X(WebSaveTooLong) X(WebSaveBadCharacters) X(WebSaveEmpty) \
  X(WebOlderSaves) X(WebDownloadOlder) \
  /* The web page's help, a line each */ \
  X(WebHelpGamebook) X(WebHelpOptions) X(WebHelpObjects) X(WebHelpButtons) X(WebHelpSaves) X(WebHelpKept) \
  X(WebHelpCommands) \
  /* The Twine story's words */ \
  X(TweeUseLink) \
  /* The printed edition */ \
  X(PrintHowToPlay) X(PrintSheet) X(PrintItemsBox) X(PrintCodewordsBox) X(PrintLastChoiceBox) X(PrintTheEnd) \
  X(PrintSectionsOne) X(PrintSectionsMany) X(PrintColophonOne) X(PrintColophonMany) X(PrintOutlineSections) \
  X(PrintContents) X(PrintTitlePage) X(PrintSectionRange) \
  X(PrintHowToChoose) X(PrintHowToSheet) X(PrintHowToCodewords) X(PrintHowToStraightOn) X(PrintHowToReturns) \
  X(PrintHowToEnds) X(PrintHowToScreen) X(PrintHowToPaper) X(PrintHowToBegin) X(PrintSheetOnScreen) \
  X(PrintTurnTo) X(PrintIfTurnTo) X(PrintListAnd) X(PrintListComma) X(PrintTheObject) X(PrintTheCodeword) \
  X(PrintHave) X(PrintNotHave) X(PrintWishChoice) X(PrintWishUseIt) X(PrintWishUse) \
  X(PrintNoteItem) X(PrintNoteCodeword) X(PrintCrossOff) X(PrintReturn) X(PrintLose) \
  X(PrintChoiceLine) X(PrintChoiceLineAfterStop) X(PrintChoiceLineConditions) X(PrintAccessibilitySummary)

// The kit's words in German: the player is "du", as in German gamebooks; quotes „…“.
#include "messages.h"

namespace pagelot {

namespace {

constexpr MessageEntry kGerman[] = {
    {Msg::TitleSubtitle, "  Ein Interpreter für ADV-Dateien"},
    {Msg::TitleCredits, "  Geschrieben für den Spielbuch-Baukasten, frei zum Spielen und Weitergeben"},
    {Msg::TitleCommandSummary, "  Befehlsübersicht:"},
    {Msg::TitleLook, "                   SCHAU / L  - Letzten Abschnitt noch einmal zeigen"},
    {Msg::TitleInventory, "                INVENTAR / I  - Mitgeführte Gegenstände auflisten"},
    {Msg::TitleSave, "               SPEICHERN / S  - Spielstand speichern"},
    {Msg::TitleRestore, "                   LADEN / R  - Gespeichertes Spiel laden"},
    {Msg::TitleQuit, "                 BEENDEN / Q  - Spiel beenden"},
    {Msg::TitleRestart, "                NEUSTART / X  - Spiel neu beginnen"},
    {Msg::TitleHelp, "                   HILFE / H  - Diese Liste anzeigen"},
    {Msg::TitleHowTo1, "  Wähle eine Möglichkeit mit ihrem Buchstaben. Um einen Gegenstand zu"},
    {Msg::TitleHowTo2, " benutzen, tippe seinen Namen so, wie ihn das Inventar zeigt."},

    {Msg::WordLook, "SCHAU"},
    {Msg::WordInventory, "INVENTAR"},
    {Msg::WordSave, "SPEICHERN"},
    {Msg::WordRestore, "LADEN"},
    {Msg::WordHelp, "HILFE"},
    {Msg::WordQuit, "BEENDEN"},
    {Msg::WordRestart, "NEUSTART"},
    {Msg::AnswerYes, "J"},

    {Msg::FileListHint, "(* zeigt die Liste, Q beendet)"},
    {Msg::FilenamePrompt, "Dateiname: "},
    {Msg::NoSuchFile, "Diese Datei gibt es nicht."},
    {Msg::NotInFormat, "Die Datei hat nicht das richtige Format."},
    {Msg::NoStartingParagraph, "Fehler: Kein Anfangsabschnitt angegeben."},
    {Msg::PressAnyKey, "Weiter mit einer beliebigen Taste..."},
    {Msg::PressAnyKeyToExit, "Zum Beenden eine beliebige Taste drücken."},
    {Msg::MorePrompt, "[Weiter mit beliebiger Taste]"},
    {Msg::ScreenTooSmall, "Das Fenster ist zu klein."},
    {Msg::ScreenNeeds, "%1 braucht mindestens %2 Spalten und %3 Zeilen;"},
    {Msg::ScreenHas, "dieses hat %1 Spalten und %2 Zeilen."},
    {Msg::ScreenLarger, "Bitte vergrößere es."},

    {Msg::NoUseHere, "Das nützt dir hier nicht viel."},
    {Msg::NotAvailable, "Diese Möglichkeit steht nicht zur Wahl."},
    {Msg::NotACommand, "Diesen Befehl gibt es nicht."},
    {Msg::CarryingNothing, "Du trägst nichts bei dir."},
    {Msg::MissingParagraph, "*** Den Abschnitt %1 gibt es nicht! ***"},
    {Msg::DivertLoop, "*** Die Abschnitte verweisen endlos aufeinander! ***"},
    {Msg::QuitQuestion, "Willst du das Spiel wirklich beenden? (j/n) "},
    {Msg::RestartQuestion, "Willst du das Spiel wirklich neu beginnen? (j/n) "},
    {Msg::YesOrNo, "Bitte antworte mit ja oder nein"},

    {Msg::NamePrompt, "Dateiname mit 8 Buchstaben:"},
    {Msg::SaveDefault, "(Vorgabe ist %1;"},
    {Msg::SaveHint, "Q bricht ab, * zeigt die Liste)"},
    {Msg::ListHintAlone, "(Q bricht ab, * zeigt die Liste)"},
    {Msg::RestoreDefault, "(Vorgabe ist %1, Q bricht ab, * zeigt die Liste)"},
    {Msg::ConvertingDot, "(Aus . wird _)"},
    {Msg::SavedAs, "Gespeichert als %1"},
    {Msg::LoadedFrom, "Spielstand %1 geladen."},
    {Msg::SaveNameInvalid, "Ungültiger Name für den Spielstand."},
    {Msg::LoadFileNotFound, "Spielstand nicht gefunden."},
    {Msg::InvalidSaveFile, "Ungültige Spielstanddatei."},
    {Msg::CouldNotSave, "Das Spiel konnte nicht gespeichert werden: %1."},
    {Msg::CouldNotLoad, "Das Spiel konnte nicht geladen werden: %1."},

    {Msg::GameSaved, "Gespeichert."},
    {Msg::GameRestored, "Gespeicherter Spielstand geladen."},
    {Msg::EditionWithTitle, "  %1-Ausgabe: %2"},
    {Msg::EditionAlone, "  %1-Ausgabe"},

    {Msg::WebCommandLabel, "Tippe einen Buchstaben, den Namen eines Gegenstands oder einen Befehl"},
    {Msg::WebAnswerLabel, "Antworte mit j oder n"},
    {Msg::WebNoSaves, "Noch keine gespeicherten Spiele."},
    {Msg::WebSaveDownloaded, "Spielstanddatei %1 heruntergeladen."},
    {Msg::WebCannotStart, "Diese Seite konnte ihr Spiel nicht starten: %1"},
    {Msg::WebSkipLink, "Zum Eingabefeld springen"},
    {Msg::WebHelp, "Hilfe"},
    {Msg::WebSave, "Speichern"},
    {Msg::WebRestore, "Laden"},
    {Msg::WebDownloadSave, "Spielstand herunterladen"},
    {Msg::WebLoadSaveFile, "Spielstanddatei öffnen"},
    {Msg::WebRestart, "Neu beginnen"},
    {Msg::WebToolsLabel, "Spiel"},
    {Msg::WebStoryHeading, "Geschichte"},
    {Msg::WebChoicesHeading, "Deine Möglichkeiten"},
    {Msg::WebEnter, "Eingabe"},
    {Msg::WebGameOver, "Das Spiel ist zu Ende"},
    {Msg::WebPlayAgain, "Noch einmal spielen"},
    {Msg::WebNoScript, "Diese Geschichte wird von einem Skript der Seite gespielt: Bitte erlaube Skripte, um sie zu spielen."},
    {Msg::WebDefaultTitle, "Spielbuch"},
    {Msg::WebNoStorage, "dieser Browser speichert für diese Seite keine Spielstände"},
    {Msg::WebStorageFull, "der Speicher des Browsers ist voll"},
    {Msg::WebStoryDamaged, "die Daten der Geschichte sind beschädigt"},
    {Msg::WebBack, "Zurück"},
    {Msg::WebInventory, "Inventar"},
    {Msg::WebUseObject, "Gegenstand benutzen\u2026"},
    {Msg::WebUseObjectHeading, "Gegenstand benutzen"},
    {Msg::WebCancel, "Abbrechen"},
    {Msg::WebYes, "Ja"},
    {Msg::WebNo, "Nein"},
    {Msg::WebTextSize, "Schriftgröße"},
    {Msg::WebSmallerText, " kleinere Schrift"},
    {Msg::WebLargerText, " größere Schrift"},
    {Msg::WebEarlierText, "Früherer Text"},
    {Msg::WebWelcomeBack, "Willkommen zurück"},
    {Msg::WebResumeText,
     "Du hast diese Geschichte in diesem Browser gespielt. Willst du dort weiterspielen, wo du aufgehört hast, "
     "oder von vorn beginnen?"},
    {Msg::WebContinue, "Weiterspielen"},
    {Msg::WebStartAfresh, "Von vorn beginnen"},
    {Msg::WebWentBack, "Du hast deinen letzten Zug zurückgenommen."},
    {Msg::WebContinued, "Du spielst dort weiter, wo du aufgehört hast."},
    {Msg::WebEndWon, "Du hast gewonnen"},
    {Msg::WebEndWonText, "Gut gemacht: Du hast ein siegreiches Ende der Geschichte erreicht."},
    {Msg::WebEndLost, "Das Spiel ist verloren"},
    {Msg::WebEndLostText, "Dieser Weg durch die Geschichte hat ein böses Ende genommen. Noch einmal versuchen?"},
    {Msg::WebEndQuit, "Du hast das Spiel verlassen"},
    {Msg::WebEndQuitText, "Du kannst die Geschichte jederzeit von vorn beginnen."},
    {Msg::WebObjectText, "Alles, was du bei dir trägst. Wähle etwas aus, um seinen Namen als Befehl einzugeben."},
    {Msg::WebNothingCarried, "Du trägst nichts bei dir."},
    {Msg::WebSaveHeading, "Spiel speichern"},
    {Msg::WebSaveName, "Name des Spielstands"},
    {Msg::WebSaveRule,
     "Bis zu 8 Buchstaben, Ziffern, Bindestriche oder Unterstriche, etwa laterne oder tag-2. Der Spielstand "
     "bleibt in diesem Browser; „Spielstand herunterladen“ macht eine Datei daraus."},
    {Msg::WebSaveTooLong, "Der Name hat mehr als 8 Zeichen."},
    {Msg::WebSaveBadCharacters,
     "Verwende im Namen nur Buchstaben ohne Umlaute und ß, Ziffern, Bindestriche und Unterstriche."},
    {Msg::WebSaveEmpty, "Gib einen Namen für den Spielstand ein."},
    {Msg::WebOlderSaves,
     "Spielstände aus einer früheren Ausgabe dieser Geschichte sind in diesem Browser noch vorhanden, aber "
     "diese Ausgabe kann sie nicht laden: %1."},
    {Msg::WebDownloadOlder, "Spielstand %1 herunterladen"},
    {Msg::WebHelpGamebook, "Dies ist ein Spielbuch: Du liest einen Abschnitt und entscheidest dann, was du tust."},
    {Msg::WebHelpOptions, "Wähle eine Möglichkeit mit ihrer Schaltfläche oder drücke ihren Buchstaben auf der Tastatur."},
    {Msg::WebHelpObjects,
     "Manche Abschnitte verlangen einen Gegenstand: Tippe seinen Namen in das Eingabefeld oder wähle "
     "„Gegenstand benutzen\u2026“: Dort steht alles, was du bei dir trägst."},
    {Msg::WebHelpButtons, "„Inventar“ zeigt, was du bei dir trägst. „Zurück“ nimmt deinen letzten Zug zurück."},
    {Msg::WebHelpSaves,
     "„Speichern“ bewahrt das Spiel unter einem Namen in diesem Browser auf; „Laden“ holt es zurück. "
     "„Spielstand herunterladen“ macht eine Datei aus dem laufenden Spiel, und „Spielstanddatei öffnen“ liest "
     "eine ein, auch eine, die das Konsolenprogramm pagelot gespeichert hat."},
    {Msg::WebHelpKept,
     "Die Seite merkt sich, wo du bist: Schließt du sie und kommst zurück, bietet sie dir an, weiterzuspielen."},
    {Msg::WebHelpCommands,
     "Du kannst auch Befehle tippen: INVENTAR (oder I), SPEICHERN, LADEN, NEUSTART, BEENDEN und HILFE."},

    {Msg::TweeUseLink, "%1 benutzen"},

    {Msg::PrintHowToPlay, "Spielregeln"},
    {Msg::PrintSheet, "Abenteuerbogen"},
    {Msg::PrintItemsBox, "Gegenstände"},
    {Msg::PrintCodewordsBox, "Kennwörter"},
    {Msg::PrintLastChoiceBox, "Abschnitt deiner letzten Wahl"},
    {Msg::PrintTheEnd, "ENDE"},
    {Msg::PrintSectionsOne, "Ein Spielbuch mit %1 Abschnitt"},
    {Msg::PrintSectionsMany, "Ein Spielbuch mit %1 Abschnitten"},
    {Msg::PrintColophonOne, "Diese Ausgabe hat %1 Abschnitt, nummeriert von 1 bis %2. Beginne bei Abschnitt 1."},
    {Msg::PrintColophonMany, "Diese Ausgabe hat %1 Abschnitte, nummeriert von 1 bis %2. Beginne bei Abschnitt 1."},
    {Msg::PrintOutlineSections, "Abschnitte"},
    {Msg::PrintContents, "Inhalt"},
    {Msg::PrintTitlePage, "Titelseite"},
    {Msg::PrintSectionRange, "Abschnitte %1\u2013%2"},
    {Msg::PrintHowToChoose,
     "Dieses Buch liest man nicht von vorn bis hinten. Es besteht aus nummerierten Abschnitten, und du "
     "entscheidest, welchen du als Nächstes liest. Am Ende eines Abschnitts hast du meist die Wahl: Entscheide, "
     "was du tun willst, und lies bei dem Abschnitt weiter, den deine Wahl nennt."},
    {Msg::PrintHowToSheet,
     "Auf dem Abenteuerbogen hältst du fest, was du bei dir trägst. Sagt dir ein Abschnitt, dass du etwas "
     "notieren sollst, schreib es auf den Bogen; sagt er dir, dass du etwas streichen sollst, streiche es. "
     "Manche Möglichkeiten stehen dir nur offen, wenn du einen bestimmten Gegenstand hast, oder nur, wenn du "
     "ihn nicht hast: Sieh auf deinen Bogen, bevor du wählst."},
    {Msg::PrintHowToCodewords,
     "Kennwörter halten fest, was du getan oder erfahren hast. Kreuze sie an oder trage sie in das Feld "
     "„Kennwörter“ ein, wenn du sie notieren sollst, und streiche sie, wenn ein Abschnitt es verlangt; sie "
     "öffnen und schließen Möglichkeiten genau wie Gegenstände."},
    {Msg::PrintHowToStraightOn,
     "Manche Abschnitte lassen dir keine Wahl und schicken dich gleich zu einem anderen weiter: Tu, was ein "
     "solcher Abschnitt sagt, und lies dann dort weiter, wohin er dich schickt."},
    {Msg::PrintHowToReturns,
     "Sollst du zu dem Abschnitt zurückkehren, aus dem du gekommen bist, dann geh zurück zu dem letzten "
     "Abschnitt, in dem du eine Wahl getroffen hast, und lies ihn noch einmal, als kämst du gerade an: Was du "
     "dort notieren oder streichen sollst, notierst oder streichst du erneut. Auf dem Abenteuerbogen ist ein "
     "Feld für die Nummer dieses Abschnitts."},
    {Msg::PrintHowToEnds,
     "Liest du „%1“, so ist dein Abenteuer gescheitert: Nimm einen neuen Abenteuerbogen und beginne von vorn. "
     "Das Ende der Geschichte ist mit „%2“ gekennzeichnet."},
    {Msg::PrintHowToScreen,
     "In dieser Ausgabe ist jedes „lies weiter bei“ ein Verweis: Folge ihm, um zu diesem Abschnitt zu gelangen."},
    {Msg::PrintHowToPaper,
     "Du darfst den Abenteuerbogen kopieren oder mit Bleistift darauf schreiben. Liest du am Bildschirm, ist "
     "jedes „lies weiter bei“ in diesem Buch ein Verweis auf seinen Abschnitt."},
    {Msg::PrintHowToBegin, "Beginne nun und [lies weiter bei %1]."},
    {Msg::PrintSheetOnScreen, "Führe den Abenteuerbogen auf Papier neben deinem Lesegerät oder in einer Notiz."},
    {Msg::PrintTurnTo, "[Lies weiter bei %1]."},
    {Msg::PrintIfTurnTo, "Wenn du %1, [lies weiter bei %2]."},
    {Msg::PrintListAnd, " und "},
    {Msg::PrintListComma, ", "},
    {Msg::PrintTheObject, "den Gegenstand %1"},
    {Msg::PrintTheCodeword, "das Kennwort %1"},
    {Msg::PrintHave, "%1 hast"},
    {Msg::PrintNotHave, "%1 nicht hast"},
    {Msg::PrintWishChoice, "„%1“ wählst"},
    {Msg::PrintWishUseIt, "ihn benutzen willst"},
    {Msg::PrintWishUse, "%1 benutzen willst"},
    {Msg::PrintNoteItem, "Trage den Gegenstand %1 in deinen Abenteuerbogen ein."},
    {Msg::PrintNoteCodeword, "Notiere das Kennwort %1."},
    {Msg::PrintCrossOff, "Streiche %1 von deinem Abenteuerbogen."},
    {Msg::PrintReturn, "Kehre zu dem Abschnitt zurück, aus dem du gekommen bist."},
    {Msg::PrintLose, "Hier endet dein Abenteuer."},
    {Msg::PrintChoiceLine, "%1: [lies weiter bei %2]."},
    {Msg::PrintChoiceLineAfterStop, "%1 [Lies weiter bei %2]."},
    {Msg::PrintChoiceLineConditions, "Wenn du %1: "},
    {Msg::PrintAccessibilitySummary,
     "Ein Spielbuch nur aus Text. Jeder nummerierte Abschnitt ist eine Überschrift, und jedes „lies weiter "
     "bei“ ist ein Verweis auf seinen Abschnitt, sodass sich das Buch mit einem Bildschirmleser, auf einer "
     "Braillezeile oder mit vergrößerter Schrift lesen und spielen lässt. Das Inhaltsverzeichnis führt jeden "
     "Abschnitt auf."},
};

}  // namespace

MessageTable germanMessages() { return {kGerman, std::size(kGerman)}; }

}  // namespace pagelot

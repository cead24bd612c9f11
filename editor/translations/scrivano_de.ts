<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CheckSpellingDialog</name>
    <message>
        <source>Check Spelling</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Not in the dictionary:</source>
        <translation>Nicht im Wörterbuch:</translation>
    </message>
    <message>
        <source>C&amp;hange to:</source>
        <translation>&amp;Ändern in:</translation>
    </message>
    <message>
        <source>S&amp;uggestions:</source>
        <translation>&amp;Vorschläge:</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add the word to the story&apos;s word list</source>
        <translation>Das Wort in die Wortliste der Geschichte aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Take the word as right everywhere in this story until it is closed</source>
        <translation>Das Wort überall in dieser Geschichte als richtig ansehen, bis sie geschlossen wird</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Überspringen</translation>
    </message>
    <message>
        <source>Leave this one as it is and go on</source>
        <translation>Diese Stelle unverändert lassen und weitermachen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, its text (%2)</source>
        <translation>Abschnitt „%1“, Text (%2)</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, option %2 (%3)</source>
        <translation>Abschnitt „%1“, Option %2 (%3)</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>Die Rechtschreibprüfung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The word is known until the story is closed, but the story&apos;s word list could not be written: %1</source>
        <translation>Das Wort gilt als bekannt, bis die Geschichte geschlossen wird, aber die Wortliste der Geschichte konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Story</source>
        <translation>Geschichte prüfen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>%1
The story has changed since this check: check it again to see the findings as they are now.</source>
        <translation>%1
Die Geschichte wurde seit dieser Prüfung geändert: Prüfen Sie sie erneut, um die aktuellen Befunde zu sehen.</translation>
    </message>
    <message>
        <source>Another story is open: Check Story lists its findings.</source>
        <translation>Eine andere Geschichte ist geöffnet: „Geschichte prüfen“ listet deren Befunde auf.</translation>
    </message>
    <message>
        <source>Double-click to open &quot;%1&quot;</source>
        <translation>Doppelklick öffnet „%1“</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1, paragraph &quot;%2&quot;</source>
        <translation>%1, Abschnitt „%2“</translation>
    </message>
    <message>
        <source>the story</source>
        <translation>die Geschichte</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>Die Geschichte kann nicht gespielt werden: %1</translation>
    </message>
</context>
<context>
    <name>Compiler</name>
    <message>
        <source>Compilation to Z-Code completed. Note this based on your last saved copy.</source>
        <translation>Kompilieren zu Z-Code abgeschlossen. Grundlage ist die zuletzt gespeicherte Fassung.</translation>
    </message>
    <message>
        <source>Compilation Complete</source>
        <translation>Kompilieren abgeschlossen</translation>
    </message>
    <message>
        <source>Compilation to EXE completed.</source>
        <translation>Kompilieren zur EXE-Datei abgeschlossen.</translation>
    </message>
    <message>
        <source>Compilation Finished</source>
        <translation>Kompilieren beendet</translation>
    </message>
    <message>
        <source>Compilation to Glulx completed. Note this based on your last saved copy.</source>
        <translation>Kompilieren zu Glulx abgeschlossen. Grundlage ist die zuletzt gespeicherte Fassung.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraph</source>
        <translation>%1 Treffer in %2 Abschnitt</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraphs</source>
        <translation>%1 Treffer in %2 Abschnitten</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraph</source>
        <translation>%1 Treffer in %2 Abschnitt</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraphs</source>
        <translation>%1 Treffer in %2 Abschnitten</translation>
    </message>
    <message>
        <source>&amp;Find All</source>
        <translation>Alle &amp;finden</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace A&amp;ll</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Paragraph &amp;texts</source>
        <translation>Abschnitts&amp;texte</translation>
    </message>
    <message>
        <source>&amp;Option texts</source>
        <translation>&amp;Optionstexte</translation>
    </message>
    <message>
        <source>Paragraph &amp;names</source>
        <translation>Abschnitts&amp;namen</translation>
    </message>
    <message>
        <source>O&amp;bject names</source>
        <translation>&amp;Gegenstände</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Keep the letter case of each match</source>
        <translation>Groß-/Kleinschreibung der Treffer &amp;beibehalten</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
</context>
<context>
    <name>FindingsPane</name>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>line %1: %2: %3 [%4]</source>
        <translation>Zeile %1: %2: %3 [%4]</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>%1 paragraph</source>
        <translation>%1 Abschnitt</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 Abschnitte</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 dead end</source>
        <translation>%1 Sackgasse</translation>
    </message>
    <message>
        <source>%1 dead ends</source>
        <translation>%1 Sackgassen</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5; shortest win %6 (%7), longest %8 (%9)</source>
        <translation>%1 Text, etwa %2 Lesezeit; Enden: %3 mit Sieg, %4 mit Niederlage, %5; kürzester Sieg %6 (%7), längster %8 (%9)</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5</source>
        <translation>%1 Text, etwa %2 Lesezeit; Enden: %3 mit Sieg, %4 mit Niederlage, %5</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>using %1</source>
        <translation>mit %1</translation>
    </message>
    <message>
        <source>divert</source>
        <translation>Umleitung</translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation>(nicht geschrieben)</translation>
    </message>
    <message>
        <source>the story starts here</source>
        <translation>hier beginnt die Geschichte</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>not reachable within the states checked</source>
        <translation>in den geprüften Zuständen nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 Kombination</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Kombinationen</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here:</source>
        <translation>%1 von Gegenständen und Flags, mit denen man hier ankommt:</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here (of the states checked: there may be more):</source>
        <translation>%1 von Gegenständen und Flags, mit denen man hier ankommt (in den geprüften Zuständen; es kann mehr geben):</translation>
    </message>
    <message>
        <source>and %1 more (scrivano --reached lists them all)</source>
        <translation>und %1 weitere (scrivano --reached listet alle auf)</translation>
    </message>
    <message>
        <source>always carried: %1</source>
        <translation>immer dabei: %1</translation>
    </message>
    <message>
        <source>sometimes carried: %1</source>
        <translation>manchmal dabei: %1</translation>
    </message>
    <message>
        <source>never carried: %1</source>
        <translation>nie dabei: %1</translation>
    </message>
    <message>
        <source>also passed through by a divert or return, with no prompt here</source>
        <translation>auch per Umleitung oder Rückkehr durchlaufen, ohne Eingabe hier</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Checking the story...</source>
        <translation>Die Geschichte wird geprüft...</translation>
    </message>
    <message>
        <source>Leads here</source>
        <translation>Führt hierher</translation>
    </message>
    <message>
        <source>Leads to</source>
        <translation>Führt zu</translation>
    </message>
    <message>
        <source>Reached with</source>
        <translation>Erreicht mit</translation>
    </message>
    <message>
        <source>The working file cannot be read.</source>
        <translation>Die Arbeitsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>Die Geschichte kann nicht gespielt werden: %1</translation>
    </message>
    <message>
        <source>The story cannot be played</source>
        <translation>Die Geschichte kann nicht gespielt werden</translation>
    </message>
    <message>
        <source>Checked for the %1 game, as last compiled: names its build refuses are errors.</source>
        <translation>Geprüft für das zuletzt kompilierte %1-Spiel: Namen, die beim Erstellen abgelehnt werden, sind Fehler.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Nichts gefunden.</translation>
    </message>
    <message>
        <source>No paragraph shown.</source>
        <translation>Kein Abschnitt angezeigt.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot; has no record yet.</source>
        <translation>Abschnitt „%1“ ist noch nicht geschrieben.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;</source>
        <translation>Abschnitt „%1“</translation>
    </message>
    <message>
        <source>%1 words here; %2 in the story</source>
        <translation>hier %1 Wörter; %2 in der Geschichte</translation>
    </message>
    <message>
        <source>Nothing leads here.</source>
        <translation>Nichts führt hierher.</translation>
    </message>
    <message>
        <source>It leads nowhere.</source>
        <translation>Er führt nirgendwohin.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>%1 (cut short)</source>
        <translation>%1 (vorzeitig beendet)</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, cut short by its budget.</source>
        <translation>%1; die Befunde von „Geschichte prüfen“, vorzeitig beendet, weil das Budget erschöpft war.</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, every reachable state checked.</source>
        <translation>%1; die Befunde von „Geschichte prüfen“, alle erreichbaren Zustände geprüft.</translation>
    </message>
    <message>
        <source>%1. Checked within %2 states, not all of them: what cannot happen is not certain (Compilation &gt; Check Story checks it all).</source>
        <translation>%1. Geprüft innerhalb von %2 Zuständen, nicht in allen: Was nicht geschehen kann, ist nicht sicher (Kompilieren &gt; Geschichte prüfen prüft alles).</translation>
    </message>
    <message>
        <source>%1; every reachable state checked (%2).</source>
        <translation>%1; alle erreichbaren Zustände geprüft (%2).</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Paragraph Editor -- %1</source>
        <translation>Abschnittseditor -- %1</translation>
    </message>
    <message>
        <source>Paragraph name</source>
        <translation>Abschnittsname</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>Abs&amp;chnitt</translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation>Abschnittstext</translation>
    </message>
    <message>
        <source>Game flag</source>
        <translation>Spiel-Flag</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>Spiel-&amp;Flags</translation>
    </message>
    <message>
        <source>Divert to paragraph</source>
        <translation>Umleiten zu Abschnitt</translation>
    </message>
    <message>
        <source>Object name for the list</source>
        <translation>Gegenstandsname für die Liste</translation>
    </message>
    <message>
        <source>Changes to O&amp;bject List:</source>
        <translation>Gegenstandsliste &amp;ändern:</translation>
    </message>
    <message>
        <source>Pick-up list</source>
        <translation>Liste „Aufnehmen“</translation>
    </message>
    <message>
        <source>Drop list</source>
        <translation>Liste „Ablegen“</translation>
    </message>
    <message>
        <source>Option %1 text</source>
        <translation>Text der Option %1</translation>
    </message>
    <message>
        <source>Option %1 leads to</source>
        <translation>Option %1 führt zu</translation>
    </message>
    <message>
        <source>Option %1 condition</source>
        <translation>Bedingung der Option %1</translation>
    </message>
    <message>
        <source>Choice of &amp;action</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Usable object %1</source>
        <translation>Benutzbarer Gegenstand %1</translation>
    </message>
    <message>
        <source>Usable object %1 leads to</source>
        <translation>Benutzbarer Gegenstand %1 führt zu</translation>
    </message>
    <message>
        <source>&amp;Usable Object</source>
        <translation>&amp;Mit Gegenstand</translation>
    </message>
    <message>
        <source>Game title</source>
        <translation>Spieltitel</translation>
    </message>
    <message>
        <source>GAME T&amp;ITLE: </source>
        <translation>SPIEL&amp;TITEL: </translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>Start Poi&amp;nt:</source>
        <translation>Start&amp;punkt:</translation>
    </message>
    <message>
        <source>Written paragraphs</source>
        <translation>Geschriebene Abschnitte</translation>
    </message>
    <message>
        <source>Unwritten paragraphs</source>
        <translation>Ungeschriebene Abschnitte</translation>
    </message>
    <message>
        <source>&amp;Restart Paragraph</source>
        <translation>Abschnitt &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Delete Paragraph</source>
        <translation>Abschnitt l&amp;öschen</translation>
    </message>
    <message>
        <source>Edit &quot;Pic&amp;k-Up&quot; List</source>
        <translation>Liste „A&amp;ufnehmen“</translation>
    </message>
    <message>
        <source>Edit &quot;Dr&amp;op&quot; List</source>
        <translation>Liste „Ab&amp;legen“</translation>
    </message>
    <message>
        <source>Add entr&amp;y to list</source>
        <translation>Eintrag h&amp;inzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move entry from list</source>
        <translation>Eintrag entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Compile &amp;Z5 file</source>
        <translation>Z&amp;5-Datei kompilieren</translation>
    </message>
    <message>
        <source>Compile E&amp;XE file</source>
        <translation>E&amp;XE-Datei kompilieren</translation>
    </message>
    <message>
        <source>&amp;Test Current Version</source>
        <translation>Aktuelle &amp;Version testen</translation>
    </message>
    <message>
        <source>Test &amp;Last Saved Version</source>
        <translation>&amp;Gespeicherte Version testen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Paragraph Editor</source>
        <translation>Abschnittseditor</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Game Flags</source>
        <translation>Spiel-Flags</translation>
    </message>
    <message>
        <source>Changes to Object List:</source>
        <translation>Gegenstandsliste ändern:</translation>
    </message>
    <message>
        <source>Choice of action</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&gt; to paragraph</source>
        <translation>&gt; zu Abschnitt</translation>
    </message>
    <message>
        <source>&quot;if&quot; condition</source>
        <translation>„if“-Bedingung</translation>
    </message>
    <message>
        <source>GAME TITLE: </source>
        <translation>SPIELTITEL: </translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Startpunkt:</translation>
    </message>
    <message>
        <source>Usable Object</source>
        <translation>Mit Gegenstand</translation>
    </message>
    <message>
        <source>Compile Last Saved:</source>
        <translation>Gespeichertes kompilieren:</translation>
    </message>
    <message>
        <source>PICK-UP</source>
        <translation>AUFNEHMEN</translation>
    </message>
    <message>
        <source>DROP</source>
        <translation>ABLEGEN</translation>
    </message>
    <message>
        <source>Written Paragraphs:</source>
        <translation>Geschriebene Abschnitte:</translation>
    </message>
    <message>
        <source>Unwritten Paragraphs:</source>
        <translation>Noch ungeschrieben:</translation>
    </message>
    <message>
        <source>This shows/selects the paragraph being edited.</source>
        <translation>Zeigt den bearbeiteten Abschnitt an oder wählt ihn aus.</translation>
    </message>
    <message>
        <source>Restart Paragraph</source>
        <translation>Abschnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Delete all the current settings for this paragraph.</source>
        <translation>Löscht alle aktuellen Angaben dieses Abschnitts.</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Abschnitt löschen</translation>
    </message>
    <message>
        <source>Removes paragraph from all lists.</source>
        <translation>Entfernt den Abschnitt aus allen Listen.</translation>
    </message>
    <message>
        <source>Use this for special effects: Winning or losing the game; instant diversion to another paragraph or an instant return to the previous paragraph.</source>
        <translation>Für besondere Wirkungen: das Spiel gewinnen oder verlieren; sofort zu einem anderen Abschnitt umleiten oder sofort zum vorigen Abschnitt zurückkehren.</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The game flag list: the first entry, no flag.</extracomment>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Spiel gewinnen</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Spiel verlieren</translation>
    </message>
    <message>
        <source>Return to Previous</source>
        <translation>Zurück zum vorigen</translation>
    </message>
    <message>
        <source>Divert to:</source>
        <translation>Umleiten zu:</translation>
    </message>
    <message>
        <source>If the &quot;Divert&quot; flag is set; select which paragraph to divert to here.</source>
        <translation>Wenn das Flag „Umleiten“ gesetzt ist, wählen Sie hier den Abschnitt, zu dem umgeleitet wird.</translation>
    </message>
    <message>
        <source>Edit &quot;Pick-Up&quot; List</source>
        <translation>Liste „Aufnehmen“</translation>
    </message>
    <message>
        <source>Edit &quot;Drop&quot; List</source>
        <translation>Liste „Ablegen“</translation>
    </message>
    <message>
        <source>Add entry to list</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Remove entry from list</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Paragraph this option points to.</source>
        <translation>Abschnitt, zu dem diese Option führt.</translation>
    </message>
    <message>
        <source>Default save file. Must be 8 letters or less. The game appends a .sav during play.</source>
        <translation>Vorgabename der Spielstandsdatei. Höchstens 8 Buchstaben. Das Spiel hängt beim Spielen „.sav“ an.</translation>
    </message>
    <message>
        <source>Paragraph which the game starts on.</source>
        <translation>Abschnitt, mit dem das Spiel beginnt.</translation>
    </message>
    <message>
        <source>Paragraph text.</source>
        <translation>Text des Abschnitts.</translation>
    </message>
    <message>
        <source>Compile Z5 file</source>
        <translation>Z5-Datei kompilieren</translation>
    </message>
    <message>
        <source>Create a Z5 file</source>
        <translation>Eine Z5-Datei erzeugen</translation>
    </message>
    <message>
        <source>Compile EXE file</source>
        <translation>EXE-Datei kompilieren</translation>
    </message>
    <message>
        <source>Create a self-contained EXE file</source>
        <translation>Eine eigenständige EXE-Datei erzeugen</translation>
    </message>
    <message>
        <source>Double-click to edit a paragraph</source>
        <translation>Doppelklick bearbeitet einen Abschnitt</translation>
    </message>
    <message>
        <source>Double-Click to edit a paragraph</source>
        <translation>Doppelklick bearbeitet einen Abschnitt</translation>
    </message>
    <message>
        <source>Test Current Version</source>
        <translation>Aktuelle Version testen</translation>
    </message>
    <message>
        <source>Test Last Saved Version</source>
        <translation>Gespeicherte Version testen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to Paragraph</source>
        <translation>Gehe zu Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Paragraph:</source>
        <translation>&amp;Abschnitt:</translation>
    </message>
    <message>
        <source>Matching paragraphs</source>
        <translation>Passende Abschnitte</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>the working file could not be copied for the map</source>
        <translation>die Arbeitsdatei konnte für die Karte nicht kopiert werden</translation>
    </message>
    <message>
        <source>%1 within %2 of &quot;%3&quot;</source>
        <translation>%1 bis %2 von „%3“ entfernt</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>%1 Kasten</translation>
    </message>
    <message>
        <source>%1 boxes</source>
        <translation>%1 Kästen</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 Schritt</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>the whole story</source>
        <translation>die ganze Geschichte</translation>
    </message>
    <message>
        <source>laid out by dot</source>
        <translation>angeordnet von dot</translation>
    </message>
    <message>
        <source>laid out by sfdp (too large for dot in a moment: straight arrows)</source>
        <translation>angeordnet von sfdp (zu groß, als dass dot es rasch schafft: gerade Pfeile)</translation>
    </message>
    <message>
        <source>no findings drawn: Check Story&apos;s budget of states was not enough</source>
        <translation>keine Befunde eingezeichnet: Das Zustandsbudget von „Geschichte prüfen“ reichte nicht aus</translation>
    </message>
    <message>
        <source>no findings drawn: more than %1 states to check (Check Story checks it all)</source>
        <translation>keine Befunde eingezeichnet: mehr als %1 Zustände zu prüfen („Geschichte prüfen“ prüft alles)</translation>
    </message>
    <message>
        <source>the findings of Check Story</source>
        <translation>die Befunde von „Geschichte prüfen“</translation>
    </message>
    <message>
        <source>Story Map</source>
        <translation>Karte der Geschichte</translation>
    </message>
    <message>
        <source>Go to paragraph...</source>
        <translation>Gehe zu...</translation>
    </message>
    <message>
        <source>Go to paragraph</source>
        <translation>Gehe zu Abschnitt</translation>
    </message>
    <message>
        <source>Story map</source>
        <translation>Karte der Geschichte</translation>
    </message>
    <message>
        <source>whole story</source>
        <translation>ganze Geschichte</translation>
    </message>
    <message>
        <source> steps out</source>
        <translation> Schritte weit</translation>
    </message>
    <message>
        <source>Draw only the paragraphs this many arrows away from the shown one</source>
        <translation>Nur die Abschnitte zeichnen, die höchstens so viele Pfeile vom gezeigten entfernt sind</translation>
    </message>
    <message>
        <source>Steps out</source>
        <translation>Schritte weit</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+plus)</source>
        <translation>Vergrößern (Strg+Plus)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+minus)</source>
        <translation>Verkleinern (Strg+Minus)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>The whole picture in the window (Ctrl+0)</source>
        <translation>Das ganze Bild ins Fenster einpassen (Strg+0)</translation>
    </message>
    <message>
        <source>Write the map as SVG or PNG</source>
        <translation>Die Karte als SVG oder PNG speichern</translation>
    </message>
    <message>
        <source>No box on the map is called &quot;%1&quot;.</source>
        <translation>Kein Kasten auf der Karte heißt „%1“.</translation>
    </message>
    <message>
        <source>Laying the map out...</source>
        <translation>Die Karte wird angeordnet...</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>Die Geschichte kann nicht gespielt werden: %1</translation>
    </message>
    <message>
        <source>Graphviz could not lay the map out: %1</source>
        <translation>Graphviz konnte die Karte nicht anordnen: %1</translation>
    </message>
    <message>
        <source>%1: %2 boxes, %3 arrows, %4 s</source>
        <translation>%1: %2 Kästen, %3 Pfeile, %4 s</translation>
    </message>
    <message>
        <source>The story has too many states to find the way in a moment: Check Story or &quot;scrivano --walkthrough&quot; finds it.</source>
        <translation>Die Geschichte hat zu viele Zustände, um den Weg rasch zu finden: „Geschichte prüfen“ oder „scrivano --walkthrough“ findet ihn.</translation>
    </message>
    <message>
        <source>No sequence of inputs from the start reaches &quot;%1&quot;.</source>
        <translation>Keine Folge von Eingaben führt vom Anfang zu „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the story starts: no input is needed.</source>
        <translation>Mit „%1“ beginnt die Geschichte: Es ist keine Eingabe nötig.</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, %2 inputs: %3</source>
        <translation>Der kürzeste Weg zu „%1“, %2 Eingaben: %3</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot;</source>
        <translation>„%1“ öffnen</translation>
    </message>
    <message>
        <source>Walkthrough to Here</source>
        <translation>Lösungsweg bis hierher</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Testspiel ab hier</translation>
    </message>
    <message>
        <source>There is no picture to export yet.</source>
        <translation>Es gibt noch kein Bild zum Exportieren.</translation>
    </message>
    <message>
        <source>The picture is written as .svg or .png.</source>
        <translation>Das Bild wird als .svg oder .png gespeichert.</translation>
    </message>
    <message>
        <source>Graphviz could not draw the picture: %1</source>
        <translation>Graphviz konnte das Bild nicht zeichnen: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG picture (*.png)</source>
        <extracomment>Keep &quot;(*.svg)&quot;, &quot;(*.png)&quot; and &quot;;;&quot;: the choice is known by them.</extracomment>
        <translation>SVG-Bild (*.svg);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The map is written to &quot;%1&quot;.</source>
        <translation>Die Karte wurde nach „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>%1 more arrows to paragraphs not drawn</source>
        <translation>%1 weitere Pfeile zu nicht gezeichneten Abschnitten</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Bild exportieren...</translation>
    </message>
    <message>
        <source> step out</source>
        <translation> Schritt weit</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, 1 input: %2</source>
        <translation>Der kürzeste Weg zu „%1“, 1 Eingabe: %2</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Zur gespeicherten Fassung zurück</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Import Twee or Twine Story...</source>
        <translation>Twee- oder Twine-Geschichte &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Twee Story...</source>
        <translation>Als Twee-Geschichte &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Edition...</source>
        <translation>&amp;Druckausgabe...</translation>
    </message>
    <message>
        <source>Story Se&amp;ttings...</source>
        <translation>Einstellungen der &amp;Geschichte...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <translation>&amp;Suchen und Ersetzen...</translation>
    </message>
    <message>
        <source>Re&amp;name Paragraph...</source>
        <translation>Abschnitt &amp;umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Go to Paragraph...</source>
        <translation>&amp;Gehe zu Abschnitt...</translation>
    </message>
    <message>
        <source>Check &amp;Spelling...</source>
        <translation>Rechtschreib&amp;prüfung...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Story &amp;Map</source>
        <translation>&amp;Karte der Geschichte</translation>
    </message>
    <message>
        <source>&amp;Play Pane</source>
        <translation>&amp;Testspiel</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Testspiel &amp;ab hier</translation>
    </message>
    <message>
        <source>&amp;Findings</source>
        <translation>&amp;Befunde</translation>
    </message>
    <message>
        <source>&amp;Compilation</source>
        <translation>&amp;Kompilieren</translation>
    </message>
    <message>
        <source>Compile to &amp;Z5 file</source>
        <translation>Als &amp;Z5-Datei kompilieren</translation>
    </message>
    <message>
        <source>Compile to E&amp;XE file</source>
        <translation>Als &amp;EXE-Datei kompilieren</translation>
    </message>
    <message>
        <source>Compile to &amp;Glulx file</source>
        <translation>Als &amp;Glulx-Datei kompilieren</translation>
    </message>
    <message>
        <source>Publish &amp;Web Page</source>
        <translation>&amp;Webseite veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Check Story</source>
        <translation>Geschichte &amp;prüfen</translation>
    </message>
    <message>
        <source>Run Story &amp;Tests</source>
        <translation>&amp;Tests der Geschichte ausführen</translation>
    </message>
    <message>
        <source>Save Play as Te&amp;st...</source>
        <translation>Spielverlauf als Test &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Open &amp;Target Paragraph</source>
        <translation>&amp;Zielabschnitt öffnen</translation>
    </message>
    <message>
        <source>Paragraph &amp;Name</source>
        <translation>Abschnitts&amp;name</translation>
    </message>
    <message>
        <source>Paragraph &amp;Text</source>
        <translation>Abschnittst&amp;ext</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Usable Objects</source>
        <translation>Benut&amp;zbare Gegenstände</translation>
    </message>
    <message>
        <source>O&amp;bject Lists</source>
        <translation>&amp;Gegenstandslisten</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>Spiel-&amp;Flags</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Testspiel ab hier</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Do you want to save the story before another one is opened (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game.</source>
        <translation>Möchten Sie die Geschichte speichern, bevor eine andere geöffnet wird (sonst gehen die Änderungen verloren)? „Ja“ speichert die Geschichtendatei; das Spiel wird dabei nicht kompiliert.</translation>
    </message>
    <message>
        <source>Okay to lose all information since last save?</source>
        <translation>Alle Änderungen seit dem letzten Speichern verwerfen?</translation>
    </message>
    <message>
        <source>Do you want to save the story before exiting the editor (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game again.</source>
        <translation>Möchten Sie die Geschichte speichern, bevor Sie den Editor beenden (sonst gehen die Änderungen verloren)? „Ja“ speichert die Geschichtendatei; das Spiel wird dabei nicht neu kompiliert.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved.</source>
        <translation>Die Geschichte „%1“ ist wieder geöffnet, wie sie war, mit den Änderungen, die noch nicht gespeichert waren.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph &apos;%2&apos; as it was being written.</source>
        <translation>Die Geschichte „%1“ ist wieder geöffnet, wie sie war, mit den Änderungen, die noch nicht gespeichert waren, und dem Abschnitt „%2“ so, wie er gerade geschrieben wurde.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>Das letzte scrivano in diesem Ordner wurde ohne Speichern beendet. %1 „Speichern“ schreibt sie in die Geschichte; eine Kopie dieser Arbeit liegt als „%2“ in diesem Ordner.</translation>
    </message>
    <message>
        <source>Another scrivano is already working in the folder %1, and its working file &quot;%2&quot; holds that editor&apos;s unsaved work. Use that editor, or start scrivano in another folder.</source>
        <translation>Im Ordner %1 arbeitet bereits ein anderes scrivano, und seine Arbeitsdatei „%2“ enthält die ungespeicherte Arbeit dieses Editors. Verwenden Sie jenen Editor oder starten Sie scrivano in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>scrivano cannot work in the folder %1: its lock file &quot;%2&quot; cannot be made (%3).</source>
        <translation>scrivano kann nicht im Ordner %1 arbeiten: Die Sperrdatei „%2“ kann nicht angelegt werden (%3).</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing, and its unsaved work in &quot;%1&quot; could not be kept (%2). scrivano leaves the file as it is and ends.</source>
        <translation>Das letzte scrivano in diesem Ordner wurde nicht ordnungsgemäß beendet, und seine ungespeicherte Arbeit in „%1“ konnte nicht gesichert werden (%2). scrivano lässt die Datei unverändert und beendet sich.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing. Its unsaved work is kept as the story &quot;%1&quot; in this folder; open it to go on with that work.</source>
        <translation>Das letzte scrivano in diesem Ordner wurde nicht ordnungsgemäß beendet. Seine ungespeicherte Arbeit liegt als Geschichte „%1“ in diesem Ordner; öffnen Sie sie, um daran weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>File in use - please close any copies of the game running before compiling.</source>
        <translation>Datei in Gebrauch – bitte schließen Sie vor dem Kompilieren alle laufenden Exemplare des Spiels.</translation>
    </message>
    <message>
        <source>Compilation Error</source>
        <translation>Fehler beim Kompilieren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Some characters of paragraph &apos;%1&apos; cannot be held by a story file (it uses the Windows-1252 character set); they were stored as &quot;?&quot;.</source>
        <translation>Einige Zeichen des Abschnitts „%1“ lassen sich in einer Geschichtendatei nicht speichern (sie verwendet den Zeichensatz Windows-1252); sie wurden als „?“ gespeichert.</translation>
    </message>
    <message>
        <source>BUGGER!</source>
        <extracomment>An internal error: the record read is not the one asked for.</extracomment>
        <translation>Mist!</translation>
    </message>
    <message>
        <source>%1 option</source>
        <translation>%1 Option</translation>
    </message>
    <message>
        <source>%1 options</source>
        <translation>%1 Optionen</translation>
    </message>
    <message>
        <source>%1 usable object</source>
        <translation>%1 benutzbarer Gegenstand</translation>
    </message>
    <message>
        <source>%1 usable objects</source>
        <translation>%1 benutzbare Gegenstände</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; does not fit the window: %2 cannot be shown and will be dropped when the paragraph is stored.</source>
        <translation>Abschnitt „%1“ passt nicht ins Fenster. Nicht angezeigt: %2. Dies wird beim Speichern des Abschnitts verworfen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be read. The window still shows the paragraph.</source>
        <translation>Abschnitt „%1“ wurde nicht gespeichert: Die Arbeitsdatei „%2“ konnte nicht gelesen werden. Das Fenster zeigt den Abschnitt weiterhin an.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be compacted. The file is as it was before, and the window still shows the paragraph.</source>
        <translation>Abschnitt „%1“ wurde nicht gespeichert: Die Arbeitsdatei „%2“ konnte nicht verdichtet werden. Die Datei ist unverändert, und das Fenster zeigt den Abschnitt weiterhin an.</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is used as &apos;%2&apos;.</source>
        <translation>Der Abschnittsname „%1“ enthält Zeichen, die eine Geschichtendatei nicht aufnehmen kann (sie verwendet den Zeichensatz Windows-1252); er wird als „%2“ verwendet.</translation>
    </message>
    <message>
        <source>Compilation Failed</source>
        <translation>Kompilieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>Der Abschnittsname „%1“ enthält ein „~“, mit dem eine Geschichtendatei das Ziel einer Option von ihrer Bedingung trennt; keine Option könnte zu ihm führen. Bitte wählen Sie einen Namen ohne „~“.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Cannot divert a paragraph to itself!</source>
        <translation>Ein Abschnitt kann nicht zu sich selbst umleiten!</translation>
    </message>
    <message>
        <source>Clear all data for this paragraph okay?</source>
        <translation>Alle Angaben dieses Abschnitts löschen?</translation>
    </message>
    <message>
        <source>Please Confirm:</source>
        <translation>Bitte bestätigen:</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be read; paragraph &apos;%2&apos; was not deleted.</source>
        <translation>Die Arbeitsdatei „%1“ kann nicht gelesen werden; Abschnitt „%2“ wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a link to it.</source>
        <translation>Löschen nicht möglich – Abschnitt „%1“ enthält einen Verweis darauf.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a &apos;divert&apos; to it.</source>
        <translation>Löschen nicht möglich – Abschnitt „%1“ leitet dorthin um.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Delete paragraph &apos;%1&apos; okay?</source>
        <translation>Abschnitt „%1“ löschen?</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not deleted: the working file &quot;%2&quot; could not be written.</source>
        <translation>Abschnitt „%1“ wurde nicht gelöscht: Die Arbeitsdatei „%2“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>The replacement &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); nothing was replaced.</source>
        <translation>Der Ersatztext „%1“ enthält Zeichen, die eine Geschichtendatei nicht aufnehmen kann (sie verwendet den Zeichensatz Windows-1252); es wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used.</source>
        <translation>Der Name „%1“ wird bereits verwendet.</translation>
    </message>
    <message>
        <source>paragraph &apos;%1&apos;: %2</source>
        <translation>Abschnitt „%1“: %2</translation>
    </message>
    <message>
        <source>%1: the field would no longer read as it should</source>
        <translation>%1: Das Feld ließe sich danach nicht mehr richtig lesen</translation>
    </message>
    <message>
        <source>Nothing was replaced: the working file &quot;%1&quot; could not be written.</source>
        <translation>Es wurde nichts ersetzt: Die Arbeitsdatei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Not replaced:
%1</source>
        <translation>Nicht ersetzt:
%1</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>%1 Treffer von „%2“ in %3 Abschnitt durch „%4“ ersetzen?</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>%1 Treffer von „%2“ in %3 Abschnitten durch „%4“ ersetzen?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>%1 Treffer von „%2“ in %3 Abschnitt durch „%4“ ersetzen?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>%1 Treffer von „%2“ in %3 Abschnitten durch „%4“ ersetzen?</translation>
    </message>
    <message>
        <source> Each keeps the letter case of the text it replaces.</source>
        <translation> Dabei bleibt jeweils die Groß-/Kleinschreibung des ersetzten Textes erhalten.</translation>
    </message>
    <message>
        <source> Paragraph names are renamed everywhere they stand.</source>
        <translation> Abschnittsnamen werden überall umbenannt, wo sie vorkommen.</translation>
    </message>
    <message>
        <source> The list shows every match; Undo takes the whole replacement back.</source>
        <translation> Die Liste zeigt alle Treffer; „Rückgängig“ nimmt die ganze Ersetzung zurück.</translation>
    </message>
    <message>
        <source>%1 replaced; %2 left</source>
        <translation>%1 ersetzt; %2 übrig</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be copied into the working file &quot;%2&quot; (%3).</source>
        <translation>Die Geschichte „%1“ konnte nicht in die Arbeitsdatei „%2“ kopiert werden (%3).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be opened (%2).</source>
        <translation>Die Geschichtendatei „%1“ kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be written (%2).</source>
        <translation>Die Geschichtendatei „%1“ kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>[Assuming Starting Paragraph to be %1].</source>
        <translation>[Als Startabschnitt wird %1 angenommen].</translation>
    </message>
    <message>
        <source>Don&apos;t forget to set a starting paragraph!</source>
        <translation>Vergessen Sie nicht, einen Startabschnitt festzulegen!</translation>
    </message>
    <message>
        <source>The edition is printed from the story file. Save your changes first?</source>
        <translation>Die Ausgabe wird aus der Geschichtendatei gedruckt. Zuerst Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Print Edition</source>
        <translation>Druckausgabe</translation>
    </message>
    <message>
        <source>The story has no file yet: save it before printing.</source>
        <translation>Die Geschichte hat noch keine Datei: Speichern Sie sie vor dem Drucken.</translation>
    </message>
    <message>
        <source>Rename Paragraph</source>
        <translation>Abschnitt umbenennen</translation>
    </message>
    <message>
        <source>No paragraph is shown to rename: choose one in the Paragraph selector or in a list of paragraphs first.</source>
        <translation>Es wird kein Abschnitt zum Umbenennen angezeigt: Wählen Sie zuerst einen in der Abschnittsauswahl oder in einer Liste der Abschnitte.</translation>
    </message>
    <message>
        <source>A paragraph needs a name: the new name is empty.</source>
        <translation>Ein Abschnitt braucht einen Namen: Der neue Name ist leer.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>Der Name „%1“ enthält ein „~“, mit dem eine Geschichtendatei das Ziel einer Option von ihrer Bedingung trennt; keine Option könnte zu ihm führen. Bitte wählen Sie einen Namen ohne „~“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for no target in the target boxes; it cannot name a paragraph.</source>
        <translation>„%1“ steht in den Zielfeldern für „kein Ziel“; es kann keinen Abschnitt benennen.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set).</source>
        <translation>Der Name „%1“ enthält Zeichen, die eine Geschichtendatei nicht aufnehmen kann (sie verwendet den Zeichensatz Windows-1252).</translation>
    </message>
    <message>
        <source>The working file cannot be read, so nothing was renamed.</source>
        <translation>Die Arbeitsdatei kann nicht gelesen werden, darum wurde nichts umbenannt.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by another paragraph of the story.</source>
        <translation>Der Name „%1“ wird bereits von einem anderen Abschnitt der Geschichte verwendet.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used: paragraph &apos;%2&apos; leads to it.</source>
        <translation>Der Name „%1“ wird bereits verwendet: Abschnitt „%2“ führt dorthin.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by a new paragraph that has not been written yet.</source>
        <translation>Der Name „%1“ wird bereits von einem neuen Abschnitt verwendet, der noch nicht geschrieben ist.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not renamed: the working file &quot;%2&quot; could not be written.</source>
        <translation>Abschnitt „%1“ wurde nicht umbenannt: Die Arbeitsdatei „%2“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The story has no file yet: save it first.</source>
        <translation>Die Geschichte hat noch keine Datei: Speichern Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Story Settings</source>
        <translation>Einstellungen der Geschichte</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>The story&apos;s word list could not be written beside &quot;%1&quot;: %2</source>
        <translation>Die Wortliste der Geschichte konnte nicht neben „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The game title &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is stored as &apos;%2&apos;.</source>
        <translation>Der Spieltitel „%1“ enthält Zeichen, die eine Geschichtendatei nicht aufnehmen kann (sie verwendet den Zeichensatz Windows-1252); er wird als „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be redone.</source>
        <translation>Die Arbeitsdatei „%1“ enthält die Geschichte nicht mehr so, wie der Editor sie hinterlassen hat, darum kann dieser Schritt nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be undone.</source>
        <translation>Die Arbeitsdatei „%1“ enthält die Geschichte nicht mehr so, wie der Editor sie hinterlassen hat, darum kann dieser Schritt nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be copied to &quot;%2&quot; (%3); nothing was saved.</source>
        <translation>Die Arbeitsdatei „%1“ konnte nicht nach „%2“ kopiert werden (%3); es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be put back from &quot;%2&quot; (%3); your work is in &quot;%2&quot;.</source>
        <translation>Die Arbeitsdatei „%1“ konnte nicht aus „%2“ wiederhergestellt werden (%3); Ihre Arbeit liegt in „%2“.</translation>
    </message>
    <message>
        <source>The story tests, played after every save</source>
        <translation>Die Tests der Geschichte, nach jedem Speichern gespielt</translation>
    </message>
    <message>
        <source>Save Play as Test</source>
        <translation>Spielverlauf als Test speichern</translation>
    </message>
    <message>
        <source>&amp;Name of the test:</source>
        <translation>&amp;Name des Tests:</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The name a new test is offered.</extracomment>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Play the story in the play pane first (View &gt; Play Pane): its inputs become the test.</source>
        <translation>Spielen Sie die Geschichte zuerst im Testspiel (Ansicht &gt; Testspiel): Die Eingaben werden zum Test.</translation>
    </message>
    <message>
        <source>This play began at paragraph &apos;%1&apos; (Play from Here), and a test plays from the start: restart the play to keep it as a test.</source>
        <translation>Dieses Spiel begann bei Abschnitt „%1“ (Testspiel ab hier), ein Test spielt aber vom Anfang an: Starten Sie das Spiel neu, um es als Test zu behalten.</translation>
    </message>
    <message>
        <source>Save the story first: its tests are kept beside it.</source>
        <translation>Speichern Sie zuerst die Geschichte: Die Tests werden neben ihr abgelegt.</translation>
    </message>
    <message>
        <source>A test needs a name.</source>
        <translation>Ein Test braucht einen Namen.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; replaced in %2.</source>
        <translation>Test „%1“ in %2 ersetzt.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; added in %2.</source>
        <translation>Test „%1“ in %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Please close the previous test window first.</source>
        <translation>Bitte schließen Sie zuerst das vorige Testfenster.</translation>
    </message>
    <message>
        <source>No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is installed.</source>
        <translation>Für den Test kann kein Terminalfenster geöffnet werden: Weder x-terminal-emulator noch xterm ist installiert.</translation>
    </message>
    <message>
        <source>The story cannot be tested: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Die Geschichte kann nicht getestet werden: „%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The test copy &quot;%1&quot; cannot be written in %2 (%3).</source>
        <translation>Die Testkopie „%1“ kann nicht in %2 geschrieben werden (%3).</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so there is no saved version to test.</source>
        <translation>Die Geschichte wurde noch nicht gespeichert, darum gibt es keine gespeicherte Version zum Testen.</translation>
    </message>
    <message>
        <source>The interpreter &quot;pagelot&quot; was found neither beside scrivano nor on the PATH.</source>
        <translation>Der Interpreter „pagelot“ wurde weder neben scrivano noch im PATH gefunden.</translation>
    </message>
    <message>
        <source>The terminal window for the test could not be started (%1).</source>
        <translation>Das Terminalfenster für den Test konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <source>Import Twee or Twine Story</source>
        <translation>Twee- oder Twine-Geschichte importieren</translation>
    </message>
    <message>
        <source>Export Twee Story</source>
        <translation>Als Twee-Geschichte exportieren</translation>
    </message>
    <message>
        <source>Twee and Twine stories (*.twee *.tw *.html *.htm);;All files (*)</source>
        <extracomment>A file chooser&apos;s filter: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Twee- und Twine-Geschichten (*.twee *.tw *.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>... and %1 more; scrivano --import-twee or --export-twee on the command line lists them all.</source>
        <translation>... und %1 weitere; scrivano --import-twee oder --export-twee auf der Kommandozeile listet alle auf.</translation>
    </message>
    <message>
        <source>1 paragraph</source>
        <translation>1 Abschnitt</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 Abschnitte</translation>
    </message>
    <message>
        <source>The story would be written to &quot;%1&quot;, the story open in the editor. Open another story first, or move the Twee or Twine file to another folder.</source>
        <translation>Die Geschichte würde nach „%1“ geschrieben, also in die Geschichte, die im Editor geöffnet ist. Öffnen Sie zuerst eine andere Geschichte oder verschieben Sie die Twee- oder Twine-Datei in einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; already exists. Replace it?</source>
        <translation>Die Geschichte „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>No story was made.</source>
        <translation>Es wurde keine Geschichte erstellt.</translation>
    </message>
    <message>
        <source>The story is %1 (%2).</source>
        <translation>Die Geschichte liegt in %1 (%2).</translation>
    </message>
    <message>
        <source>Everything was brought in.</source>
        <translation>Alles wurde übernommen.</translation>
    </message>
    <message>
        <source>What was left out or changed (%1):</source>
        <translation>Was weggelassen oder geändert wurde (%1):</translation>
    </message>
    <message>
        <source>Open it in the editor now?</source>
        <translation>Jetzt im Editor öffnen?</translation>
    </message>
    <message>
        <source>Story Imported</source>
        <translation>Geschichte importiert</translation>
    </message>
    <message>
        <source>Save the changes to the current story before opening the imported one?</source>
        <translation>Die Änderungen an der aktuellen Geschichte speichern, bevor die importierte geöffnet wird?</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then export it.</source>
        <translation>Die Geschichte wurde noch nicht gespeichert: Speichern Sie sie, und exportieren Sie sie dann.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The Twee file &quot;%1&quot; already exists. Replace it?</source>
        <translation>Die Twee-Datei „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>No Twee file was written.</source>
        <translation>Es wurde keine Twee-Datei geschrieben.</translation>
    </message>
    <message>
        <source>The Twee story is %1</source>
        <translation>Die Twee-Geschichte liegt in %1</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1); the changes not yet saved are not in it.</source>
        <translation>Sie enthält die zuletzt gespeicherte Fassung der Geschichte (%1); die noch nicht gespeicherten Änderungen fehlen darin.</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1).</source>
        <translation>Sie enthält die zuletzt gespeicherte Fassung der Geschichte (%1).</translation>
    </message>
    <message>
        <source>Twine 2.6 or later imports it from its library&apos;s Import, and plays it in Harlowe 3.</source>
        <translation>Twine 2.6 oder neuer importiert sie über „Importieren“ in seiner Bibliothek und spielt sie in Harlowe 3.</translation>
    </message>
    <message>
        <source>Twee Story Exported</source>
        <translation>Twee-Geschichte exportiert</translation>
    </message>
    <message>
        <source>Publishing Failed</source>
        <translation>Veröffentlichen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then publish it.</source>
        <translation>Die Geschichte wurde noch nicht gespeichert: Speichern Sie sie, und veröffentlichen Sie sie dann.</translation>
    </message>
    <message>
        <source>

The saved story cannot be played, so no web page was made.</source>
        <translation>

Die gespeicherte Geschichte kann nicht gespielt werden, darum wurde keine Webseite erstellt.</translation>
    </message>
    <message>
        <source>The web page is %1

It plays the story as last saved in any browser, from this computer or from a web site.</source>
        <translation>Die Webseite liegt in %1

Sie spielt die zuletzt gespeicherte Fassung der Geschichte in jedem Browser, von diesem Computer oder von einer Website aus.</translation>
    </message>
    <message>
        <source>Web Page Published</source>
        <translation>Webseite veröffentlicht</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open a Game File</source>
        <translation>Spieldatei öffnen</translation>
    </message>
    <message>
        <source>Please select a path and &amp;file name:</source>
        <translation>Bitte Pfad und &amp;Dateinamen wählen:</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
</context>
<context>
    <name>Panes</name>
    <message>
        <source>Story Map</source>
        <translation>Karte der Geschichte</translation>
    </message>
    <message>
        <source>Story Tests</source>
        <translation>Tests der Geschichte</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The play pane&apos;s title: where the story is played.</extracomment>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>PlayPane</name>
    <message>
        <source>Play pane</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Start There with Nothing Carried</source>
        <translation>Dort ohne Gegenstände beginnen</translation>
    </message>
    <message>
        <source>Arrive carrying:</source>
        <translation>Ankunft mit:</translation>
    </message>
    <message>
        <source>Arrive carrying</source>
        <translation>Ankunft mit</translation>
    </message>
    <message>
        <source>Play transcript</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Just shown</source>
        <translation>Gerade angezeigt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Type at the prompt</source>
        <translation>Eingabezeile</translation>
    </message>
    <message>
        <source>An option letter, an object&apos;s name, LOOK, INVENTORY, HELP, RESTART or QUIT</source>
        <extracomment>LOOK, INVENTORY, HELP, RESTART and QUIT are the play&apos;s English commands, which always work.</extracomment>
        <translation>Buchstabe einer Option, Name eines Gegenstands, LOOK, INVENTORY, HELP, RESTART oder QUIT</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>One move back</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Follow the play</source>
        <translation>Dem Spiel folgen</translation>
    </message>
    <message>
        <source>The form shows the paragraph the play stands at</source>
        <translation>Das Formular zeigt den Abschnitt, bei dem das Spiel steht</translation>
    </message>
    <message>
        <source>The working file cannot be read, so the play cannot go on.</source>
        <translation>Die Arbeitsdatei kann nicht gelesen werden, darum kann das Spiel nicht weitergehen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed on the way, but play never stops there: the shortest way through it is played.</source>
        <translation>„%1“ wird unterwegs durchlaufen, aber das Spiel hält dort nie an: Der kürzeste Weg hindurch wird gespielt.</translation>
    </message>
    <message>
        <source>No player can reach &quot;%1&quot;.</source>
        <translation>Kein Spieler kann „%1“ erreichen.</translation>
    </message>
    <message>
        <source>No way to &quot;%1&quot; was found among the first %2 states of the story.</source>
        <translation>Unter den ersten %2 Zuständen der Geschichte wurde kein Weg zu „%1“ gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no record in the story yet: store it first.</source>
        <translation>„%1“ ist noch nicht in der Geschichte gespeichert: Speichern Sie den Abschnitt zuerst.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>The replay stopped at input %1 of %2 (&quot;%3&quot;): %4.</source>
        <translation>Die Wiedergabe hielt bei Eingabe %1 von %2 an („%3“): %4.</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: %2 inputs</source>
        <translation>Der Weg zu „%1“: %2 Eingaben</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Bei %1</translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation>Das Spiel ist gewonnen.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>A question waits for its answer.</source>
        <translation>Eine Frage wartet auf Antwort.</translation>
    </message>
    <message>
        <source>Carried: %1</source>
        <translation>Dabei: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Weg: %1</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <translation>Option %1: „%2“</translation>
    </message>
    <message>
        <source>The play pane keeps no saved games: test the story in pagelot to save and restore.</source>
        <translation>Das Testspiel speichert keine Spielstände: Testen Sie die Geschichte in pagelot, um zu speichern und zu laden.</translation>
    </message>
    <message>
        <source>the game is won before it</source>
        <translation>das Spiel ist schon vorher gewonnen</translation>
    </message>
    <message>
        <source>the game is over before it</source>
        <translation>das Spiel ist schon vorher vorbei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is of no use in &quot;%2&quot; any more</source>
        <translation>„%1“ ist in „%2“ nicht mehr verwendbar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not carried in &quot;%2&quot; any more</source>
        <translation>„%1“ ist in „%2“ nicht mehr dabei</translation>
    </message>
    <message>
        <source>option %1 &quot;%2&quot; is no longer offered in &quot;%3&quot;</source>
        <translation>Option %1 „%2“ wird in „%3“ nicht mehr angeboten</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: 1 input</source>
        <translation>Der Weg zu „%1“: 1 Eingabe</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Edition</source>
        <translation>Druckausgabe</translation>
    </message>
    <message>
        <source>P&amp;DF, for paper</source>
        <translation>&amp;PDF, für Papier</translation>
    </message>
    <message>
        <source>&amp;EPUB, for e-readers</source>
        <translation>&amp;EPUB, für E-Book-Reader</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>What was printed</source>
        <translation>Was gedruckt wurde</translation>
    </message>
    <message>
        <source>Sections are numbered once and keep their numbers in %1.</source>
        <translation>Die Abschnitte werden einmal nummeriert und behalten ihre Nummern in %1.</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Page si&amp;ze:</source>
        <translation>Seiten&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Zieldatei:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Edition To</source>
        <translation>Druckausgabe speichern unter</translation>
    </message>
    <message>
        <source>EPUB books (*.epub)</source>
        <translation>EPUB-Bücher (*.epub)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Es wurde nichts gedruckt: %1</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Abschnitt umbenennen</translation>
    </message>
    <message>
        <source>New name for paragraph &apos;%1&apos;:</source>
        <translation>Neuer Name für den Abschnitt „%1“:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Keine Vorschläge)</translation>
    </message>
    <message>
        <source>&amp;Add to Story Dictionary</source>
        <translation>Zum &amp;Wörterbuch der Geschichte hinzufügen</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is known until the story is closed, but the story&apos;s word list could not be written: %2</source>
        <translation>Das Wort „%1“ gilt als bekannt, bis die Geschichte geschlossen wird, aber die Wortliste der Geschichte konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>&amp;Ignore in This Story</source>
        <translation>In dieser Geschichte &amp;ignorieren</translation>
    </message>
</context>
<context>
    <name>SpellingSession</name>
    <message>
        <source>Spelling is off: %1.</source>
        <translation>Die Rechtschreibprüfung ist aus: %1.</translation>
    </message>
</context>
<context>
    <name>StoryDialog</name>
    <message>
        <source>Load Error</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation>in ihren Ordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Save the Story As</source>
        <translation>Geschichte speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists (%2 bytes). Replace it with this story?

Yes replaces it; what it holds now is lost. No lets you choose another name.</source>
        <translation>Die Datei „%1“ existiert bereits (%2 Bytes). Durch diese Geschichte ersetzen?

„Ja“ ersetzt sie; ihr jetziger Inhalt geht verloren. Mit „Nein“ können Sie einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>Filenames cannot contain asterisks.</source>
        <translation>Dateinamen dürfen keine Sternchen enthalten.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <translation>Die Datei „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>File not in correct format</source>
        <translation>Die Datei hat nicht das richtige Format</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be written (%2), so the story cannot be opened.</source>
        <translation>Die Arbeitsdatei „%1“ kann nicht geschrieben werden (%2), darum kann die Geschichte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>StorySettingsDialog</name>
    <message>
        <source>Story Settings</source>
        <translation>Einstellungen der Geschichte</translation>
    </message>
    <message>
        <source>(the game title)</source>
        <translation>(der Titel des Spiels)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>(as the story&apos;s language)</source>
        <translation>(wie die Sprache der Geschichte)</translation>
    </message>
    <message>
        <source>PDF, for paper</source>
        <translation>PDF, für Papier</translation>
    </message>
    <message>
        <source>EPUB, for e-readers</source>
        <translation>EPUB, für E-Book-Reader</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged, so the defaults are shown:
%2
OK replaces the file only if you agree.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt, darum werden die Vorgaben gezeigt:
%2
OK ersetzt die Datei nur, wenn Sie zustimmen.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>Story &amp;language:</source>
        <translation>Sprache der &amp;Geschichte:</translation>
    </message>
    <message>
        <source>&amp;Spelling language:</source>
        <translation>&amp;Rechtschreibprüfung:</translation>
    </message>
    <message>
        <source>Printed &amp;book:</source>
        <translation>Gedrucktes &amp;Buch:</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>&amp;Seitengröße:</translation>
    </message>
    <message>
        <source>Kept in %1 beside the story.</source>
        <translation>Gespeichert in %1 neben der Geschichte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>„%1“ ist keine Sprache für die Rechtschreibprüfung: Nehmen Sie eine Form wie en_US, de_DE oder fr.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged. Replace it with these settings? What it holds now is lost.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt. Durch diese Einstellungen ersetzen? Was sie jetzt enthält, geht verloren.</translation>
    </message>
    <message>
        <source>The settings could not be written: %1</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>As the story&apos;s language</source>
        <translation>Wie die Sprache der Geschichte</translation>
    </message>
</context>
<context>
    <name>StoryTests</name>
    <message>
        <source>Story Tests</source>
        <translation>Tests der Geschichte</translation>
    </message>
    <message>
        <source>Failing tests</source>
        <translation>Fehlgeschlagene Tests</translation>
    </message>
    <message>
        <source>Make the chosen test expect what the story does now (one step: Undo takes it back)</source>
        <translation>Der gewählte Test erwartet künftig, was die Geschichte jetzt tut (ein Schritt: „Rückgängig“ nimmt ihn zurück)</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so it has no tests file.</source>
        <translation>Die Geschichte wurde noch nicht gespeichert, darum hat sie keine Testdatei.</translation>
    </message>
    <message>
        <source>Tests: none</source>
        <translation>Tests: keine</translation>
    </message>
    <message>
        <source>No tests yet: &quot;%1&quot; does not exist.</source>
        <translation>Noch keine Tests: „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Double-click to open paragraph &quot;%1&quot;</source>
        <translation>Doppelklick öffnet Abschnitt „%1“</translation>
    </message>
    <message>
        <source>Tests: the story cannot be played</source>
        <translation>Tests: Die Geschichte kann nicht gespielt werden</translation>
    </message>
    <message>
        <source>Tests: %1 (the tests file has problems)</source>
        <translation>Testergebnis: %1 (die Testdatei hat Fehler)</translation>
    </message>
    <message>
        <source>Tests: %1</source>
        <translation>Testergebnis: %1</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>Die Geschichte kann nicht gespielt werden: %1</translation>
    </message>
    <message>
        <source>The story has no tests file.</source>
        <translation>Die Geschichte hat keine Testdatei.</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Testdatei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>There is no result to accept: run the tests first.</source>
        <translation>Es gibt kein Ergebnis zum Übernehmen: Führen Sie zuerst die Tests aus.</translation>
    </message>
    <message>
        <source>The tests are running again; accept once they have ended.</source>
        <translation>Die Tests laufen gerade erneut; übernehmen Sie, sobald sie beendet sind.</translation>
    </message>
    <message>
        <source>The tests file changed since the tests ran: run them again first.</source>
        <translation>Die Testdatei wurde seit dem Testlauf geändert: Führen Sie die Tests zuerst erneut aus.</translation>
    </message>
    <message>
        <source>The tests file has problems; mend them first (it is not rewritten meanwhile).</source>
        <translation>Die Testdatei hat Fehler; beheben Sie diese zuerst (bis dahin wird sie nicht neu geschrieben).</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; has problems, so the rename was not carried into it.</source>
        <translation>Die Testdatei „%1“ hat Fehler, darum wurde die Umbenennung dort nicht übernommen.</translation>
    </message>
    <message>
        <source>Accept New Result</source>
        <translation>Neues Ergebnis übernehmen</translation>
    </message>
    <message>
        <source>Run Again</source>
        <translation>Wiederholen</translation>
    </message>
</context>
</TS>

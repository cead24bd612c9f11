<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Abschnitt umbenennen</translation>
    </message>
    <message>
        <source>New name for paragraph '%1':</source>
        <translation>Neuer Name für den Abschnitt „%1“:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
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
        <translation>Texte der &amp;Möglichkeiten</translation>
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
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph '%2' as it was being written.</source>
        <translation>Die Geschichte „%1“ ist wieder geöffnet, wie sie war, mit den Änderungen, die noch nicht gespeichert waren, und dem Abschnitt „%2“ so, wie er gerade geschrieben wurde.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>Das letzte scrivano in diesem Ordner wurde ohne Speichern beendet. %1 „Speichern“ schreibt sie in die Geschichte; eine Kopie dieser Arbeit liegt als „%2“ in diesem Ordner.</translation>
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
        <source>(as the story's language)</source>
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
        <source>The settings file "%1" is damaged, so the defaults are shown:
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
        <source>"%1" is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>„%1“ ist keine Sprache für die Rechtschreibprüfung: Nehmen Sie eine Form wie en_US, de_DE oder fr.</translation>
    </message>
    <message>
        <source>The settings file "%1" is damaged. Replace it with these settings? What it holds now is lost.</source>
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
</context>
</TS>

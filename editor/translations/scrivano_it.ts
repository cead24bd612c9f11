<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Ripristina la versione salvata</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva c&amp;on nome</translation>
    </message>
    <message>
        <source>&amp;Import Twee or Twine Story...</source>
        <translation>&amp;Importa una storia Twee o Twine...</translation>
    </message>
    <message>
        <source>&amp;Export Twee Story...</source>
        <translation>&amp;Esporta come storia Twee...</translation>
    </message>
    <message>
        <source>&amp;Print Edition...</source>
        <translation>Edizione s&amp;tampata...</translation>
    </message>
    <message>
        <source>Story Se&amp;ttings...</source>
        <translation>I&amp;mpostazioni della storia...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <translation>&amp;Trova e sostituisci...</translation>
    </message>
    <message>
        <source>Re&amp;name Paragraph...</source>
        <translation>Rino&amp;mina il paragrafo...</translation>
    </message>
    <message>
        <source>&amp;Go to Paragraph...</source>
        <translation>&amp;Vai al paragrafo...</translation>
    </message>
    <message>
        <source>Check &amp;Spelling...</source>
        <translation>Controllo &amp;ortografico...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Story &amp;Map</source>
        <translation>&amp;Mappa della storia</translation>
    </message>
    <message>
        <source>&amp;Play Pane</source>
        <translation>Riquadro di &amp;gioco</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Gioca da &amp;qui</translation>
    </message>
    <message>
        <source>&amp;Findings</source>
        <translation>&amp;Segnalazioni</translation>
    </message>
    <message>
        <source>&amp;Compilation</source>
        <translation>&amp;Compilazione</translation>
    </message>
    <message>
        <source>Compile to &amp;Z5 file</source>
        <translation>Compila in un file &amp;Z5</translation>
    </message>
    <message>
        <source>Compile to E&amp;XE file</source>
        <translation>Compila in un file &amp;EXE</translation>
    </message>
    <message>
        <source>Compile to &amp;Glulx file</source>
        <translation>Compila in un file &amp;Glulx</translation>
    </message>
    <message>
        <source>Publish &amp;Web Page</source>
        <translation>&amp;Pubblica la pagina web</translation>
    </message>
    <message>
        <source>&amp;Check Story</source>
        <translation>&amp;Controlla la storia</translation>
    </message>
    <message>
        <source>Run Story &amp;Tests</source>
        <translation>Esegui i &amp;test della storia</translation>
    </message>
    <message>
        <source>Save Play as Te&amp;st...</source>
        <translation>&amp;Salva la partita come test...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Open &amp;Target Paragraph</source>
        <translation>Apri il paragrafo di &amp;destinazione</translation>
    </message>
    <message>
        <source>Paragraph &amp;Name</source>
        <translation>&amp;Nome del paragrafo</translation>
    </message>
    <message>
        <source>Paragraph &amp;Text</source>
        <translation>&amp;Testo del paragrafo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Usable Objects</source>
        <translation>Oggetti &amp;utilizzabili</translation>
    </message>
    <message>
        <source>O&amp;bject Lists</source>
        <translation>&amp;Liste di oggetti</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>&amp;Indicatori di gioco</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Rinomina il paragrafo</translation>
    </message>
    <message>
        <source>New name for paragraph '%1':</source>
        <translation>Nuovo nome per il paragrafo «%1»:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to Paragraph</source>
        <translation>Vai al paragrafo</translation>
    </message>
    <message>
        <source>&amp;Paragraph:</source>
        <translation>&amp;Paragrafo:</translation>
    </message>
    <message>
        <source>Matching paragraphs</source>
        <translation>Paragrafi corrispondenti</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find and Replace</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraph</source>
        <translation>%1 risultato in %2 paragrafo</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraphs</source>
        <translation>%1 risultato in %2 paragrafi</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraph</source>
        <translation>%1 risultati in %2 paragrafo</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraphs</source>
        <translation>%1 risultati in %2 paragrafi</translation>
    </message>
    <message>
        <source>&amp;Find All</source>
        <translation>&amp;Trova tutto</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Replace A&amp;ll</source>
        <translation>Sostituisci t&amp;utto</translation>
    </message>
    <message>
        <source>Paragraph &amp;texts</source>
        <translation>Testi dei &amp;paragrafi</translation>
    </message>
    <message>
        <source>&amp;Option texts</source>
        <translation>Testi delle &amp;opzioni</translation>
    </message>
    <message>
        <source>Paragraph &amp;names</source>
        <translation>&amp;Nomi dei paragrafi</translation>
    </message>
    <message>
        <source>O&amp;bject names</source>
        <translation>Nomi degli o&amp;ggetti</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Parole &amp;intere</translation>
    </message>
    <message>
        <source>&amp;Keep the letter case of each match</source>
        <translation>Mantieni maiuscole e minuscole di ogni &amp;risultato</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Tro&amp;va:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Risultati</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Do you want to save the story before another one is opened (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game.</source>
        <translation>Vuoi salvare la storia prima di aprirne un’altra (altrimenti le modifiche andranno perse)? «Sì» salva il file della storia; il gioco non viene compilato.</translation>
    </message>
    <message>
        <source>Okay to lose all information since last save?</source>
        <translation>Scartare tutte le modifiche dall’ultimo salvataggio?</translation>
    </message>
    <message>
        <source>Do you want to save the story before exiting the editor (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game again.</source>
        <translation>Vuoi salvare la storia prima di uscire dall’editor (altrimenti le modifiche andranno perse)? «Sì» salva il file della storia; il gioco non viene ricompilato.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved.</source>
        <translation>La storia «%1» è di nuovo aperta com’era, con le modifiche non salvate.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph '%2' as it was being written.</source>
        <translation>La storia «%1» è di nuovo aperta com’era, con le modifiche non salvate e il paragrafo «%2» così come lo si stava scrivendo.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>L’ultimo scrivano aperto in questa cartella si è chiuso senza salvare. %1 «Salva» le scrive nella storia; una copia di questo lavoro è conservata come «%2» in questa cartella.</translation>
    </message>
</context>
<context>
    <name>Compiler</name>
    <message>
        <source>Compilation to Z-Code completed. Note this based on your last saved copy.</source>
        <translation>Compilazione in Z-code completata. Si basa sull’ultima copia salvata.</translation>
    </message>
    <message>
        <source>Compilation Complete</source>
        <translation>Compilazione completata</translation>
    </message>
    <message>
        <source>Compilation to EXE completed.</source>
        <translation>Compilazione in EXE completata.</translation>
    </message>
    <message>
        <source>Compilation Finished</source>
        <translation>Compilazione conclusa</translation>
    </message>
    <message>
        <source>Compilation to Glulx completed. Note this based on your last saved copy.</source>
        <translation>Compilazione in Glulx completata. Si basa sull’ultima copia salvata.</translation>
    </message>
</context>
<context>
    <name>StorySettingsDialog</name>
    <message>
        <source>Story Settings</source>
        <translation>Impostazioni della storia</translation>
    </message>
    <message>
        <source>(the game title)</source>
        <translation>(il titolo del gioco)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>(as the story's language)</source>
        <translation>(come la lingua della storia)</translation>
    </message>
    <message>
        <source>PDF, for paper</source>
        <translation>PDF, per la carta</translation>
    </message>
    <message>
        <source>EPUB, for e-readers</source>
        <translation>EPUB, per gli e-reader</translation>
    </message>
    <message>
        <source>The settings file "%1" is damaged, so the defaults are shown:
%2
OK replaces the file only if you agree.</source>
        <translation>Il file delle impostazioni «%1» è danneggiato, quindi sono mostrati i valori predefiniti:
%2
OK sostituisce il file solo se sei d’accordo.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autore:</translation>
    </message>
    <message>
        <source>Story &amp;language:</source>
        <translation>&amp;Lingua della storia:</translation>
    </message>
    <message>
        <source>&amp;Spelling language:</source>
        <translation>Lingua per l’&amp;ortografia:</translation>
    </message>
    <message>
        <source>Printed &amp;book:</source>
        <translation>Libro &amp;stampato:</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>&amp;Formato pagina:</translation>
    </message>
    <message>
        <source>Kept in %1 beside the story.</source>
        <translation>Conservate in %1 accanto alla storia.</translation>
    </message>
    <message>
        <source>"%1" is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>«%1» non è una lingua per l’ortografia: usa una forma come en_US, de_DE o fr.</translation>
    </message>
    <message>
        <source>The settings file "%1" is damaged. Replace it with these settings? What it holds now is lost.</source>
        <translation>Il file delle impostazioni «%1» è danneggiato. Sostituirlo con queste impostazioni? Ciò che contiene ora andrà perso.</translation>
    </message>
    <message>
        <source>The settings could not be written: %1</source>
        <translation>Impossibile scrivere le impostazioni: %1</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Lingua per l’ortografia</translation>
    </message>
</context>
</TS>

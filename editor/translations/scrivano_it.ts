<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CheckSpellingDialog</name>
    <message>
        <source>Check Spelling</source>
        <translation>Controllo ortografico</translation>
    </message>
    <message>
        <source>Not in the dictionary:</source>
        <translation>Non nel dizionario:</translation>
    </message>
    <message>
        <source>C&amp;hange to:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>S&amp;uggestions:</source>
        <translation>S&amp;uggerimenti:</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Sostituisci &amp;tutto</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Add the word to the story&apos;s word list</source>
        <translation>Aggiunge la parola all’elenco di parole della storia</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>Take the word as right everywhere in this story until it is closed</source>
        <translation>Considera la parola corretta in tutta la storia finché resta aperta</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Sa&amp;lta</translation>
    </message>
    <message>
        <source>Leave this one as it is and go on</source>
        <translation>Lascia questa parola com’è e prosegue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, its text (%2)</source>
        <translation>Paragrafo «%1», testo (%2)</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, option %2 (%3)</source>
        <translation>Paragrafo «%1», opzione %2 (%3)</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>Il controllo ortografico è terminato.</translation>
    </message>
    <message>
        <source>The word is known until the story is closed, but the story&apos;s word list could not be written: %1</source>
        <translation>La parola resta nota finché la storia è aperta, ma non è stato possibile scrivere l’elenco di parole della storia: %1</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Story</source>
        <translation>Controlla la storia</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>%1
The story has changed since this check: check it again to see the findings as they are now.</source>
        <translation>%1
La storia è cambiata dopo questo controllo: controllala di nuovo per vedere le segnalazioni aggiornate.</translation>
    </message>
    <message>
        <source>Another story is open: Check Story lists its findings.</source>
        <translation>È aperta un’altra storia: «Controlla la storia» ne elenca le segnalazioni.</translation>
    </message>
    <message>
        <source>Double-click to open &quot;%1&quot;</source>
        <translation>Doppio clic per aprire «%1»</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1, paragraph &quot;%2&quot;</source>
        <translation>%1, paragrafo «%2»</translation>
    </message>
    <message>
        <source>the story</source>
        <translation>la storia</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La storia non si può giocare: %1</translation>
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
    <name>FindingsPane</name>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>line %1: %2: %3 [%4]</source>
        <translation>riga %1: %2: %3 [%4]</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 parola</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 parole</translation>
    </message>
    <message>
        <source>%1 paragraph</source>
        <translation>%1 paragrafo</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 paragrafi</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 dead end</source>
        <translation>%1 vicolo cieco</translation>
    </message>
    <message>
        <source>%1 dead ends</source>
        <translation>%1 vicoli ciechi</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5; shortest win %6 (%7), longest %8 (%9)</source>
        <translation>%1 di prosa, circa %2 di lettura; finali: vincenti %3, perdenti %4, %5; vittoria più breve %6 (%7), più lunga %8 (%9)</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5</source>
        <translation>%1 di prosa, circa %2 di lettura; finali: vincenti %3, perdenti %4, %5</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>opzione %1</translation>
    </message>
    <message>
        <source>using %1</source>
        <translation>usando %1</translation>
    </message>
    <message>
        <source>divert</source>
        <translation>deviazione</translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation>(non scritto)</translation>
    </message>
    <message>
        <source>the story starts here</source>
        <translation>la storia comincia qui</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>irraggiungibile</translation>
    </message>
    <message>
        <source>not reachable within the states checked</source>
        <translation>irraggiungibile negli stati controllati</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 insieme</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 insiemi</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here:</source>
        <translation>%1 di oggetti e indicatori portati qui:</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here (of the states checked: there may be more):</source>
        <translation>%1 di oggetti e indicatori portati qui (negli stati controllati: potrebbero essercene altri):</translation>
    </message>
    <message>
        <source>and %1 more (scrivano --reached lists them all)</source>
        <translation>e altri %1 (scrivano --reached li elenca tutti)</translation>
    </message>
    <message>
        <source>always carried: %1</source>
        <translation>sempre con sé: %1</translation>
    </message>
    <message>
        <source>sometimes carried: %1</source>
        <translation>a volte con sé: %1</translation>
    </message>
    <message>
        <source>never carried: %1</source>
        <translation>mai con sé: %1</translation>
    </message>
    <message>
        <source>also passed through by a divert or return, with no prompt here</source>
        <translation>attraversato anche per una deviazione o un ritorno, senza fermarsi qui</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>Checking the story...</source>
        <translation>Controllo della storia...</translation>
    </message>
    <message>
        <source>Leads here</source>
        <translation>Porta qui</translation>
    </message>
    <message>
        <source>Leads to</source>
        <translation>Porta a</translation>
    </message>
    <message>
        <source>Reached with</source>
        <translation>Raggiunto con</translation>
    </message>
    <message>
        <source>The working file cannot be read.</source>
        <translation>Non è possibile leggere il file di lavoro.</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La storia non si può giocare: %1</translation>
    </message>
    <message>
        <source>The story cannot be played</source>
        <translation>La storia non si può giocare</translation>
    </message>
    <message>
        <source>Checked for the %1 game, as last compiled: names its build refuses are errors.</source>
        <translation>Controllo per il gioco %1, come compilato l’ultima volta: i nomi che la sua compilazione rifiuta sono errori.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Nessuna segnalazione.</translation>
    </message>
    <message>
        <source>No paragraph shown.</source>
        <translation>Nessun paragrafo mostrato.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot; has no record yet.</source>
        <translation>Il paragrafo «%1» non è ancora scritto.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;</source>
        <translation>Paragrafo «%1»</translation>
    </message>
    <message>
        <source>%1 words here; %2 in the story</source>
        <translation>parole qui: %1; nella storia: %2</translation>
    </message>
    <message>
        <source>Nothing leads here.</source>
        <translation>Niente porta qui.</translation>
    </message>
    <message>
        <source>It leads nowhere.</source>
        <translation>Non porta da nessuna parte.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 errore</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errori</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avvisi</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>%1 (cut short)</source>
        <translation>%1 (controllo interrotto)</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, cut short by its budget.</source>
        <translation>%1; segnalazioni di «Controlla la storia», controllo interrotto dal limite di stati.</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, every reachable state checked.</source>
        <translation>%1; segnalazioni di «Controlla la storia», controllati tutti gli stati raggiungibili.</translation>
    </message>
    <message>
        <source>%1. Checked within %2 states, not all of them: what cannot happen is not certain (Compilation &gt; Check Story checks it all).</source>
        <translation>%1. Controllati %2 stati, non tutti: ciò che non può accadere non è certo (Compilazione &gt; Controlla la storia controlla tutto).</translation>
    </message>
    <message>
        <source>%1; every reachable state checked (%2).</source>
        <translation>%1; controllati tutti gli stati raggiungibili (%2).</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Paragraph Editor -- %1</source>
        <translation>Editor dei paragrafi -- %1</translation>
    </message>
    <message>
        <source>Paragraph name</source>
        <translation>Nome del paragrafo</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation>Testo del paragrafo</translation>
    </message>
    <message>
        <source>Game flag</source>
        <translation>Indicatore di gioco</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>Indicatori di gioco</translation>
    </message>
    <message>
        <source>Divert to paragraph</source>
        <translation>Paragrafo di deviazione</translation>
    </message>
    <message>
        <source>Object name for the list</source>
        <translation>Nome dell’oggetto per la lista</translation>
    </message>
    <message>
        <source>Changes to O&amp;bject List:</source>
        <translation>Modific&amp;he agli oggetti:</translation>
    </message>
    <message>
        <source>Pick-up list</source>
        <translation>Lista degli oggetti raccolti</translation>
    </message>
    <message>
        <source>Drop list</source>
        <translation>Lista degli oggetti lasciati</translation>
    </message>
    <message>
        <source>Option %1 text</source>
        <translation>Testo dell’opzione %1</translation>
    </message>
    <message>
        <source>Option %1 leads to</source>
        <translation>Destinazione dell’opzione %1</translation>
    </message>
    <message>
        <source>Option %1 condition</source>
        <translation>Condizione dell’opzione %1</translation>
    </message>
    <message>
        <source>Choice of &amp;action</source>
        <translation>Scelta dell’azione</translation>
    </message>
    <message>
        <source>Usable object %1</source>
        <translation>Oggetto utilizzabile %1</translation>
    </message>
    <message>
        <source>Usable object %1 leads to</source>
        <translation>Destinazione dell’oggetto utilizzabile %1</translation>
    </message>
    <message>
        <source>&amp;Usable Object</source>
        <translation>Oggetto utilizza&amp;bile</translation>
    </message>
    <message>
        <source>Game title</source>
        <translation>Titolo del gioco</translation>
    </message>
    <message>
        <source>GAME T&amp;ITLE: </source>
        <translation>&amp;TITOLO: </translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Punto di partenza</translation>
    </message>
    <message>
        <source>Start Poi&amp;nt:</source>
        <translation>&amp;Partenza:</translation>
    </message>
    <message>
        <source>Written paragraphs</source>
        <translation>Paragrafi scritti</translation>
    </message>
    <message>
        <source>Unwritten paragraphs</source>
        <translation>Paragrafi da scrivere</translation>
    </message>
    <message>
        <source>&amp;Restart Paragraph</source>
        <translation>A&amp;zzera paragrafo</translation>
    </message>
    <message>
        <source>&amp;Delete Paragraph</source>
        <translation>Elim&amp;ina paragrafo</translation>
    </message>
    <message>
        <source>Edit &quot;Pic&amp;k-Up&quot; List</source>
        <translation>&amp;Oggetti raccolti</translation>
    </message>
    <message>
        <source>Edit &quot;Dr&amp;op&quot; List</source>
        <translation>Oggetti &amp;lasciati</translation>
    </message>
    <message>
        <source>Add entr&amp;y to list</source>
        <translation>A&amp;ggiungi alla lista</translation>
    </message>
    <message>
        <source>Re&amp;move entry from list</source>
        <translation>Togli &amp;dalla lista</translation>
    </message>
    <message>
        <source>Compile &amp;Z5 file</source>
        <translation>Compila file Z&amp;5</translation>
    </message>
    <message>
        <source>Compile E&amp;XE file</source>
        <translation>Compila file E&amp;XE</translation>
    </message>
    <message>
        <source>&amp;Test Current Version</source>
        <translation>Prova &amp;questa versione</translation>
    </message>
    <message>
        <source>Test &amp;Last Saved Version</source>
        <translation>Prova l’&amp;ultima versione salvata</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Paragraph Editor</source>
        <translation>Editor dei paragrafi</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Game Flags</source>
        <translation>Indicatori di gioco</translation>
    </message>
    <message>
        <source>Changes to Object List:</source>
        <translation>Modifiche agli oggetti:</translation>
    </message>
    <message>
        <source>Choice of action</source>
        <translation>Scelta dell’azione</translation>
    </message>
    <message>
        <source>&gt; to paragraph</source>
        <translation>&gt; al paragrafo</translation>
    </message>
    <message>
        <source>&quot;if&quot; condition</source>
        <translation>condizione «se»</translation>
    </message>
    <message>
        <source>GAME TITLE: </source>
        <translation>TITOLO: </translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Partenza:</translation>
    </message>
    <message>
        <source>Usable Object</source>
        <translation>Oggetto utilizzabile</translation>
    </message>
    <message>
        <source>Compile Last Saved:</source>
        <translation>Compila l’ultima salvata:</translation>
    </message>
    <message>
        <source>PICK-UP</source>
        <translation>RACCOLTI</translation>
    </message>
    <message>
        <source>DROP</source>
        <translation>LASCIATI</translation>
    </message>
    <message>
        <source>Written Paragraphs:</source>
        <translation>Paragrafi scritti:</translation>
    </message>
    <message>
        <source>Unwritten Paragraphs:</source>
        <translation>Paragrafi da scrivere:</translation>
    </message>
    <message>
        <source>This shows/selects the paragraph being edited.</source>
        <translation>Mostra e sceglie il paragrafo in modifica.</translation>
    </message>
    <message>
        <source>Restart Paragraph</source>
        <translation>Azzera paragrafo</translation>
    </message>
    <message>
        <source>Delete all the current settings for this paragraph.</source>
        <translation>Cancella tutte le impostazioni attuali di questo paragrafo.</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Elimina paragrafo</translation>
    </message>
    <message>
        <source>Removes paragraph from all lists.</source>
        <translation>Toglie il paragrafo da tutte le liste.</translation>
    </message>
    <message>
        <source>Use this for special effects: Winning or losing the game; instant diversion to another paragraph or an instant return to the previous paragraph.</source>
        <translation>Per gli effetti speciali: vincere o perdere il gioco, deviare subito verso un altro paragrafo o tornare subito al paragrafo precedente.</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The game flag list: the first entry, no flag.</extracomment>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Vinci il gioco</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Perdi il gioco</translation>
    </message>
    <message>
        <source>Return to Previous</source>
        <translation>Torna al precedente</translation>
    </message>
    <message>
        <source>Divert to:</source>
        <translation>Devia a:</translation>
    </message>
    <message>
        <source>If the &quot;Divert&quot; flag is set; select which paragraph to divert to here.</source>
        <translation>Se è scelto l’indicatore «Devia a», scegli qui il paragrafo verso cui deviare.</translation>
    </message>
    <message>
        <source>Edit &quot;Pick-Up&quot; List</source>
        <translation>Oggetti raccolti</translation>
    </message>
    <message>
        <source>Edit &quot;Drop&quot; List</source>
        <translation>Oggetti lasciati</translation>
    </message>
    <message>
        <source>Add entry to list</source>
        <translation>Aggiungi alla lista</translation>
    </message>
    <message>
        <source>Remove entry from list</source>
        <translation>Togli dalla lista</translation>
    </message>
    <message>
        <source>Paragraph this option points to.</source>
        <translation>Paragrafo a cui porta questa opzione.</translation>
    </message>
    <message>
        <source>Default save file. Must be 8 letters or less. The game appends a .sav during play.</source>
        <translation>File di salvataggio predefinito. Al massimo 8 lettere. Durante il gioco viene aggiunto .sav.</translation>
    </message>
    <message>
        <source>Paragraph which the game starts on.</source>
        <translation>Paragrafo da cui comincia il gioco.</translation>
    </message>
    <message>
        <source>Paragraph text.</source>
        <translation>Testo del paragrafo.</translation>
    </message>
    <message>
        <source>Compile Z5 file</source>
        <translation>Compila file Z5</translation>
    </message>
    <message>
        <source>Create a Z5 file</source>
        <translation>Crea un file Z5</translation>
    </message>
    <message>
        <source>Compile EXE file</source>
        <translation>Compila file EXE</translation>
    </message>
    <message>
        <source>Create a self-contained EXE file</source>
        <translation>Crea un file EXE autonomo</translation>
    </message>
    <message>
        <source>Double-click to edit a paragraph</source>
        <translation>Doppio clic per modificare un paragrafo</translation>
    </message>
    <message>
        <source>Double-Click to edit a paragraph</source>
        <translation>Doppio clic per modificare un paragrafo</translation>
    </message>
    <message>
        <source>Test Current Version</source>
        <translation>Prova questa versione</translation>
    </message>
    <message>
        <source>Test Last Saved Version</source>
        <translation>Prova l’ultima versione salvata</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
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
    <name>MapWindow</name>
    <message>
        <source>the working file could not be copied for the map</source>
        <translation>non è stato possibile copiare il file di lavoro per la mappa</translation>
    </message>
    <message>
        <source>%1 within %2 of &quot;%3&quot;</source>
        <translation>%1 entro %2 da «%3»</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>%1 casella</translation>
    </message>
    <message>
        <source>%1 boxes</source>
        <translation>%1 caselle</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 passo</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 passi</translation>
    </message>
    <message>
        <source>the whole story</source>
        <translation>tutta la storia</translation>
    </message>
    <message>
        <source>laid out by dot</source>
        <translation>disposizione di dot</translation>
    </message>
    <message>
        <source>laid out by sfdp (too large for dot in a moment: straight arrows)</source>
        <translation>disposizione di sfdp (troppo grande per dot in tempi brevi: frecce dritte)</translation>
    </message>
    <message>
        <source>no findings drawn: Check Story&apos;s budget of states was not enough</source>
        <translation>nessuna segnalazione disegnata: il budget di stati di «Controlla la storia» non è bastato</translation>
    </message>
    <message>
        <source>no findings drawn: more than %1 states to check (Check Story checks it all)</source>
        <translation>nessuna segnalazione disegnata: più di %1 stati da controllare («Controlla la storia» controlla tutto)</translation>
    </message>
    <message>
        <source>the findings of Check Story</source>
        <translation>le segnalazioni di «Controlla la storia»</translation>
    </message>
    <message>
        <source>Story Map</source>
        <translation>Mappa della storia</translation>
    </message>
    <message>
        <source>Go to paragraph...</source>
        <translation>Vai a...</translation>
    </message>
    <message>
        <source>Go to paragraph</source>
        <translation>Vai al paragrafo</translation>
    </message>
    <message>
        <source>Story map</source>
        <translation>Mappa della storia</translation>
    </message>
    <message>
        <source>whole story</source>
        <translation>tutta la storia</translation>
    </message>
    <message>
        <source> steps out</source>
        <translation> passi di distanza</translation>
    </message>
    <message>
        <source>Draw only the paragraphs this many arrows away from the shown one</source>
        <translation>Disegna solo i paragrafi entro questo numero di frecce da quello mostrato</translation>
    </message>
    <message>
        <source>Steps out</source>
        <translation>Passi di distanza</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+plus)</source>
        <translation>Ingrandisci (Ctrl+più)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+minus)</source>
        <translation>Riduci (Ctrl+meno)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>The whole picture in the window (Ctrl+0)</source>
        <translation>Tutta l’immagine nella finestra (Ctrl+0)</translation>
    </message>
    <message>
        <source>Write the map as SVG or PNG</source>
        <translation>Salva la mappa come SVG o PNG</translation>
    </message>
    <message>
        <source>No box on the map is called &quot;%1&quot;.</source>
        <translation>Nessuna casella della mappa si chiama «%1».</translation>
    </message>
    <message>
        <source>Laying the map out...</source>
        <translation>Disposizione della mappa...</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La storia non si può giocare: %1</translation>
    </message>
    <message>
        <source>Graphviz could not lay the map out: %1</source>
        <translation>Graphviz non è riuscito a disporre la mappa: %1</translation>
    </message>
    <message>
        <source>%1: %2 boxes, %3 arrows, %4 s</source>
        <translation>%1: caselle %2, frecce %3, %4 s</translation>
    </message>
    <message>
        <source>The story has too many states to find the way in a moment: Check Story or &quot;scrivano --walkthrough&quot; finds it.</source>
        <translation>La storia ha troppi stati per trovare il percorso in tempi brevi: lo trovano «Controlla la storia» o «scrivano --walkthrough».</translation>
    </message>
    <message>
        <source>No sequence of inputs from the start reaches &quot;%1&quot;.</source>
        <translation>Nessuna sequenza di mosse dall’inizio raggiunge «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the story starts: no input is needed.</source>
        <translation>«%1» è dove comincia la storia: non serve nessuna mossa.</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, %2 inputs: %3</source>
        <translation>Il percorso più breve fino a «%1» (mosse: %2): %3</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot;</source>
        <translation>Apri «%1»</translation>
    </message>
    <message>
        <source>Walkthrough to Here</source>
        <translation>Percorso fin qui</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Gioca da qui</translation>
    </message>
    <message>
        <source>There is no picture to export yet.</source>
        <translation>Non c’è ancora un’immagine da esportare.</translation>
    </message>
    <message>
        <source>The picture is written as .svg or .png.</source>
        <translation>L’immagine si salva come .svg o .png.</translation>
    </message>
    <message>
        <source>Graphviz could not draw the picture: %1</source>
        <translation>Graphviz non è riuscito a disegnare l’immagine: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG picture (*.png)</source>
        <extracomment>Keep &quot;(*.svg)&quot;, &quot;(*.png)&quot; and &quot;;;&quot;: the choice is known by them.</extracomment>
        <translation>Immagine SVG (*.svg);;Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>The map is written to &quot;%1&quot;.</source>
        <translation>La mappa è stata salvata in «%1».</translation>
    </message>
    <message>
        <source>%1 more arrows to paragraphs not drawn</source>
        <translation>altre %1 frecce verso paragrafi non disegnati</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Esporta immagine...</translation>
    </message>
    <message>
        <source> step out</source>
        <translation> passo di distanza</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, 1 input: %2</source>
        <translation>Il percorso più breve fino a «%1» (1 mossa): %2</translation>
    </message>
</context>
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
    <message>
        <source>Play from Here</source>
        <translation>Gioca da qui</translation>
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
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph &apos;%2&apos; as it was being written.</source>
        <translation>La storia «%1» è di nuovo aperta com’era, con le modifiche non salvate e il paragrafo «%2» così come lo si stava scrivendo.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>L’ultimo scrivano aperto in questa cartella si è chiuso senza salvare. %1 «Salva» le scrive nella storia; una copia di questo lavoro è conservata come «%2» in questa cartella.</translation>
    </message>
    <message>
        <source>Another scrivano is already working in the folder %1, and its working file &quot;%2&quot; holds that editor&apos;s unsaved work. Use that editor, or start scrivano in another folder.</source>
        <translation>Un altro scrivano sta già lavorando nella cartella %1 e il suo file di lavoro «%2» contiene le modifiche non salvate di quell’editor. Usa quell’editor, oppure avvia scrivano in un’altra cartella.</translation>
    </message>
    <message>
        <source>scrivano cannot work in the folder %1: its lock file &quot;%2&quot; cannot be made (%3).</source>
        <translation>scrivano non può lavorare nella cartella %1: impossibile creare il file di blocco «%2» (%3).</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing, and its unsaved work in &quot;%1&quot; could not be kept (%2). scrivano leaves the file as it is and ends.</source>
        <translation>L’ultimo scrivano in questa cartella si è interrotto senza chiudersi e non è stato possibile conservare il suo lavoro non salvato in «%1» (%2). scrivano lascia il file com’è e termina.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing. Its unsaved work is kept as the story &quot;%1&quot; in this folder; open it to go on with that work.</source>
        <translation>L’ultimo scrivano in questa cartella si è interrotto senza chiudersi. Il suo lavoro non salvato è conservato come storia «%1» in questa cartella: aprila per riprendere quel lavoro.</translation>
    </message>
    <message>
        <source>File in use - please close any copies of the game running before compiling.</source>
        <translation>File in uso: chiudi tutte le copie del gioco in esecuzione prima di compilare.</translation>
    </message>
    <message>
        <source>Compilation Error</source>
        <translation>Errore di compilazione</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Impossibile leggere il file «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Impossibile scrivere il file «%1»: %2.</translation>
    </message>
    <message>
        <source>Some characters of paragraph &apos;%1&apos; cannot be held by a story file (it uses the Windows-1252 character set); they were stored as &quot;?&quot;.</source>
        <translation>Alcuni caratteri del paragrafo «%1» non possono stare in un file di storia (usa il set di caratteri Windows-1252); sono stati memorizzati come «?».</translation>
    </message>
    <message>
        <source>BUGGER!</source>
        <extracomment>An internal error: the record read is not the one asked for.</extracomment>
        <translation>ACCIDENTI!</translation>
    </message>
    <message>
        <source>%1 option</source>
        <translation>%1 opzione</translation>
    </message>
    <message>
        <source>%1 options</source>
        <translation>%1 opzioni</translation>
    </message>
    <message>
        <source>%1 usable object</source>
        <translation>%1 oggetto utilizzabile</translation>
    </message>
    <message>
        <source>%1 usable objects</source>
        <translation>%1 oggetti utilizzabili</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; does not fit the window: %2 cannot be shown and will be dropped when the paragraph is stored.</source>
        <translation>Il paragrafo «%1» non entra nella finestra: non c’è posto per %2, e quando il paragrafo viene memorizzato ciò che non è mostrato va perso.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be read. The window still shows the paragraph.</source>
        <translation>Il paragrafo «%1» non è stato memorizzato: impossibile leggere il file di lavoro «%2». La finestra mostra ancora il paragrafo.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be compacted. The file is as it was before, and the window still shows the paragraph.</source>
        <translation>Il paragrafo «%1» non è stato memorizzato: impossibile compattare il file di lavoro «%2». Il file è rimasto com’era e la finestra mostra ancora il paragrafo.</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is used as &apos;%2&apos;.</source>
        <translation>Il nome del paragrafo «%1» contiene caratteri che non possono stare in un file di storia (usa il set di caratteri Windows-1252); viene usato come «%2».</translation>
    </message>
    <message>
        <source>Compilation Failed</source>
        <translation>Compilazione non riuscita</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>Il nome del paragrafo «%1» contiene una «~», che un file di storia usa per separare la destinazione di un’opzione dalla sua condizione: nessuna opzione potrebbe portarvi. Scegli un nome senza «~».</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Cannot divert a paragraph to itself!</source>
        <translation>Un paragrafo non può deviare su se stesso!</translation>
    </message>
    <message>
        <source>Clear all data for this paragraph okay?</source>
        <translation>Cancellare tutti i dati di questo paragrafo?</translation>
    </message>
    <message>
        <source>Please Confirm:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be read; paragraph &apos;%2&apos; was not deleted.</source>
        <translation>Impossibile leggere il file di lavoro «%1»; il paragrafo «%2» non è stato eliminato.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a link to it.</source>
        <translation>Impossibile eliminare: il paragrafo «%1» contiene un collegamento a questo paragrafo.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a &apos;divert&apos; to it.</source>
        <translation>Impossibile eliminare: il paragrafo «%1» contiene una deviazione verso questo paragrafo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Delete paragraph &apos;%1&apos; okay?</source>
        <translation>Eliminare il paragrafo «%1»?</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not deleted: the working file &quot;%2&quot; could not be written.</source>
        <translation>Il paragrafo «%1» non è stato eliminato: impossibile scrivere il file di lavoro «%2».</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>The replacement &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); nothing was replaced.</source>
        <translation>Il testo sostitutivo «%1» contiene caratteri che non possono stare in un file di storia (usa il set di caratteri Windows-1252); non è stato sostituito niente.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used.</source>
        <translation>Il nome «%1» è già in uso.</translation>
    </message>
    <message>
        <source>paragraph &apos;%1&apos;: %2</source>
        <translation>paragrafo «%1»: %2</translation>
    </message>
    <message>
        <source>%1: the field would no longer read as it should</source>
        <translation>%1: il campo non si leggerebbe più come dovrebbe</translation>
    </message>
    <message>
        <source>Nothing was replaced: the working file &quot;%1&quot; could not be written.</source>
        <translation>Non è stato sostituito niente: impossibile scrivere il file di lavoro «%1».</translation>
    </message>
    <message>
        <source>Not replaced:
%1</source>
        <translation>Non sostituiti:
%1</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>Sostituire %1 risultato di «%2» in %3 paragrafo con «%4»?</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>Sostituire %1 risultato di «%2» in %3 paragrafi con «%4»?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>Sostituire %1 risultati di «%2» in %3 paragrafo con «%4»?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>Sostituire %1 risultati di «%2» in %3 paragrafi con «%4»?</translation>
    </message>
    <message>
        <source> Each keeps the letter case of the text it replaces.</source>
        <translation> Ognuno mantiene maiuscole e minuscole del testo che sostituisce.</translation>
    </message>
    <message>
        <source> Paragraph names are renamed everywhere they stand.</source>
        <translation> I nomi dei paragrafi vengono cambiati ovunque compaiano.</translation>
    </message>
    <message>
        <source> The list shows every match; Undo takes the whole replacement back.</source>
        <translation> La lista mostra tutti i risultati; «Annulla» annulla l’intera sostituzione.</translation>
    </message>
    <message>
        <source>%1 replaced; %2 left</source>
        <translation>sostituiti: %1; rimasti: %2</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be copied into the working file &quot;%2&quot; (%3).</source>
        <translation>Impossibile copiare la storia «%1» nel file di lavoro «%2» (%3).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be opened (%2).</source>
        <translation>Impossibile aprire il file della storia «%1» (%2).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be written (%2).</source>
        <translation>Impossibile scrivere il file della storia «%1» (%2).</translation>
    </message>
    <message>
        <source>[Assuming Starting Paragraph to be %1].</source>
        <translation>[Si assume come paragrafo iniziale %1].</translation>
    </message>
    <message>
        <source>Don&apos;t forget to set a starting paragraph!</source>
        <translation>Non dimenticare di impostare un paragrafo iniziale!</translation>
    </message>
    <message>
        <source>The edition is printed from the story file. Save your changes first?</source>
        <translation>L’edizione si stampa dal file della storia. Salvare prima le modifiche?</translation>
    </message>
    <message>
        <source>Print Edition</source>
        <translation>Edizione stampata</translation>
    </message>
    <message>
        <source>The story has no file yet: save it before printing.</source>
        <translation>La storia non ha ancora un file: salvala prima di stampare.</translation>
    </message>
    <message>
        <source>Rename Paragraph</source>
        <translation>Rinomina il paragrafo</translation>
    </message>
    <message>
        <source>No paragraph is shown to rename: choose one in the Paragraph selector or in a list of paragraphs first.</source>
        <translation>Nessun paragrafo da rinominare è mostrato: scegline prima uno nel selettore «Paragrafo» o in una lista di paragrafi.</translation>
    </message>
    <message>
        <source>A paragraph needs a name: the new name is empty.</source>
        <translation>Un paragrafo deve avere un nome: il nuovo nome è vuoto.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>Il nome «%1» contiene una «~», che un file di storia usa per separare la destinazione di un’opzione dalla sua condizione: nessuna opzione potrebbe portarvi. Scegli un nome senza «~».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for no target in the target boxes; it cannot name a paragraph.</source>
        <translation>«%1» nelle caselle di destinazione significa «nessuna destinazione»: non può essere il nome di un paragrafo.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set).</source>
        <translation>Il nome «%1» contiene caratteri che non possono stare in un file di storia (usa il set di caratteri Windows-1252).</translation>
    </message>
    <message>
        <source>The working file cannot be read, so nothing was renamed.</source>
        <translation>Impossibile leggere il file di lavoro: non è stato rinominato niente.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by another paragraph of the story.</source>
        <translation>Il nome «%1» è già usato da un altro paragrafo della storia.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used: paragraph &apos;%2&apos; leads to it.</source>
        <translation>Il nome «%1» è già in uso: il paragrafo «%2» vi conduce.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by a new paragraph that has not been written yet.</source>
        <translation>Il nome «%1» è già usato da un nuovo paragrafo non ancora scritto.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not renamed: the working file &quot;%2&quot; could not be written.</source>
        <translation>Il paragrafo «%1» non è stato rinominato: impossibile scrivere il file di lavoro «%2».</translation>
    </message>
    <message>
        <source>The story has no file yet: save it first.</source>
        <translation>La storia non ha ancora un file: salvala prima.</translation>
    </message>
    <message>
        <source>Story Settings</source>
        <translation>Impostazioni della storia</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Controllo ortografico</translation>
    </message>
    <message>
        <source>The story&apos;s word list could not be written beside &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere l’elenco di parole della storia accanto a «%1»: %2</translation>
    </message>
    <message>
        <source>The game title &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is stored as &apos;%2&apos;.</source>
        <translation>Il titolo del gioco «%1» contiene caratteri che non possono stare in un file di storia (usa il set di caratteri Windows-1252); viene memorizzato come «%2».</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be redone.</source>
        <translation>Il file di lavoro «%1» non contiene più la storia come l’ha lasciata l’editor: impossibile ripetere questo passo.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be undone.</source>
        <translation>Il file di lavoro «%1» non contiene più la storia come l’ha lasciata l’editor: impossibile annullare questo passo.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be copied to &quot;%2&quot; (%3); nothing was saved.</source>
        <translation>Impossibile copiare il file di lavoro «%1» in «%2» (%3); non è stato salvato niente.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be put back from &quot;%2&quot; (%3); your work is in &quot;%2&quot;.</source>
        <translation>Impossibile ripristinare il file di lavoro «%1» da «%2» (%3); il tuo lavoro è in «%2».</translation>
    </message>
    <message>
        <source>The story tests, played after every save</source>
        <translation>I test della storia, eseguiti dopo ogni salvataggio</translation>
    </message>
    <message>
        <source>Save Play as Test</source>
        <translation>Salva la partita come test</translation>
    </message>
    <message>
        <source>&amp;Name of the test:</source>
        <translation>&amp;Nome del test:</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The name a new test is offered.</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Play the story in the play pane first (View &gt; Play Pane): its inputs become the test.</source>
        <translation>Prima gioca la storia nel riquadro di gioco (Visualizza &gt; Riquadro di gioco): le sue mosse diventano il test.</translation>
    </message>
    <message>
        <source>This play began at paragraph &apos;%1&apos; (Play from Here), and a test plays from the start: restart the play to keep it as a test.</source>
        <translation>Questa partita è cominciata dal paragrafo «%1» («Gioca da qui») e un test gioca dall’inizio: ricomincia la partita per conservarla come test.</translation>
    </message>
    <message>
        <source>Save the story first: its tests are kept beside it.</source>
        <translation>Prima salva la storia: i suoi test si conservano accanto a essa.</translation>
    </message>
    <message>
        <source>A test needs a name.</source>
        <translation>Un test deve avere un nome.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; replaced in %2.</source>
        <translation>Test «%1» sostituito in %2.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; added in %2.</source>
        <translation>Test «%1» aggiunto in %2.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Please close the previous test window first.</source>
        <translation>Chiudi prima la finestra del test precedente.</translation>
    </message>
    <message>
        <source>No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is installed.</source>
        <translation>Impossibile aprire una finestra di terminale per il test: non è installato né x-terminal-emulator né xterm.</translation>
    </message>
    <message>
        <source>The story cannot be tested: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Impossibile provare la storia: non si riesce a leggere «%1» (%2).</translation>
    </message>
    <message>
        <source>The test copy &quot;%1&quot; cannot be written in %2 (%3).</source>
        <translation>Impossibile scrivere la copia di prova «%1» in %2 (%3).</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so there is no saved version to test.</source>
        <translation>La storia non è ancora stata salvata: non c’è una versione salvata da provare.</translation>
    </message>
    <message>
        <source>The interpreter &quot;pagelot&quot; was found neither beside scrivano nor on the PATH.</source>
        <translation>L’interprete «pagelot» non si trova né accanto a scrivano né nel PATH.</translation>
    </message>
    <message>
        <source>The terminal window for the test could not be started (%1).</source>
        <translation>Impossibile avviare la finestra di terminale per il test (%1).</translation>
    </message>
    <message>
        <source>Import Twee or Twine Story</source>
        <translation>Importa una storia Twee o Twine</translation>
    </message>
    <message>
        <source>Export Twee Story</source>
        <translation>Esporta come storia Twee</translation>
    </message>
    <message>
        <source>Twee and Twine stories (*.twee *.tw *.html *.htm);;All files (*)</source>
        <extracomment>A file chooser&apos;s filter: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Storie Twee e Twine (*.twee *.tw *.html *.htm);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>... and %1 more; scrivano --import-twee or --export-twee on the command line lists them all.</source>
        <translation>... e altri %1; scrivano --import-twee o --export-twee dalla riga di comando li elenca tutti.</translation>
    </message>
    <message>
        <source>1 paragraph</source>
        <translation>1 paragrafo</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 paragrafi</translation>
    </message>
    <message>
        <source>The story would be written to &quot;%1&quot;, the story open in the editor. Open another story first, or move the Twee or Twine file to another folder.</source>
        <translation>La storia verrebbe scritta in «%1», la storia aperta nell’editor. Apri prima un’altra storia, oppure sposta il file Twee o Twine in un’altra cartella.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; already exists. Replace it?</source>
        <translation>La storia «%1» esiste già. Sostituirla?</translation>
    </message>
    <message>
        <source>No story was made.</source>
        <translation>Non è stata creata nessuna storia.</translation>
    </message>
    <message>
        <source>The story is %1 (%2).</source>
        <translation>La storia è %1 (%2).</translation>
    </message>
    <message>
        <source>Everything was brought in.</source>
        <translation>È stato importato tutto.</translation>
    </message>
    <message>
        <source>What was left out or changed (%1):</source>
        <translation>Ciò che è stato tralasciato o modificato (%1):</translation>
    </message>
    <message>
        <source>Open it in the editor now?</source>
        <translation>Aprirla ora nell’editor?</translation>
    </message>
    <message>
        <source>Story Imported</source>
        <translation>Storia importata</translation>
    </message>
    <message>
        <source>Save the changes to the current story before opening the imported one?</source>
        <translation>Salvare le modifiche alla storia attuale prima di aprire quella importata?</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then export it.</source>
        <translation>La storia non è ancora stata salvata: salvala, poi esportala.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>The Twee file &quot;%1&quot; already exists. Replace it?</source>
        <translation>Il file Twee «%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>No Twee file was written.</source>
        <translation>Non è stato scritto nessun file Twee.</translation>
    </message>
    <message>
        <source>The Twee story is %1</source>
        <translation>La storia Twee è %1</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1); the changes not yet saved are not in it.</source>
        <translation>Contiene la storia com’era all’ultimo salvataggio (%1); le modifiche non ancora salvate non ci sono.</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1).</source>
        <translation>Contiene la storia com’era all’ultimo salvataggio (%1).</translation>
    </message>
    <message>
        <source>Twine 2.6 or later imports it from its library&apos;s Import, and plays it in Harlowe 3.</source>
        <translation>Twine 2.6 o successivo la importa con «Importa» della sua libreria e la fa giocare con Harlowe 3.</translation>
    </message>
    <message>
        <source>Twee Story Exported</source>
        <translation>Storia Twee esportata</translation>
    </message>
    <message>
        <source>Publishing Failed</source>
        <translation>Pubblicazione non riuscita</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then publish it.</source>
        <translation>La storia non è ancora stata salvata: salvala, poi pubblicala.</translation>
    </message>
    <message>
        <source>

The saved story cannot be played, so no web page was made.</source>
        <translation>

La storia salvata non si può giocare: non è stata creata nessuna pagina web.</translation>
    </message>
    <message>
        <source>The web page is %1

It plays the story as last saved in any browser, from this computer or from a web site.</source>
        <translation>La pagina web è %1

Fa giocare la storia com’era all’ultimo salvataggio in qualsiasi browser, da questo computer o da un sito web.</translation>
    </message>
    <message>
        <source>Web Page Published</source>
        <translation>Pagina web pubblicata</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open a Game File</source>
        <translation>Apri un file di gioco</translation>
    </message>
    <message>
        <source>Please select a path and &amp;file name:</source>
        <translation>Scegli un percorso e un nome di &amp;file:</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>Panes</name>
    <message>
        <source>Story Map</source>
        <translation>Mappa della storia</translation>
    </message>
    <message>
        <source>Story Tests</source>
        <translation>Test della storia</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The play pane&apos;s title: where the story is played.</extracomment>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
</context>
<context>
    <name>PlayPane</name>
    <message>
        <source>Play pane</source>
        <translation>Riquadro di gioco</translation>
    </message>
    <message>
        <source>Start There with Nothing Carried</source>
        <translation>Comincia lì a mani vuote</translation>
    </message>
    <message>
        <source>Arrive carrying:</source>
        <translation>Arriva con:</translation>
    </message>
    <message>
        <source>Arrive carrying</source>
        <translation>Arriva con</translation>
    </message>
    <message>
        <source>Play transcript</source>
        <translation>Trascrizione della partita</translation>
    </message>
    <message>
        <source>Just shown</source>
        <translation>Appena mostrato</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Scrivi:</translation>
    </message>
    <message>
        <source>Type at the prompt</source>
        <translation>Scrivi al prompt</translation>
    </message>
    <message>
        <source>An option letter, an object&apos;s name, LOOK, INVENTORY, HELP, RESTART or QUIT</source>
        <extracomment>LOOK, INVENTORY, HELP, RESTART and QUIT are the play&apos;s English commands, which always work.</extracomment>
        <translation>La lettera di un’opzione, il nome di un oggetto, LOOK, INVENTORY, HELP, RESTART o QUIT</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>One move back</source>
        <translation>Una mossa indietro</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Follow the play</source>
        <translation>Segui la partita</translation>
    </message>
    <message>
        <source>The form shows the paragraph the play stands at</source>
        <translation>Il modulo mostra il paragrafo a cui è giunta la partita</translation>
    </message>
    <message>
        <source>The working file cannot be read, so the play cannot go on.</source>
        <translation>Impossibile leggere il file di lavoro: la partita non può proseguire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed on the way, but play never stops there: the shortest way through it is played.</source>
        <translation>«%1» si attraversa lungo il percorso, ma la partita non vi si ferma mai: viene giocato il percorso più breve che lo attraversa.</translation>
    </message>
    <message>
        <source>No player can reach &quot;%1&quot;.</source>
        <translation>Nessun giocatore può raggiungere «%1».</translation>
    </message>
    <message>
        <source>No way to &quot;%1&quot; was found among the first %2 states of the story.</source>
        <translation>Nessun percorso fino a «%1» trovato tra i primi %2 stati della storia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no record in the story yet: store it first.</source>
        <translation>«%1» non è ancora scritto nella storia: memorizzalo prima.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>The replay stopped at input %1 of %2 (&quot;%3&quot;): %4.</source>
        <translation>La ripetizione si è fermata alla mossa %1 di %2 («%3»): %4.</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: %2 inputs</source>
        <translation>Il percorso fino a «%1» (mosse: %2)</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation>Il gioco è vinto.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Il gioco è finito.</translation>
    </message>
    <message>
        <source>A question waits for its answer.</source>
        <translation>Una domanda attende risposta.</translation>
    </message>
    <message>
        <source>Carried: %1</source>
        <translation>Con sé: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <translation>Opzione %1: %2</translation>
    </message>
    <message>
        <source>The play pane keeps no saved games: test the story in pagelot to save and restore.</source>
        <translation>Il riquadro di gioco non conserva partite salvate: prova la storia in pagelot per salvare e ripristinare.</translation>
    </message>
    <message>
        <source>the game is won before it</source>
        <translation>il gioco è vinto prima</translation>
    </message>
    <message>
        <source>the game is over before it</source>
        <translation>il gioco finisce prima</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is of no use in &quot;%2&quot; any more</source>
        <translation>«%1» non serve più in «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not carried in &quot;%2&quot; any more</source>
        <translation>«%1» non si ha più con sé in «%2»</translation>
    </message>
    <message>
        <source>option %1 &quot;%2&quot; is no longer offered in &quot;%3&quot;</source>
        <translation>l’opzione %1 «%2» non è più offerta in «%3»</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: 1 input</source>
        <translation>Il percorso fino a «%1» (1 mossa)</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Edition</source>
        <translation>Edizione stampata</translation>
    </message>
    <message>
        <source>P&amp;DF, for paper</source>
        <translation>&amp;PDF, per la carta</translation>
    </message>
    <message>
        <source>&amp;EPUB, for e-readers</source>
        <translation>&amp;EPUB, per gli e-reader</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Sf&amp;oglia...</translation>
    </message>
    <message>
        <source>What was printed</source>
        <translation>Che cosa è stato stampato</translation>
    </message>
    <message>
        <source>Sections are numbered once and keep their numbers in %1.</source>
        <translation>Le sezioni si numerano una volta sola e conservano i numeri in %1.</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edizione:</translation>
    </message>
    <message>
        <source>Page si&amp;ze:</source>
        <translation>&amp;Formato pagina:</translation>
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
        <source>&amp;File:</source>
        <translation>F&amp;ile:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Print Edition To</source>
        <translation>Stampa l’edizione in</translation>
    </message>
    <message>
        <source>EPUB books (*.epub)</source>
        <translation>Libri EPUB (*.epub)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Non è stato stampato niente: %1</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Rinomina il paragrafo</translation>
    </message>
    <message>
        <source>New name for paragraph &apos;%1&apos;:</source>
        <translation>Nuovo nome per il paragrafo «%1»:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Nessun suggerimento)</translation>
    </message>
    <message>
        <source>&amp;Add to Story Dictionary</source>
        <translation>&amp;Aggiungi al dizionario della storia</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is known until the story is closed, but the story&apos;s word list could not be written: %2</source>
        <translation>La parola «%1» resta nota finché la storia è aperta, ma non è stato possibile scrivere l’elenco di parole della storia: %2</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>&amp;Ignore in This Story</source>
        <translation>I&amp;gnora in questa storia</translation>
    </message>
</context>
<context>
    <name>SpellingSession</name>
    <message>
        <source>Spelling is off: %1.</source>
        <translation>Controllo ortografico disattivato: %1.</translation>
    </message>
</context>
<context>
    <name>StoryDialog</name>
    <message>
        <source>Load Error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation>impossibile scrivere nella sua cartella (%1)</translation>
    </message>
    <message>
        <source>Save the Story As</source>
        <translation>Salva la storia con nome</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists (%2 bytes). Replace it with this story?

Yes replaces it; what it holds now is lost. No lets you choose another name.</source>
        <translation>Il file «%1» esiste già (%2 byte). Sostituirlo con questa storia?

«Sì» lo sostituisce e ciò che contiene ora va perso. «No» permette di scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Filenames cannot contain asterisks.</source>
        <translation>I nomi dei file non possono contenere asterischi.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <translation>Impossibile usare il file «%1»: %2.</translation>
    </message>
    <message>
        <source>File not in correct format</source>
        <translation>Il file non è nel formato corretto</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be written (%2), so the story cannot be opened.</source>
        <translation>Impossibile scrivere il file di lavoro «%1» (%2): la storia non si può aprire.</translation>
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
        <source>(as the story&apos;s language)</source>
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
        <source>The settings file &quot;%1&quot; is damaged, so the defaults are shown:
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
        <source>&quot;%1&quot; is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>«%1» non è una lingua per l’ortografia: usa una forma come en_US, de_DE o fr.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged. Replace it with these settings? What it holds now is lost.</source>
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
    <message>
        <source>As the story&apos;s language</source>
        <translation>Come la lingua della storia</translation>
    </message>
</context>
<context>
    <name>StoryTests</name>
    <message>
        <source>Story Tests</source>
        <translation>Test della storia</translation>
    </message>
    <message>
        <source>Failing tests</source>
        <translation>Test non superati</translation>
    </message>
    <message>
        <source>Make the chosen test expect what the story does now (one step: Undo takes it back)</source>
        <translation>Fa sì che il test scelto si aspetti ciò che la storia fa ora (un solo passo: «Annulla» lo annulla)</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so it has no tests file.</source>
        <translation>La storia non è ancora stata salvata: non ha un file dei test.</translation>
    </message>
    <message>
        <source>Tests: none</source>
        <translation>Test: nessuno</translation>
    </message>
    <message>
        <source>No tests yet: &quot;%1&quot; does not exist.</source>
        <translation>Ancora nessun test: «%1» non esiste.</translation>
    </message>
    <message>
        <source>Double-click to open paragraph &quot;%1&quot;</source>
        <translation>Doppio clic per aprire il paragrafo «%1»</translation>
    </message>
    <message>
        <source>Tests: the story cannot be played</source>
        <translation>Test: la storia non si può giocare</translation>
    </message>
    <message>
        <source>Tests: %1 (the tests file has problems)</source>
        <translation>Test: %1 (il file dei test ha dei problemi)</translation>
    </message>
    <message>
        <source>Tests: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La storia non si può giocare: %1</translation>
    </message>
    <message>
        <source>The story has no tests file.</source>
        <translation>La storia non ha un file dei test.</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; could not be written: %2.</source>
        <translation>Impossibile scrivere il file dei test «%1»: %2.</translation>
    </message>
    <message>
        <source>There is no result to accept: run the tests first.</source>
        <translation>Non c’è nessun risultato da accettare: esegui prima i test.</translation>
    </message>
    <message>
        <source>The tests are running again; accept once they have ended.</source>
        <translation>I test sono di nuovo in esecuzione: accetta quando sono terminati.</translation>
    </message>
    <message>
        <source>The tests file changed since the tests ran: run them again first.</source>
        <translation>Il file dei test è cambiato dopo l’esecuzione: prima esegui di nuovo i test.</translation>
    </message>
    <message>
        <source>The tests file has problems; mend them first (it is not rewritten meanwhile).</source>
        <translation>Il file dei test ha dei problemi: prima correggili (nel frattempo il file non viene riscritto).</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; has problems, so the rename was not carried into it.</source>
        <translation>Il file dei test «%1» ha dei problemi: il cambio di nome non vi è stato riportato.</translation>
    </message>
    <message>
        <source>Accept New Result</source>
        <translation>Accetta il nuovo risultato</translation>
    </message>
    <message>
        <source>Run Again</source>
        <translation>Riesegui</translation>
    </message>
</context>
</TS>

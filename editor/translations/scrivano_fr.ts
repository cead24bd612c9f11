<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CheckSpellingDialog</name>
    <message>
        <source>Check Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;uggestions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished">&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the word to the story&apos;s word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the word as right everywhere in this story until it is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this one as it is and go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, its text (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, option %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word is known until the story is closed, but the story&apos;s word list could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The story has changed since this check: check it again to see the findings as they are now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another story is open: Check Story lists its findings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to open &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, paragraph &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compiler</name>
    <message>
        <source>Compilation to Z-Code completed. Note this based on your last saved copy.</source>
        <translation>Compilation en Z-code terminée. Elle repose sur la dernière version enregistrée.</translation>
    </message>
    <message>
        <source>Compilation Complete</source>
        <translation>Compilation terminée</translation>
    </message>
    <message>
        <source>Compilation to EXE completed.</source>
        <translation>Compilation en EXE terminée.</translation>
    </message>
    <message>
        <source>Compilation Finished</source>
        <translation>Compilation achevée</translation>
    </message>
    <message>
        <source>Compilation to Glulx completed. Note this based on your last saved copy.</source>
        <translation>Compilation en Glulx terminée. Elle repose sur la dernière version enregistrée.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Chercher dans&#xa0;:</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraph</source>
        <translation>%1 résultat dans %2 paragraphe</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraphs</source>
        <translation>%1 résultat dans %2 paragraphes</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraph</source>
        <translation>%1 résultats dans %2 paragraphe</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraphs</source>
        <translation>%1 résultats dans %2 paragraphes</translation>
    </message>
    <message>
        <source>&amp;Find All</source>
        <translation>&amp;Tout rechercher</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace A&amp;ll</source>
        <translation>Remplacer to&amp;ut</translation>
    </message>
    <message>
        <source>Paragraph &amp;texts</source>
        <translation>Te&amp;xtes des paragraphes</translation>
    </message>
    <message>
        <source>&amp;Option texts</source>
        <translation>Textes des &amp;options</translation>
    </message>
    <message>
        <source>Paragraph &amp;names</source>
        <translation>&amp;Noms des paragraphes</translation>
    </message>
    <message>
        <source>O&amp;bject names</source>
        <translation>Noms des o&amp;bjets</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <source>&amp;Keep the letter case of each match</source>
        <translation>&amp;Garder la casse de chaque résultat</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>FindingsPane</name>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2: %3 [%4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dead end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dead ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5; shortest win %6 (%7), longest %8 (%9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>using %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story starts here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reachable within the states checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here (of the states checked: there may be more):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more (scrivano --reached lists them all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always carried: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sometimes carried: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never carried: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also passed through by a divert or return, with no prompt here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the story...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leads here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings, %3 notes (cut short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings, %3 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings, %3 notes; the findings of Check Story, cut short by its budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings, %3 notes; the findings of Check Story, every reachable state checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings, %3 notes. Checked within %4 states, not all of them: what cannot happen is not certain (Compilation &gt; Check Story checks it all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings, %3 notes; every reachable state checked (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked for the %1 game, as last compiled: names its build refuses are errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No paragraph shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot; has no record yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words here; %2 in the story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing leads here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leads nowhere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Paragraph Editor -- %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation type="unfinished">&amp;Drapeaux de jeu</translation>
    </message>
    <message>
        <source>Divert to paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name for the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to O&amp;bject List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick-up list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 leads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice of &amp;action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable object %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable object %1 leads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Usable Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME T&amp;ITLE: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Poi&amp;nt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unwritten paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;Pic&amp;k-Up&quot; List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;Dr&amp;op&quot; List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add entr&amp;y to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move entry from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile &amp;Z5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile E&amp;XE file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;Last Saved Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation type="unfinished">&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>A button: a new story.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished">Paragraphe</translation>
    </message>
    <message>
        <source>Game Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to Object List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice of action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; to paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;if&quot; condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME TITLE: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Last Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICK-UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DROP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written Paragraphs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unwritten Paragraphs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows/selects the paragraph being edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all the current settings for this paragraph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes paragraph from all lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this for special effects: Winning or losing the game; instant diversion to another paragraph or an instant return to the previous paragraph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The game flag list: the first entry, no flag.</extracomment>
        <translation type="unfinished">(aucun)</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divert to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the &quot;Divert&quot; flag is set; select which paragraph to divert to here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;Pick-Up&quot; List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;Drop&quot; List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add entry to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove entry from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph this option points to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default save file. Must be 8 letters or less. The game appends a .sav during play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph which the game starts on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Z5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Z5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile EXE file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a self-contained EXE file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to edit a paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Click to edit a paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Last Saved Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>A button: a new story.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to Paragraph</source>
        <translation>Aller au paragraphe</translation>
    </message>
    <message>
        <source>&amp;Paragraph:</source>
        <translation>&amp;Paragraphe :</translation>
    </message>
    <message>
        <source>Matching paragraphs</source>
        <translation>Paragraphes correspondants</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>the working file could not be copied for the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 within %2 of &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>laid out by dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>laid out by sfdp (too large for dot in a moment: straight arrows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no findings drawn: Check Story&apos;s budget of states was not enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no findings drawn: more than %1 states to check (Check Story checks it all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the findings of Check Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to paragraph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> steps out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw only the paragraphs this many arrows away from the shown one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+plus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+minus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole picture in the window (Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the map as SVG or PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No box on the map is called &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laying the map out...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphviz could not lay the map out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 boxes, %3 arrows, %4 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has too many states to find the way in a moment: Check Story or &quot;scrivano --walkthrough&quot; finds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sequence of inputs from the start reaches &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the story starts: no input is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, %2 inputs: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walkthrough to Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to export yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is written as .svg or .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphviz could not draw the picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG picture (*.png)</source>
        <extracomment>Keep &quot;(*.svg)&quot;, &quot;(*.png)&quot; and &quot;;;&quot;: the choice is known by them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map is written to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more arrows to paragraphs not drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Import Twee or Twine Story...</source>
        <translation>&amp;Importer une histoire Twee ou Twine...</translation>
    </message>
    <message>
        <source>&amp;Export Twee Story...</source>
        <translation>E&amp;xporter en histoire Twee...</translation>
    </message>
    <message>
        <source>&amp;Print Edition...</source>
        <translation>Édition im&amp;primée...</translation>
    </message>
    <message>
        <source>Story Se&amp;ttings...</source>
        <translation>Paramètres de l’&amp;histoire...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <translation>Rec&amp;hercher et remplacer...</translation>
    </message>
    <message>
        <source>Re&amp;name Paragraph...</source>
        <translation>Re&amp;nommer le paragraphe...</translation>
    </message>
    <message>
        <source>&amp;Go to Paragraph...</source>
        <translation>Aller au &amp;paragraphe...</translation>
    </message>
    <message>
        <source>Check &amp;Spelling...</source>
        <translation>Vérifier l’&amp;orthographe...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Story &amp;Map</source>
        <translation>&amp;Carte de l’histoire</translation>
    </message>
    <message>
        <source>&amp;Play Pane</source>
        <translation>Volet de &amp;jeu</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Jouer à partir d’&amp;ici</translation>
    </message>
    <message>
        <source>&amp;Findings</source>
        <translation>&amp;Remarques</translation>
    </message>
    <message>
        <source>&amp;Compilation</source>
        <translation>&amp;Compilation</translation>
    </message>
    <message>
        <source>Compile to &amp;Z5 file</source>
        <translation>Compiler en fichier &amp;Z5</translation>
    </message>
    <message>
        <source>Compile to E&amp;XE file</source>
        <translation>Compiler en fichier &amp;EXE</translation>
    </message>
    <message>
        <source>Compile to &amp;Glulx file</source>
        <translation>Compiler en fichier &amp;Glulx</translation>
    </message>
    <message>
        <source>Publish &amp;Web Page</source>
        <translation>&amp;Publier la page web</translation>
    </message>
    <message>
        <source>&amp;Check Story</source>
        <translation>&amp;Vérifier l’histoire</translation>
    </message>
    <message>
        <source>Run Story &amp;Tests</source>
        <translation>Lancer les &amp;tests de l’histoire</translation>
    </message>
    <message>
        <source>Save Play as Te&amp;st...</source>
        <translation>Enregistrer la partie comme te&amp;st...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Open &amp;Target Paragraph</source>
        <translation>Ouvrir le paragraphe &amp;cible</translation>
    </message>
    <message>
        <source>Paragraph &amp;Name</source>
        <translation>&amp;Nom du paragraphe</translation>
    </message>
    <message>
        <source>Paragraph &amp;Text</source>
        <translation>&amp;Texte du paragraphe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Usable Objects</source>
        <translation>Objets &amp;utilisables</translation>
    </message>
    <message>
        <source>O&amp;bject Lists</source>
        <translation>&amp;Listes d’objets</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>&amp;Drapeaux de jeu</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to save the story before another one is opened (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game.</source>
        <translation>Voulez-vous enregistrer l’histoire avant d’en ouvrir une autre (sinon les modifications seront perdues)&#xa0;? «&#xa0;Oui&#xa0;» enregistre le fichier de l’histoire&#xa0;; le jeu n’est pas compilé.</translation>
    </message>
    <message>
        <source>Okay to lose all information since last save?</source>
        <translation>Abandonner toutes les modifications depuis le dernier enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the story before exiting the editor (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game again.</source>
        <translation>Voulez-vous enregistrer l’histoire avant de quitter l’éditeur (sinon les modifications seront perdues)&#xa0;? «&#xa0;Oui&#xa0;» enregistre le fichier de l’histoire&#xa0;; le jeu n’est pas recompilé pour autant.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved.</source>
        <translation>L’histoire « %1 » est rouverte telle qu’elle était, avec les modifications qui n’avaient pas été enregistrées.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph &apos;%2&apos; as it was being written.</source>
        <translation>L’histoire « %1 » est rouverte telle qu’elle était, avec les modifications qui n’avaient pas été enregistrées, et le paragraphe « %2 » tel qu’il était en cours d’écriture.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>Le dernier scrivano ouvert dans ce dossier s’est arrêté sans enregistrer. %1 « Enregistrer » les écrit dans l’histoire ; une copie de ce travail est conservée sous le nom « %2 » dans ce dossier.</translation>
    </message>
    <message>
        <source>Another scrivano is already working in the folder %1, and its working file &quot;%2&quot; holds that editor&apos;s unsaved work. Use that editor, or start scrivano in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrivano cannot work in the folder %1: its lock file &quot;%2&quot; cannot be made (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing, and its unsaved work in &quot;%1&quot; could not be kept (%2). scrivano leaves the file as it is and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing. Its unsaved work is kept as the story &quot;%1&quot; in this folder; open it to go on with that work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File in use - please close any copies of the game running before compiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some characters of paragraph &apos;%1&apos; cannot be held by a story file (it uses the Windows-1252 character set); they were stored as &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUGGER!</source>
        <extracomment>An internal error: the record read is not the one asked for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 usable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 usable objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; does not fit the window: %2 cannot be shown and will be dropped when the paragraph is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be read. The window still shows the paragraph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be compacted. The file is as it was before, and the window still shows the paragraph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is used as &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot divert a paragraph to itself!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all data for this paragraph okay?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be read; paragraph &apos;%2&apos; was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a link to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a &apos;divert&apos; to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete paragraph &apos;%1&apos; okay?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not deleted: the working file &quot;%2&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation type="unfinished">Rechercher et remplacer</translation>
    </message>
    <message>
        <source>The replacement &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); nothing was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paragraph &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the field would no longer read as it should</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was replaced: the working file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not replaced:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Each keeps the letter case of the text it replaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Paragraph names are renamed everywhere they stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The list shows every match; Undo takes the whole replacement back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaced; %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be copied into the working file &quot;%2&quot; (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be opened (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Assuming Starting Paragraph to be %1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t forget to set a starting paragraph!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edition is printed from the story file. Save your changes first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has no file yet: save it before printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Paragraph</source>
        <translation type="unfinished">Renommer le paragraphe</translation>
    </message>
    <message>
        <source>No paragraph is shown to rename: choose one in the Paragraph selector or in a list of paragraphs first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A paragraph needs a name: the new name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for no target in the target boxes; it cannot name a paragraph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file cannot be read, so nothing was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by another paragraph of the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used: paragraph &apos;%2&apos; leads to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by a new paragraph that has not been written yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not renamed: the working file &quot;%2&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has no file yet: save it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story Settings</source>
        <translation type="unfinished">Paramètres de l’histoire</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story&apos;s word list could not be written beside &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game title &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is stored as &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be redone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be copied to &quot;%2&quot; (%3); nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be put back from &quot;%2&quot; (%3); your work is in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story tests, played after every save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Play as Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name of the test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The name a new test is offered.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the story in the play pane first (View &gt; Play Pane): its inputs become the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This play began at paragraph &apos;%1&apos; (Play from Here), and a test plays from the start: restart the play to keep it as a test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the story first: its tests are kept beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; replaced in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; added in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close the previous test window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be tested: &quot;%1&quot; cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test copy &quot;%1&quot; cannot be written in %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has not been saved yet, so there is no saved version to test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interpreter &quot;pagelot&quot; was found neither beside scrivano nor on the PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terminal window for the test could not be started (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Twee or Twine Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Twee Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twee and Twine stories (*.twee *.tw *.html *.htm);;All files (*)</source>
        <extracomment>A file chooser&apos;s filter: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more; scrivano --import-twee or --export-twee on the command line lists them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story would be written to &quot;%1&quot;, the story open in the editor. Open another story first, or move the Twee or Twine file to another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No story was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story is %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything was brought in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was left out or changed (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it in the editor now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the current story before opening the imported one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then export it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Twee file &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Twee file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Twee story is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1); the changes not yet saved are not in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twine 2.6 or later imports it from its library&apos;s Import, and plays it in Harlowe 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twee Story Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then publish it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The saved story cannot be played, so no web page was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page is %1

It plays the story as last saved in any browser, from this computer or from a web site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Page Published</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panes</name>
    <message>
        <source>Story Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The play pane&apos;s title: where the story is played.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPane</name>
    <message>
        <source>Play pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start There with Nothing Carried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrive carrying:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrive carrying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type at the prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An option letter, an object&apos;s name, LOOK, INVENTORY, HELP, RESTART or QUIT</source>
        <extracomment>LOOK, INVENTORY, HELP, RESTART and QUIT are the play&apos;s English commands, which always work.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form shows the paragraph the play stands at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file cannot be read, so the play cannot go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed on the way, but play never stops there: the shortest way through it is played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No player can reach &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No way to &quot;%1&quot; was found among the first %2 states of the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no record in the story yet: store it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replay stopped at input %1 of %2 (&quot;%3&quot;): %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: %2 inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question waits for its answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carried: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The play pane keeps no saved games: test the story in pagelot to save and restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game is won before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game is over before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is of no use in &quot;%2&quot; any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not carried in &quot;%2&quot; any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 &quot;%2&quot; is no longer offered in &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;DF, for paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EPUB, for e-readers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished">(aucun)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections are numbered once and keep their numbers in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished">&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation type="unfinished">A&amp;uteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Edition To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPUB books (*.epub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Renommer le paragraphe</translation>
    </message>
    <message>
        <source>New name for paragraph &apos;%1&apos;:</source>
        <translation>Nouveau nom du paragraphe «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Story Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is known until the story is closed, but the story&apos;s word list could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore in This Story</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellingSession</name>
    <message>
        <source>Spelling is off: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryDialog</name>
    <message>
        <source>Load Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Story As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists (%2 bytes). Replace it with this story?

Yes replaces it; what it holds now is lost. No lets you choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filenames cannot contain asterisks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not in correct format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be written (%2), so the story cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorySettingsDialog</name>
    <message>
        <source>Story Settings</source>
        <translation>Paramètres de l’histoire</translation>
    </message>
    <message>
        <source>(the game title)</source>
        <translation>(le titre du jeu)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>(as the story&apos;s language)</source>
        <translation>(comme la langue de l’histoire)</translation>
    </message>
    <message>
        <source>PDF, for paper</source>
        <translation>PDF, pour le papier</translation>
    </message>
    <message>
        <source>EPUB, for e-readers</source>
        <translation>EPUB, pour les liseuses</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged, so the defaults are shown:
%2
OK replaces the file only if you agree.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est endommagé, les valeurs par défaut sont donc affichées&#xa0;:
%2
OK ne remplace le fichier que si vous êtes d’accord.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>A&amp;uteur&#xa0;:</translation>
    </message>
    <message>
        <source>Story &amp;language:</source>
        <translation>&amp;Langue de l’histoire&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Spelling language:</source>
        <translation>Langue de l’&amp;orthographe&#xa0;:</translation>
    </message>
    <message>
        <source>Printed &amp;book:</source>
        <translation>Livre im&amp;primé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>&amp;Format de page&#xa0;:</translation>
    </message>
    <message>
        <source>Kept in %1 beside the story.</source>
        <translation>Conservés dans %1, à côté de l’histoire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une langue d’orthographe&#xa0;: utilisez une forme comme en_US, de_DE ou fr.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged. Replace it with these settings? What it holds now is lost.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est endommagé. Le remplacer par ces paramètres&#xa0;? Ce qu’il contient maintenant sera perdu.</translation>
    </message>
    <message>
        <source>The settings could not be written: %1</source>
        <translation>Impossible d’écrire les paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Langue de l’orthographe</translation>
    </message>
    <message>
        <source>As the story&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryTests</name>
    <message>
        <source>Story Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failing tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accept New Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the chosen test expect what the story does now (one step: Undo takes it back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has not been saved yet, so it has no tests file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tests yet: &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to open paragraph &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests: the story cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests: %1 (the tests file has problems)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story has no tests file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no result to accept: run the tests first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests are running again; accept once they have ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests file changed since the tests ran: run them again first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests file has problems; mend them first (it is not rewritten meanwhile).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; has problems, so the rename was not carried into it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CheckSpellingDialog</name>
    <message>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Not in the dictionary:</source>
        <translation>Absent du dictionnaire&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hange to:</source>
        <translation>Re&amp;mplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;uggestions:</source>
        <translation>&amp;Suggestions&#xa0;:</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Liste des suggestions</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add the word to the story&apos;s word list</source>
        <translation>Ajouter le mot à la liste de mots de l’histoire</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Take the word as right everywhere in this story until it is closed</source>
        <translation>Considérer le mot comme correct partout dans cette histoire jusqu’à sa fermeture</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>Leave this one as it is and go on</source>
        <translation>Laisser celui-ci tel quel et continuer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, its text (%2)</source>
        <translation>Paragraphe «&#xa0;%1&#xa0;», son texte (%2)</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, option %2 (%3)</source>
        <translation>Paragraphe «&#xa0;%1&#xa0;», option %2 (%3)</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>La vérification orthographique est terminée.</translation>
    </message>
    <message>
        <source>The word is known until the story is closed, but the story&apos;s word list could not be written: %1</source>
        <translation>Le mot est connu jusqu’à la fermeture de l’histoire, mais la liste de mots de l’histoire n’a pas pu être écrite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Story</source>
        <translation>Vérifier l’histoire</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>%1
The story has changed since this check: check it again to see the findings as they are now.</source>
        <translation>%1
L’histoire a changé depuis cette vérification&#xa0;: vérifiez-la de nouveau pour voir les remarques à jour.</translation>
    </message>
    <message>
        <source>Another story is open: Check Story lists its findings.</source>
        <translation>Une autre histoire est ouverte&#xa0;: «&#xa0;Vérifier l’histoire&#xa0;» affiche ses remarques.</translation>
    </message>
    <message>
        <source>Double-click to open &quot;%1&quot;</source>
        <translation>Double-cliquez pour ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <translation>observation</translation>
    </message>
    <message>
        <source>%1, paragraph &quot;%2&quot;</source>
        <translation>%1, paragraphe «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the story</source>
        <translation>l’histoire</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>L’histoire ne peut pas être jouée&#xa0;: %1</translation>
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
        <translation>rien</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <translation>observation</translation>
    </message>
    <message>
        <source>line %1: %2: %3 [%4]</source>
        <translation>ligne %1&#xa0;: %2&#xa0;: %3 [%4]</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1 paragraph</source>
        <translation>%1 paragraphe</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 paragraphes</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 dead end</source>
        <translation>%1 impasse</translation>
    </message>
    <message>
        <source>%1 dead ends</source>
        <translation>%1 impasses</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5; shortest win %6 (%7), longest %8 (%9)</source>
        <translation>%1 de prose, environ %2 de lecture&#xa0;; fins gagnantes&#xa0;: %3, fins perdantes&#xa0;: %4, %5&#xa0;; victoire la plus courte&#xa0;: %6 (%7), la plus longue&#xa0;: %8 (%9)</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5</source>
        <translation>%1 de prose, environ %2 de lecture&#xa0;; fins gagnantes&#xa0;: %3, fins perdantes&#xa0;: %4, %5</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>option «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>using %1</source>
        <translation>avec l’objet %1</translation>
    </message>
    <message>
        <source>divert</source>
        <translation>renvoi</translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation>(non écrit)</translation>
    </message>
    <message>
        <source>the story starts here</source>
        <translation>l’histoire commence ici</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>inaccessible</translation>
    </message>
    <message>
        <source>not reachable within the states checked</source>
        <translation>inaccessible dans les états vérifiés</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 ensemble</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 ensembles</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here:</source>
        <translation>%1 d’objets et de drapeaux en possession ici&#xa0;:</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here (of the states checked: there may be more):</source>
        <translation>%1 d’objets et de drapeaux en possession ici (parmi les états vérifiés&#xa0;: il peut y en avoir d’autres)&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 more (scrivano --reached lists them all)</source>
        <translation>et %1 de plus (scrivano --reached les liste tous)</translation>
    </message>
    <message>
        <source>always carried: %1</source>
        <translation>toujours en possession&#xa0;: %1</translation>
    </message>
    <message>
        <source>sometimes carried: %1</source>
        <translation>parfois en possession&#xa0;: %1</translation>
    </message>
    <message>
        <source>never carried: %1</source>
        <translation>jamais en possession&#xa0;: %1</translation>
    </message>
    <message>
        <source>also passed through by a divert or return, with no prompt here</source>
        <translation>également traversé par un renvoi ou un retour, sans invite ici</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Checking the story...</source>
        <translation>Vérification de l’histoire...</translation>
    </message>
    <message>
        <source>Leads here</source>
        <translation>Mène ici</translation>
    </message>
    <message>
        <source>Leads to</source>
        <translation>Mène à</translation>
    </message>
    <message>
        <source>Reached with</source>
        <translation>Atteint avec</translation>
    </message>
    <message>
        <source>The working file cannot be read.</source>
        <translation>Le fichier de travail ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>L’histoire ne peut pas être jouée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The story cannot be played</source>
        <translation>L’histoire ne peut pas être jouée</translation>
    </message>
    <message>
        <source>Checked for the %1 game, as last compiled: names its build refuses are errors.</source>
        <translation>Vérifié pour le jeu %1, tel que compilé en dernier&#xa0;: les noms que sa compilation refuse sont des erreurs.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>Rien à signaler.</translation>
    </message>
    <message>
        <source>No paragraph shown.</source>
        <translation>Aucun paragraphe affiché.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot; has no record yet.</source>
        <translation>Le paragraphe «&#xa0;%1&#xa0;» n’est pas encore écrit.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;</source>
        <translation>Paragraphe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 words here; %2 in the story</source>
        <translation>Mots&#xa0;: %1 ici, %2 dans l’histoire</translation>
    </message>
    <message>
        <source>Nothing leads here.</source>
        <translation>Rien ne mène ici.</translation>
    </message>
    <message>
        <source>It leads nowhere.</source>
        <translation>Ce paragraphe ne mène nulle part.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 observation</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 observations</translation>
    </message>
    <message>
        <source>%1 (cut short)</source>
        <translation>%1 (vérification écourtée)</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, cut short by its budget.</source>
        <translation>%1&#xa0;; les remarques de «&#xa0;Vérifier l’histoire&#xa0;», écourtées par sa limite d’états.</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, every reachable state checked.</source>
        <translation>%1&#xa0;; les remarques de «&#xa0;Vérifier l’histoire&#xa0;», tous les états accessibles vérifiés.</translation>
    </message>
    <message>
        <source>%1. Checked within %2 states, not all of them: what cannot happen is not certain (Compilation &gt; Check Story checks it all).</source>
        <translation>%1. Vérification limitée à %2 états, pas à tous&#xa0;: ce qui ne peut pas arriver n’est pas certain (Compilation &gt; Vérifier l’histoire vérifie tout).</translation>
    </message>
    <message>
        <source>%1; every reachable state checked (%2).</source>
        <translation>%1&#xa0;; tous les états accessibles vérifiés (%2).</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Paragraph Editor -- %1</source>
        <translation>Éditeur de paragraphes -- %1</translation>
    </message>
    <message>
        <source>Paragraph name</source>
        <translation>Nom du paragraphe</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Paragraphe</translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation>Texte du paragraphe</translation>
    </message>
    <message>
        <source>Game flag</source>
        <translation>Drapeau de jeu</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>Drapeaux de &amp;jeu</translation>
    </message>
    <message>
        <source>Divert to paragraph</source>
        <translation>Paragraphe de renvoi</translation>
    </message>
    <message>
        <source>Object name for the list</source>
        <translation>Nom d’objet pour la liste</translation>
    </message>
    <message>
        <source>Changes to O&amp;bject List:</source>
        <translation>Changements d’o&amp;bjets&#xa0;:</translation>
    </message>
    <message>
        <source>Pick-up list</source>
        <translation>Liste «&#xa0;Ramasser&#xa0;»</translation>
    </message>
    <message>
        <source>Drop list</source>
        <translation>Liste «&#xa0;Lâcher&#xa0;»</translation>
    </message>
    <message>
        <source>Option %1 text</source>
        <translation>Texte de l’option %1</translation>
    </message>
    <message>
        <source>Option %1 leads to</source>
        <translation>Destination de l’option %1</translation>
    </message>
    <message>
        <source>Option %1 condition</source>
        <translation>Condition de l’option %1</translation>
    </message>
    <message>
        <source>Choice of &amp;action</source>
        <translation>C&amp;hoix d’action</translation>
    </message>
    <message>
        <source>Usable object %1</source>
        <translation>Objet utilisable %1</translation>
    </message>
    <message>
        <source>Usable object %1 leads to</source>
        <translation>Destination de l’objet utilisable %1</translation>
    </message>
    <message>
        <source>&amp;Usable Object</source>
        <translation>Objet &amp;utilisable</translation>
    </message>
    <message>
        <source>Game title</source>
        <translation>Titre du jeu</translation>
    </message>
    <message>
        <source>GAME T&amp;ITLE: </source>
        <translation>&amp;TITRE DU JEU&#xa0;: </translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Point de départ</translation>
    </message>
    <message>
        <source>Start Poi&amp;nt:</source>
        <translation>Poi&amp;nt de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Written paragraphs</source>
        <translation>Paragraphes écrits</translation>
    </message>
    <message>
        <source>Unwritten paragraphs</source>
        <translation>Paragraphes non écrits</translation>
    </message>
    <message>
        <source>&amp;Restart Paragraph</source>
        <translation>Réinitialiser le para&amp;graphe</translation>
    </message>
    <message>
        <source>&amp;Delete Paragraph</source>
        <translation>&amp;Supprimer le paragraphe</translation>
    </message>
    <message>
        <source>Edit &quot;Pic&amp;k-Up&quot; List</source>
        <translation>Liste «&#xa0;Ra&amp;masser&#xa0;»</translation>
    </message>
    <message>
        <source>Edit &quot;Dr&amp;op&quot; List</source>
        <translation>Liste «&#xa0;&amp;Lâcher&#xa0;»</translation>
    </message>
    <message>
        <source>Add entr&amp;y to list</source>
        <translation>Aj&amp;outer à la liste</translation>
    </message>
    <message>
        <source>Re&amp;move entry from list</source>
        <translation>&amp;Retirer de la liste</translation>
    </message>
    <message>
        <source>Compile &amp;Z5 file</source>
        <translation>Compiler en &amp;Z5</translation>
    </message>
    <message>
        <source>Compile E&amp;XE file</source>
        <translation>Compiler en E&amp;XE</translation>
    </message>
    <message>
        <source>&amp;Test Current Version</source>
        <translation>Tester la &amp;version actuelle</translation>
    </message>
    <message>
        <source>Test &amp;Last Saved Version</source>
        <translation>Tester la version &amp;enregistrée</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Paragraph Editor</source>
        <translation>Éditeur de paragraphes</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Game Flags</source>
        <translation>Drapeaux de jeu</translation>
    </message>
    <message>
        <source>Changes to Object List:</source>
        <translation>Changements d’objets&#xa0;:</translation>
    </message>
    <message>
        <source>Choice of action</source>
        <translation>Choix d’action</translation>
    </message>
    <message>
        <source>&gt; to paragraph</source>
        <translation>&gt; vers paragraphe</translation>
    </message>
    <message>
        <source>&quot;if&quot; condition</source>
        <translation>condition «&#xa0;si&#xa0;»</translation>
    </message>
    <message>
        <source>GAME TITLE: </source>
        <translation>TITRE DU JEU&#xa0;: </translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Point de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Usable Object</source>
        <translation>Objet utilisable</translation>
    </message>
    <message>
        <source>Compile Last Saved:</source>
        <translation>Version enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>PICK-UP</source>
        <translation>RAMASSER</translation>
    </message>
    <message>
        <source>DROP</source>
        <translation>LÂCHER</translation>
    </message>
    <message>
        <source>Written Paragraphs:</source>
        <translation>Paragraphes écrits&#xa0;:</translation>
    </message>
    <message>
        <source>Unwritten Paragraphs:</source>
        <translation>Paragraphes non écrits&#xa0;:</translation>
    </message>
    <message>
        <source>This shows/selects the paragraph being edited.</source>
        <translation>Affiche ou choisit le paragraphe en cours de modification.</translation>
    </message>
    <message>
        <source>Restart Paragraph</source>
        <translation>Réinitialiser le paragraphe</translation>
    </message>
    <message>
        <source>Delete all the current settings for this paragraph.</source>
        <translation>Efface tous les réglages actuels de ce paragraphe.</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Supprimer le paragraphe</translation>
    </message>
    <message>
        <source>Removes paragraph from all lists.</source>
        <translation>Retire le paragraphe de toutes les listes.</translation>
    </message>
    <message>
        <source>Use this for special effects: Winning or losing the game; instant diversion to another paragraph or an instant return to the previous paragraph.</source>
        <translation>Pour les effets spéciaux&#xa0;: gagner ou perdre la partie&#xa0;; renvoi immédiat vers un autre paragraphe ou retour immédiat au paragraphe précédent.</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The game flag list: the first entry, no flag.</extracomment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Gagner la partie</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Perdre la partie</translation>
    </message>
    <message>
        <source>Return to Previous</source>
        <translation>Retour au précédent</translation>
    </message>
    <message>
        <source>Divert to:</source>
        <translation>Renvoi vers&#xa0;:</translation>
    </message>
    <message>
        <source>If the &quot;Divert&quot; flag is set; select which paragraph to divert to here.</source>
        <translation>Si le drapeau «&#xa0;Renvoi vers&#xa0;» est choisi, choisissez ici le paragraphe de renvoi.</translation>
    </message>
    <message>
        <source>Edit &quot;Pick-Up&quot; List</source>
        <translation>Liste «&#xa0;Ramasser&#xa0;»</translation>
    </message>
    <message>
        <source>Edit &quot;Drop&quot; List</source>
        <translation>Liste «&#xa0;Lâcher&#xa0;»</translation>
    </message>
    <message>
        <source>Add entry to list</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Remove entry from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Paragraph this option points to.</source>
        <translation>Paragraphe vers lequel mène cette option.</translation>
    </message>
    <message>
        <source>Default save file. Must be 8 letters or less. The game appends a .sav during play.</source>
        <translation>Fichier de sauvegarde par défaut, de 8 lettres au plus. Le jeu y ajoute .sav pendant la partie.</translation>
    </message>
    <message>
        <source>Paragraph which the game starts on.</source>
        <translation>Paragraphe par lequel le jeu commence.</translation>
    </message>
    <message>
        <source>Paragraph text.</source>
        <translation>Texte du paragraphe.</translation>
    </message>
    <message>
        <source>Compile Z5 file</source>
        <translation>Compiler en Z5</translation>
    </message>
    <message>
        <source>Create a Z5 file</source>
        <translation>Créer un fichier Z5</translation>
    </message>
    <message>
        <source>Compile EXE file</source>
        <translation>Compiler en EXE</translation>
    </message>
    <message>
        <source>Create a self-contained EXE file</source>
        <translation>Créer un fichier EXE autonome</translation>
    </message>
    <message>
        <source>Double-click to edit a paragraph</source>
        <translation>Double-cliquez pour modifier un paragraphe</translation>
    </message>
    <message>
        <source>Double-Click to edit a paragraph</source>
        <translation>Double-cliquez pour modifier un paragraphe</translation>
    </message>
    <message>
        <source>Test Current Version</source>
        <translation>Tester la version actuelle</translation>
    </message>
    <message>
        <source>Test Last Saved Version</source>
        <translation>Tester la version enregistrée</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>&amp;Paragraphe&#xa0;:</translation>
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
        <translation>le fichier de travail n’a pas pu être copié pour la carte</translation>
    </message>
    <message>
        <source>%1 within %2 of &quot;%3&quot;</source>
        <translation>%1 à %2 au plus de «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>%1 case</translation>
    </message>
    <message>
        <source>%1 boxes</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 pas</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pas</translation>
    </message>
    <message>
        <source>the whole story</source>
        <translation>toute l’histoire</translation>
    </message>
    <message>
        <source>laid out by dot</source>
        <translation>disposée par dot</translation>
    </message>
    <message>
        <source>laid out by sfdp (too large for dot in a moment: straight arrows)</source>
        <translation>disposée par sfdp (trop grande pour que dot la dispose vite&#xa0;: flèches droites)</translation>
    </message>
    <message>
        <source>no findings drawn: Check Story&apos;s budget of states was not enough</source>
        <translation>aucune remarque dessinée&#xa0;: la limite d’états de «&#xa0;Vérifier l’histoire&#xa0;» n’a pas suffi</translation>
    </message>
    <message>
        <source>no findings drawn: more than %1 states to check (Check Story checks it all)</source>
        <translation>aucune remarque dessinée&#xa0;: plus de %1 états à vérifier («&#xa0;Vérifier l’histoire&#xa0;» vérifie tout)</translation>
    </message>
    <message>
        <source>the findings of Check Story</source>
        <translation>les remarques de «&#xa0;Vérifier l’histoire&#xa0;»</translation>
    </message>
    <message>
        <source>Story Map</source>
        <translation>Carte de l’histoire</translation>
    </message>
    <message>
        <source>Go to paragraph...</source>
        <translation>Paragraphe...</translation>
    </message>
    <message>
        <source>Go to paragraph</source>
        <translation>Aller au paragraphe</translation>
    </message>
    <message>
        <source>Story map</source>
        <translation>Carte de l’histoire</translation>
    </message>
    <message>
        <source>whole story</source>
        <translation>toute l’histoire</translation>
    </message>
    <message>
        <source> steps out</source>
        <translation> pas à la ronde</translation>
    </message>
    <message>
        <source>Draw only the paragraphs this many arrows away from the shown one</source>
        <translation>Ne dessiner que les paragraphes situés à ce nombre de flèches au plus de celui affiché</translation>
    </message>
    <message>
        <source>Steps out</source>
        <translation>Pas à la ronde</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+plus)</source>
        <translation>Zoom avant (Ctrl+plus)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+minus)</source>
        <translation>Zoom arrière (Ctrl+moins)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>The whole picture in the window (Ctrl+0)</source>
        <translation>Toute l’image dans la fenêtre (Ctrl+0)</translation>
    </message>
    <message>
        <source>Write the map as SVG or PNG</source>
        <translation>Enregistrer la carte en SVG ou en PNG</translation>
    </message>
    <message>
        <source>No box on the map is called &quot;%1&quot;.</source>
        <translation>Aucune case de la carte ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Laying the map out...</source>
        <translation>Disposition de la carte...</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>L’histoire ne peut pas être jouée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Graphviz could not lay the map out: %1</source>
        <translation>Graphviz n’a pas pu disposer la carte&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 boxes, %3 arrows, %4 s</source>
        <translation>%1&#xa0;: %2 cases, %3 flèches, %4 s</translation>
    </message>
    <message>
        <source>The story has too many states to find the way in a moment: Check Story or &quot;scrivano --walkthrough&quot; finds it.</source>
        <translation>L’histoire a trop d’états pour trouver le chemin rapidement&#xa0;: «&#xa0;Vérifier l’histoire&#xa0;» ou «&#xa0;scrivano --walkthrough&#xa0;» le trouve.</translation>
    </message>
    <message>
        <source>No sequence of inputs from the start reaches &quot;%1&quot;.</source>
        <translation>Aucune suite de saisies depuis le début n’atteint «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the story starts: no input is needed.</source>
        <translation>L’histoire commence à «&#xa0;%1&#xa0;»&#xa0;: aucune saisie n’est nécessaire.</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, %2 inputs: %3</source>
        <translation>Le plus court chemin vers «&#xa0;%1&#xa0;», en %2 saisies&#xa0;: %3</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot;</source>
        <translation>Ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Walkthrough to Here</source>
        <translation>Solution jusqu’ici</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jouer à partir d’ici</translation>
    </message>
    <message>
        <source>There is no picture to export yet.</source>
        <translation>Il n’y a encore aucune image à exporter.</translation>
    </message>
    <message>
        <source>The picture is written as .svg or .png.</source>
        <translation>L’image s’enregistre au format .svg ou .png.</translation>
    </message>
    <message>
        <source>Graphviz could not draw the picture: %1</source>
        <translation>Graphviz n’a pas pu dessiner l’image&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l’image</translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG picture (*.png)</source>
        <extracomment>Keep &quot;(*.svg)&quot;, &quot;(*.png)&quot; and &quot;;;&quot;: the choice is known by them.</extracomment>
        <translation>Image SVG (*.svg);;Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The map is written to &quot;%1&quot;.</source>
        <translation>La carte est enregistrée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 more arrows to paragraphs not drawn</source>
        <translation>%1 flèches de plus vers des paragraphes non dessinés</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Exporter l’image...</translation>
    </message>
    <message>
        <source> step out</source>
        <translation> pas à la ronde</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, 1 input: %2</source>
        <translation>Le plus court chemin vers «&#xa0;%1&#xa0;», en 1 saisie&#xa0;: %2</translation>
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
        <translation>Jouer à partir d’ici</translation>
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
        <translation>L’histoire «&#xa0;%1&#xa0;» est rouverte telle qu’elle était, avec les modifications qui n’avaient pas été enregistrées.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph &apos;%2&apos; as it was being written.</source>
        <translation>L’histoire «&#xa0;%1&#xa0;» est rouverte telle qu’elle était, avec les modifications qui n’avaient pas été enregistrées, et le paragraphe «&#xa0;%2&#xa0;» tel qu’il était en cours d’écriture.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>Le dernier scrivano ouvert dans ce dossier s’est arrêté sans enregistrer. %1 «&#xa0;Enregistrer&#xa0;» les écrit dans l’histoire&#xa0;; une copie de ce travail est conservée sous le nom «&#xa0;%2&#xa0;» dans ce dossier.</translation>
    </message>
    <message>
        <source>Another scrivano is already working in the folder %1, and its working file &quot;%2&quot; holds that editor&apos;s unsaved work. Use that editor, or start scrivano in another folder.</source>
        <translation>Un autre scrivano travaille déjà dans le dossier %1, et son fichier de travail «&#xa0;%2&#xa0;» contient le travail non enregistré de cet éditeur. Utilisez cet éditeur, ou lancez scrivano dans un autre dossier.</translation>
    </message>
    <message>
        <source>scrivano cannot work in the folder %1: its lock file &quot;%2&quot; cannot be made (%3).</source>
        <translation>scrivano ne peut pas travailler dans le dossier %1&#xa0;: impossible de créer son fichier de verrou «&#xa0;%2&#xa0;» (%3).</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing, and its unsaved work in &quot;%1&quot; could not be kept (%2). scrivano leaves the file as it is and ends.</source>
        <translation>Le dernier scrivano ouvert dans ce dossier s’est arrêté sans se fermer, et son travail non enregistré dans «&#xa0;%1&#xa0;» n’a pas pu être conservé (%2). scrivano laisse le fichier tel quel et s’arrête.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing. Its unsaved work is kept as the story &quot;%1&quot; in this folder; open it to go on with that work.</source>
        <translation>Le dernier scrivano ouvert dans ce dossier s’est arrêté sans se fermer. Son travail non enregistré est conservé sous la forme de l’histoire «&#xa0;%1&#xa0;» dans ce dossier&#xa0;; ouvrez-la pour reprendre ce travail.</translation>
    </message>
    <message>
        <source>File in use - please close any copies of the game running before compiling.</source>
        <translation>Fichier en cours d’utilisation&#xa0;: fermez toutes les copies du jeu en cours d’exécution avant de compiler.</translation>
    </message>
    <message>
        <source>Compilation Error</source>
        <translation>Erreur de compilation</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Some characters of paragraph &apos;%1&apos; cannot be held by a story file (it uses the Windows-1252 character set); they were stored as &quot;?&quot;.</source>
        <translation>Certains caractères du paragraphe «&#xa0;%1&#xa0;» ne peuvent pas figurer dans un fichier d’histoire (il utilise le jeu de caractères Windows-1252)&#xa0;; ils ont été remplacés par «&#xa0;?&#xa0;».</translation>
    </message>
    <message>
        <source>BUGGER!</source>
        <extracomment>An internal error: the record read is not the one asked for.</extracomment>
        <translation>ZUT ALORS&#xa0;!</translation>
    </message>
    <message>
        <source>%1 option</source>
        <translation>%1 option supplémentaire</translation>
    </message>
    <message>
        <source>%1 options</source>
        <translation>%1 options supplémentaires</translation>
    </message>
    <message>
        <source>%1 usable object</source>
        <translation>%1 objet utilisable supplémentaire</translation>
    </message>
    <message>
        <source>%1 usable objects</source>
        <translation>%1 objets utilisables supplémentaires</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; does not fit the window: %2 cannot be shown and will be dropped when the paragraph is stored.</source>
        <translation>Le paragraphe «&#xa0;%1&#xa0;» ne tient pas dans la fenêtre&#xa0;: impossible d’afficher %2&#xa0;; ce surplus sera abandonné lors de la mémorisation du paragraphe.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be read. The window still shows the paragraph.</source>
        <translation>Le paragraphe «&#xa0;%1&#xa0;» n’a pas été mémorisé&#xa0;: le fichier de travail «&#xa0;%2&#xa0;» n’a pas pu être lu. La fenêtre affiche toujours le paragraphe.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be compacted. The file is as it was before, and the window still shows the paragraph.</source>
        <translation>Le paragraphe «&#xa0;%1&#xa0;» n’a pas été mémorisé&#xa0;: le fichier de travail «&#xa0;%2&#xa0;» n’a pas pu être compacté. Le fichier est resté tel qu’il était, et la fenêtre affiche toujours le paragraphe.</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is used as &apos;%2&apos;.</source>
        <translation>Le nom de paragraphe «&#xa0;%1&#xa0;» contient des caractères qu’un fichier d’histoire ne peut pas contenir (il utilise le jeu de caractères Windows-1252)&#xa0;; il est utilisé sous la forme «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Compilation Failed</source>
        <translation>Échec de la compilation</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>Le nom de paragraphe «&#xa0;%1&#xa0;» contient un «&#xa0;~&#xa0;», qui sépare dans un fichier d’histoire la destination d’une option de sa condition&#xa0;; aucune option ne pourrait y mener. Choisissez un nom sans «&#xa0;~&#xa0;».</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot divert a paragraph to itself!</source>
        <translation>Un paragraphe ne peut pas renvoyer vers lui-même&#xa0;!</translation>
    </message>
    <message>
        <source>Clear all data for this paragraph okay?</source>
        <translation>Effacer toutes les données de ce paragraphe&#xa0;?</translation>
    </message>
    <message>
        <source>Please Confirm:</source>
        <translation>Veuillez confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be read; paragraph &apos;%2&apos; was not deleted.</source>
        <translation>Le fichier de travail «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;; le paragraphe «&#xa0;%2&#xa0;» n’a pas été supprimé.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a link to it.</source>
        <translation>Suppression impossible&#xa0;: le paragraphe «&#xa0;%1&#xa0;» contient un lien vers celui-ci.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a &apos;divert&apos; to it.</source>
        <translation>Suppression impossible&#xa0;: le paragraphe «&#xa0;%1&#xa0;» contient un «&#xa0;renvoi&#xa0;» vers celui-ci.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Delete paragraph &apos;%1&apos; okay?</source>
        <translation>Supprimer le paragraphe «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not deleted: the working file &quot;%2&quot; could not be written.</source>
        <translation>Le paragraphe «&#xa0;%1&#xa0;» n’a pas été supprimé&#xa0;: le fichier de travail «&#xa0;%2&#xa0;» n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>The replacement &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); nothing was replaced.</source>
        <translation>Le texte de remplacement «&#xa0;%1&#xa0;» contient des caractères qu’un fichier d’histoire ne peut pas contenir (il utilise le jeu de caractères Windows-1252)&#xa0;; rien n’a été remplacé.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà utilisé.</translation>
    </message>
    <message>
        <source>paragraph &apos;%1&apos;: %2</source>
        <translation>paragraphe «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the field would no longer read as it should</source>
        <translation>%1&#xa0;: le champ ne se lirait plus comme il le devrait</translation>
    </message>
    <message>
        <source>Nothing was replaced: the working file &quot;%1&quot; could not be written.</source>
        <translation>Rien n’a été remplacé&#xa0;: le fichier de travail «&#xa0;%1&#xa0;» n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Not replaced:
%1</source>
        <translation>Non remplacés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>Remplacer %1 occurrence de «&#xa0;%2&#xa0;» dans %3 paragraphe par «&#xa0;%4&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>Remplacer %1 occurrence de «&#xa0;%2&#xa0;» dans %3 paragraphes par «&#xa0;%4&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>Remplacer %1 occurrences de «&#xa0;%2&#xa0;» dans %3 paragraphe par «&#xa0;%4&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>Remplacer %1 occurrences de «&#xa0;%2&#xa0;» dans %3 paragraphes par «&#xa0;%4&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source> Each keeps the letter case of the text it replaces.</source>
        <translation> Chacune garde la casse du texte qu’elle remplace.</translation>
    </message>
    <message>
        <source> Paragraph names are renamed everywhere they stand.</source>
        <translation> Les noms de paragraphes sont renommés partout où ils figurent.</translation>
    </message>
    <message>
        <source> The list shows every match; Undo takes the whole replacement back.</source>
        <translation> La liste montre chaque occurrence&#xa0;; Annuler défait tout le remplacement.</translation>
    </message>
    <message>
        <source>%1 replaced; %2 left</source>
        <translation>Remplacés&#xa0;: %1&#xa0;; restants&#xa0;: %2</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be copied into the working file &quot;%2&quot; (%3).</source>
        <translation>L’histoire «&#xa0;%1&#xa0;» n’a pas pu être copiée dans le fichier de travail «&#xa0;%2&#xa0;» (%3).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be opened (%2).</source>
        <translation>Le fichier d’histoire «&#xa0;%1&#xa0;» ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be written (%2).</source>
        <translation>Le fichier d’histoire «&#xa0;%1&#xa0;» ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>[Assuming Starting Paragraph to be %1].</source>
        <translation>[Paragraphe de départ supposé&#xa0;: %1].</translation>
    </message>
    <message>
        <source>Don&apos;t forget to set a starting paragraph!</source>
        <translation>N’oubliez pas de définir un paragraphe de départ&#xa0;!</translation>
    </message>
    <message>
        <source>The edition is printed from the story file. Save your changes first?</source>
        <translation>L’édition est imprimée à partir du fichier de l’histoire. Enregistrer d’abord vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Print Edition</source>
        <translation>Édition imprimée</translation>
    </message>
    <message>
        <source>The story has no file yet: save it before printing.</source>
        <translation>L’histoire n’a pas encore de fichier&#xa0;: enregistrez-la avant d’imprimer.</translation>
    </message>
    <message>
        <source>Rename Paragraph</source>
        <translation>Renommer le paragraphe</translation>
    </message>
    <message>
        <source>No paragraph is shown to rename: choose one in the Paragraph selector or in a list of paragraphs first.</source>
        <translation>Aucun paragraphe affiché à renommer&#xa0;: choisissez-en d’abord un dans le sélecteur Paragraphe ou dans une liste de paragraphes.</translation>
    </message>
    <message>
        <source>A paragraph needs a name: the new name is empty.</source>
        <translation>Un paragraphe doit avoir un nom&#xa0;: le nouveau nom est vide.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» contient un «&#xa0;~&#xa0;», qui sépare dans un fichier d’histoire la destination d’une option de sa condition&#xa0;; aucune option ne pourrait y mener. Choisissez un nom sans «&#xa0;~&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for no target in the target boxes; it cannot name a paragraph.</source>
        <translation>«&#xa0;%1&#xa0;» signifie «&#xa0;aucune destination&#xa0;» dans les cases de destination&#xa0;; il ne peut pas nommer un paragraphe.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set).</source>
        <translation>Le nom «&#xa0;%1&#xa0;» contient des caractères qu’un fichier d’histoire ne peut pas contenir (il utilise le jeu de caractères Windows-1252).</translation>
    </message>
    <message>
        <source>The working file cannot be read, so nothing was renamed.</source>
        <translation>Le fichier de travail ne peut pas être lu&#xa0;: rien n’a été renommé.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by another paragraph of the story.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà utilisé par un autre paragraphe de l’histoire.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used: paragraph &apos;%2&apos; leads to it.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà utilisé&#xa0;: le paragraphe «&#xa0;%2&#xa0;» y mène.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by a new paragraph that has not been written yet.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà utilisé par un nouveau paragraphe qui n’a pas encore été écrit.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not renamed: the working file &quot;%2&quot; could not be written.</source>
        <translation>Le paragraphe «&#xa0;%1&#xa0;» n’a pas été renommé&#xa0;: le fichier de travail «&#xa0;%2&#xa0;» n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The story has no file yet: save it first.</source>
        <translation>L’histoire n’a pas encore de fichier&#xa0;: enregistrez-la d’abord.</translation>
    </message>
    <message>
        <source>Story Settings</source>
        <translation>Paramètres de l’histoire</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>The story&apos;s word list could not be written beside &quot;%1&quot;: %2</source>
        <translation>La liste de mots de l’histoire n’a pas pu être écrite à côté de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game title &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is stored as &apos;%2&apos;.</source>
        <translation>Le titre du jeu «&#xa0;%1&#xa0;» contient des caractères qu’un fichier d’histoire ne peut pas contenir (il utilise le jeu de caractères Windows-1252)&#xa0;; il est conservé sous la forme «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be redone.</source>
        <translation>Le fichier de travail «&#xa0;%1&#xa0;» ne contient plus l’histoire telle que l’éditeur l’a laissée&#xa0;: cette étape ne peut pas être rétablie.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be undone.</source>
        <translation>Le fichier de travail «&#xa0;%1&#xa0;» ne contient plus l’histoire telle que l’éditeur l’a laissée&#xa0;: cette étape ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be copied to &quot;%2&quot; (%3); nothing was saved.</source>
        <translation>Le fichier de travail «&#xa0;%1&#xa0;» n’a pas pu être copié vers «&#xa0;%2&#xa0;» (%3)&#xa0;; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be put back from &quot;%2&quot; (%3); your work is in &quot;%2&quot;.</source>
        <translation>Le fichier de travail «&#xa0;%1&#xa0;» n’a pas pu être restauré à partir de «&#xa0;%2&#xa0;» (%3)&#xa0;; votre travail se trouve dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The story tests, played after every save</source>
        <translation>Les tests de l’histoire, joués après chaque enregistrement</translation>
    </message>
    <message>
        <source>Save Play as Test</source>
        <translation>Enregistrer la partie comme test</translation>
    </message>
    <message>
        <source>&amp;Name of the test:</source>
        <translation>&amp;Nom du test&#xa0;:</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The name a new test is offered.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Play the story in the play pane first (View &gt; Play Pane): its inputs become the test.</source>
        <translation>Jouez d’abord l’histoire dans le volet de jeu (Affichage &gt; Volet de jeu)&#xa0;: ses saisies deviennent le test.</translation>
    </message>
    <message>
        <source>This play began at paragraph &apos;%1&apos; (Play from Here), and a test plays from the start: restart the play to keep it as a test.</source>
        <translation>Cette partie a commencé au paragraphe «&#xa0;%1&#xa0;» (Jouer à partir d’ici), or un test se joue depuis le début&#xa0;: recommencez la partie pour la garder comme test.</translation>
    </message>
    <message>
        <source>Save the story first: its tests are kept beside it.</source>
        <translation>Enregistrez d’abord l’histoire&#xa0;: ses tests sont conservés à côté d’elle.</translation>
    </message>
    <message>
        <source>A test needs a name.</source>
        <translation>Un test doit avoir un nom.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; replaced in %2.</source>
        <translation>Test «&#xa0;%1&#xa0;» remplacé dans %2.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; added in %2.</source>
        <translation>Test «&#xa0;%1&#xa0;» ajouté dans %2.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please close the previous test window first.</source>
        <translation>Fermez d’abord la fenêtre de test précédente.</translation>
    </message>
    <message>
        <source>No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is installed.</source>
        <translation>Impossible d’ouvrir une fenêtre de terminal pour le test&#xa0;: ni x-terminal-emulator ni xterm n’est installé.</translation>
    </message>
    <message>
        <source>The story cannot be tested: &quot;%1&quot; cannot be read (%2).</source>
        <translation>L’histoire ne peut pas être testée&#xa0;: «&#xa0;%1&#xa0;» ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The test copy &quot;%1&quot; cannot be written in %2 (%3).</source>
        <translation>La copie de test «&#xa0;%1&#xa0;» ne peut pas être écrite dans %2 (%3).</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so there is no saved version to test.</source>
        <translation>L’histoire n’a pas encore été enregistrée&#xa0;: il n’y a aucune version enregistrée à tester.</translation>
    </message>
    <message>
        <source>The interpreter &quot;pagelot&quot; was found neither beside scrivano nor on the PATH.</source>
        <translation>L’interpréteur «&#xa0;pagelot&#xa0;» est introuvable, ni à côté de scrivano ni dans le PATH.</translation>
    </message>
    <message>
        <source>The terminal window for the test could not be started (%1).</source>
        <translation>La fenêtre de terminal du test n’a pas pu être lancée (%1).</translation>
    </message>
    <message>
        <source>Import Twee or Twine Story</source>
        <translation>Importer une histoire Twee ou Twine</translation>
    </message>
    <message>
        <source>Export Twee Story</source>
        <translation>Exporter en histoire Twee</translation>
    </message>
    <message>
        <source>Twee and Twine stories (*.twee *.tw *.html *.htm);;All files (*)</source>
        <extracomment>A file chooser&apos;s filter: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Histoires Twee et Twine (*.twee *.tw *.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>... and %1 more; scrivano --import-twee or --export-twee on the command line lists them all.</source>
        <translation>... et %1 de plus&#xa0;; scrivano --import-twee ou --export-twee en ligne de commande les liste tous.</translation>
    </message>
    <message>
        <source>1 paragraph</source>
        <translation>1 paragraphe</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 paragraphes</translation>
    </message>
    <message>
        <source>The story would be written to &quot;%1&quot;, the story open in the editor. Open another story first, or move the Twee or Twine file to another folder.</source>
        <translation>L’histoire serait écrite dans «&#xa0;%1&#xa0;», l’histoire ouverte dans l’éditeur. Ouvrez d’abord une autre histoire, ou déplacez le fichier Twee ou Twine dans un autre dossier.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l’importation</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; already exists. Replace it?</source>
        <translation>L’histoire «&#xa0;%1&#xa0;» existe déjà. La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>No story was made.</source>
        <translation>Aucune histoire n’a été créée.</translation>
    </message>
    <message>
        <source>The story is %1 (%2).</source>
        <translation>L’histoire se trouve dans %1 (%2).</translation>
    </message>
    <message>
        <source>Everything was brought in.</source>
        <translation>Tout a été importé.</translation>
    </message>
    <message>
        <source>What was left out or changed (%1):</source>
        <translation>Ce qui a été omis ou modifié (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Open it in the editor now?</source>
        <translation>L’ouvrir dans l’éditeur maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Story Imported</source>
        <translation>Histoire importée</translation>
    </message>
    <message>
        <source>Save the changes to the current story before opening the imported one?</source>
        <translation>Enregistrer les modifications de l’histoire actuelle avant d’ouvrir celle qui a été importée&#xa0;?</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then export it.</source>
        <translation>L’histoire n’a pas encore été enregistrée&#xa0;: enregistrez-la, puis exportez-la.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>The Twee file &quot;%1&quot; already exists. Replace it?</source>
        <translation>Le fichier Twee «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>No Twee file was written.</source>
        <translation>Aucun fichier Twee n’a été écrit.</translation>
    </message>
    <message>
        <source>The Twee story is %1</source>
        <translation>L’histoire Twee se trouve dans %1</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1); the changes not yet saved are not in it.</source>
        <translation>Elle contient l’histoire telle qu’enregistrée en dernier (%1)&#xa0;; les modifications non encore enregistrées n’y sont pas.</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1).</source>
        <translation>Elle contient l’histoire telle qu’enregistrée en dernier (%1).</translation>
    </message>
    <message>
        <source>Twine 2.6 or later imports it from its library&apos;s Import, and plays it in Harlowe 3.</source>
        <translation>Twine 2.6 ou une version ultérieure l’importe avec la commande Importer de sa bibliothèque et la joue avec Harlowe 3.</translation>
    </message>
    <message>
        <source>Twee Story Exported</source>
        <translation>Histoire Twee exportée</translation>
    </message>
    <message>
        <source>Publishing Failed</source>
        <translation>Échec de la publication</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then publish it.</source>
        <translation>L’histoire n’a pas encore été enregistrée&#xa0;: enregistrez-la, puis publiez-la.</translation>
    </message>
    <message>
        <source>

The saved story cannot be played, so no web page was made.</source>
        <translation>

L’histoire enregistrée ne peut pas être jouée&#xa0;: aucune page web n’a été créée.</translation>
    </message>
    <message>
        <source>The web page is %1

It plays the story as last saved in any browser, from this computer or from a web site.</source>
        <translation>La page web se trouve dans %1

Elle joue l’histoire telle qu’enregistrée en dernier dans tout navigateur, depuis cet ordinateur ou depuis un site web.</translation>
    </message>
    <message>
        <source>Web Page Published</source>
        <translation>Page web publiée</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open a Game File</source>
        <translation>Ouvrir un fichier de jeu</translation>
    </message>
    <message>
        <source>Please select a path and &amp;file name:</source>
        <translation>Dossier et nom du &amp;fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
</context>
<context>
    <name>Panes</name>
    <message>
        <source>Story Map</source>
        <translation>Carte de l’histoire</translation>
    </message>
    <message>
        <source>Story Tests</source>
        <translation>Tests de l’histoire</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The play pane&apos;s title: where the story is played.</extracomment>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Remarques</translation>
    </message>
</context>
<context>
    <name>PlayPane</name>
    <message>
        <source>Play pane</source>
        <translation>Volet de jeu</translation>
    </message>
    <message>
        <source>Start There with Nothing Carried</source>
        <translation>Commencer là, les mains vides</translation>
    </message>
    <message>
        <source>Arrive carrying:</source>
        <translation>Arriver avec&#xa0;:</translation>
    </message>
    <message>
        <source>Arrive carrying</source>
        <translation>Arriver avec</translation>
    </message>
    <message>
        <source>Play transcript</source>
        <translation>Transcription de la partie</translation>
    </message>
    <message>
        <source>Just shown</source>
        <translation>Dernier affichage</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options proposées</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Saisie&#xa0;:</translation>
    </message>
    <message>
        <source>Type at the prompt</source>
        <translation>Saisie à l’invite</translation>
    </message>
    <message>
        <source>An option letter, an object&apos;s name, LOOK, INVENTORY, HELP, RESTART or QUIT</source>
        <extracomment>LOOK, INVENTORY, HELP, RESTART and QUIT are the play&apos;s English commands, which always work.</extracomment>
        <translation>Une lettre d’option, le nom d’un objet, LOOK, INVENTORY, HELP, RESTART ou QUIT</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>One move back</source>
        <translation>Revenir un coup en arrière</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Follow the play</source>
        <translation>Suivre la partie</translation>
    </message>
    <message>
        <source>The form shows the paragraph the play stands at</source>
        <translation>Le formulaire affiche le paragraphe où en est la partie</translation>
    </message>
    <message>
        <source>The working file cannot be read, so the play cannot go on.</source>
        <translation>Le fichier de travail ne peut pas être lu&#xa0;: la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed on the way, but play never stops there: the shortest way through it is played.</source>
        <translation>«&#xa0;%1&#xa0;» est traversé en chemin, mais la partie ne s’y arrête jamais&#xa0;: le plus court chemin qui y passe est joué.</translation>
    </message>
    <message>
        <source>No player can reach &quot;%1&quot;.</source>
        <translation>Aucun joueur ne peut atteindre «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No way to &quot;%1&quot; was found among the first %2 states of the story.</source>
        <translation>Aucun chemin vers «&#xa0;%1&#xa0;» n’a été trouvé parmi les %2 premiers états de l’histoire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no record in the story yet: store it first.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas encore écrit dans l’histoire&#xa0;: mémorisez-le d’abord.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>The replay stopped at input %1 of %2 (&quot;%3&quot;): %4.</source>
        <translation>La partie rejouée s’est arrêtée à la saisie %1 sur %2 («&#xa0;%3&#xa0;»)&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: %2 inputs</source>
        <translation>Le chemin vers «&#xa0;%1&#xa0;»&#xa0;: %2 saisies</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Paragraphe actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation>La partie est gagnée.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>A question waits for its answer.</source>
        <translation>Une question attend sa réponse.</translation>
    </message>
    <message>
        <source>Carried: %1</source>
        <translation>En possession&#xa0;: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <translation>Option %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The play pane keeps no saved games: test the story in pagelot to save and restore.</source>
        <translation>Le volet de jeu ne garde aucune partie sauvegardée&#xa0;: testez l’histoire dans pagelot pour sauvegarder et restaurer.</translation>
    </message>
    <message>
        <source>the game is won before it</source>
        <translation>la partie est gagnée avant</translation>
    </message>
    <message>
        <source>the game is over before it</source>
        <translation>la partie est terminée avant</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is of no use in &quot;%2&quot; any more</source>
        <translation>«&#xa0;%1&#xa0;» ne sert plus à rien dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not carried in &quot;%2&quot; any more</source>
        <translation>«&#xa0;%1&#xa0;» n’est plus en possession du joueur dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>option %1 &quot;%2&quot; is no longer offered in &quot;%3&quot;</source>
        <translation>l’option %1 «&#xa0;%2&#xa0;» n’est plus proposée dans «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: 1 input</source>
        <translation>Le chemin vers «&#xa0;%1&#xa0;»&#xa0;: 1 saisie</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Edition</source>
        <translation>Édition imprimée</translation>
    </message>
    <message>
        <source>P&amp;DF, for paper</source>
        <translation>P&amp;DF, pour le papier</translation>
    </message>
    <message>
        <source>&amp;EPUB, for e-readers</source>
        <translation>&amp;EPUB, pour les liseuses</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>What was printed</source>
        <translation>Ce qui a été imprimé</translation>
    </message>
    <message>
        <source>Sections are numbered once and keep their numbers in %1.</source>
        <translation>Les sections sont numérotées une fois pour toutes et gardent leur numéro dans %1.</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Édition&#xa0;:</translation>
    </message>
    <message>
        <source>Page si&amp;ze:</source>
        <translation>For&amp;mat de page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Fi&amp;chier&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Edition To</source>
        <translation>Imprimer l’édition dans</translation>
    </message>
    <message>
        <source>EPUB books (*.epub)</source>
        <translation>Livres EPUB (*.epub)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Rien n’a été imprimé&#xa0;: %1</translation>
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
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <source>&amp;Add to Story Dictionary</source>
        <translation>Ajouter au &amp;dictionnaire de l’histoire</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is known until the story is closed, but the story&apos;s word list could not be written: %2</source>
        <translation>Le mot «&#xa0;%1&#xa0;» est connu jusqu’à la fermeture de l’histoire, mais la liste de mots de l’histoire n’a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>&amp;Ignore in This Story</source>
        <translation>I&amp;gnorer dans cette histoire</translation>
    </message>
</context>
<context>
    <name>SpellingSession</name>
    <message>
        <source>Spelling is off: %1.</source>
        <translation>Vérification orthographique désactivée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>StoryDialog</name>
    <message>
        <source>Load Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation>son dossier n’est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>Save the Story As</source>
        <translation>Enregistrer l’histoire sous</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists (%2 bytes). Replace it with this story?

Yes replaces it; what it holds now is lost. No lets you choose another name.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà (%2 octets). Le remplacer par cette histoire&#xa0;?

«&#xa0;Oui&#xa0;» le remplace&#xa0;; son contenu actuel sera perdu. «&#xa0;Non&#xa0;» permet de choisir un autre nom.</translation>
    </message>
    <message>
        <source>Filenames cannot contain asterisks.</source>
        <translation>Les noms de fichiers ne peuvent pas contenir d’astérisques.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>File not in correct format</source>
        <translation>Le fichier n’est pas au bon format</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be written (%2), so the story cannot be opened.</source>
        <translation>Le fichier de travail «&#xa0;%1&#xa0;» ne peut pas être écrit (%2)&#xa0;: l’histoire ne peut pas être ouverte.</translation>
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
        <translation>Comme la langue de l’histoire</translation>
    </message>
</context>
<context>
    <name>StoryTests</name>
    <message>
        <source>Story Tests</source>
        <translation>Tests de l’histoire</translation>
    </message>
    <message>
        <source>Failing tests</source>
        <translation>Tests en échec</translation>
    </message>
    <message>
        <source>Make the chosen test expect what the story does now (one step: Undo takes it back)</source>
        <translation>Faire de ce que fait l’histoire maintenant le résultat attendu du test choisi (une seule étape&#xa0;: Annuler la défait)</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so it has no tests file.</source>
        <translation>L’histoire n’a pas encore été enregistrée&#xa0;: elle n’a pas de fichier de tests.</translation>
    </message>
    <message>
        <source>Tests: none</source>
        <translation>Tests&#xa0;: aucun</translation>
    </message>
    <message>
        <source>No tests yet: &quot;%1&quot; does not exist.</source>
        <translation>Pas encore de tests&#xa0;: «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>Double-click to open paragraph &quot;%1&quot;</source>
        <translation>Double-cliquez pour ouvrir le paragraphe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Tests: the story cannot be played</source>
        <translation>Tests&#xa0;: l’histoire ne peut pas être jouée</translation>
    </message>
    <message>
        <source>Tests: %1 (the tests file has problems)</source>
        <translation>Tests&#xa0;: %1 (le fichier de tests a des problèmes)</translation>
    </message>
    <message>
        <source>Tests: %1</source>
        <translation>Tests&#xa0;: %1</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>L’histoire ne peut pas être jouée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The story has no tests file.</source>
        <translation>L’histoire n’a pas de fichier de tests.</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; could not be written: %2.</source>
        <translation>Le fichier de tests «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>There is no result to accept: run the tests first.</source>
        <translation>Aucun résultat à accepter&#xa0;: lancez d’abord les tests.</translation>
    </message>
    <message>
        <source>The tests are running again; accept once they have ended.</source>
        <translation>Les tests sont relancés&#xa0;; acceptez une fois qu’ils sont terminés.</translation>
    </message>
    <message>
        <source>The tests file changed since the tests ran: run them again first.</source>
        <translation>Le fichier de tests a changé depuis l’exécution des tests&#xa0;: relancez-les d’abord.</translation>
    </message>
    <message>
        <source>The tests file has problems; mend them first (it is not rewritten meanwhile).</source>
        <translation>Le fichier de tests a des problèmes&#xa0;; corrigez-les d’abord (il n’est pas réécrit entre-temps).</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; has problems, so the rename was not carried into it.</source>
        <translation>Le fichier de tests «&#xa0;%1&#xa0;» a des problèmes&#xa0;: le renommage n’y a pas été reporté.</translation>
    </message>
    <message>
        <source>Accept New Result</source>
        <translation>Accepter le nouveau résultat</translation>
    </message>
    <message>
        <source>Run Again</source>
        <translation>Relancer</translation>
    </message>
</context>
</TS>

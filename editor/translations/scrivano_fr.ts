<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Renommer le paragraphe</translation>
    </message>
    <message>
        <source>New name for paragraph '%1':</source>
        <translation>Nouveau nom du paragraphe « %1 » :</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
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
    <name>FindDialog</name>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Chercher dans :</translation>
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
        <translation>Rec&amp;hercher :</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par :</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Do you want to save the story before another one is opened (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game.</source>
        <translation>Voulez-vous enregistrer l’histoire avant d’en ouvrir une autre (sinon les modifications seront perdues) ? « Oui » enregistre le fichier de l’histoire ; le jeu n’est pas compilé.</translation>
    </message>
    <message>
        <source>Okay to lose all information since last save?</source>
        <translation>Abandonner toutes les modifications depuis le dernier enregistrement ?</translation>
    </message>
    <message>
        <source>Do you want to save the story before exiting the editor (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game again.</source>
        <translation>Voulez-vous enregistrer l’histoire avant de quitter l’éditeur (sinon les modifications seront perdues) ? « Oui » enregistre le fichier de l’histoire ; le jeu n’est pas recompilé pour autant.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved.</source>
        <translation>L’histoire « %1 » est rouverte telle qu’elle était, avec les modifications qui n’avaient pas été enregistrées.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph '%2' as it was being written.</source>
        <translation>L’histoire « %1 » est rouverte telle qu’elle était, avec les modifications qui n’avaient pas été enregistrées, et le paragraphe « %2 » tel qu’il était en cours d’écriture.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>Le dernier scrivano ouvert dans ce dossier s’est arrêté sans enregistrer. %1 « Enregistrer » les écrit dans l’histoire ; une copie de ce travail est conservée sous le nom « %2 » dans ce dossier.</translation>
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
        <source>(as the story's language)</source>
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
        <source>The settings file "%1" is damaged, so the defaults are shown:
%2
OK replaces the file only if you agree.</source>
        <translation>Le fichier de paramètres « %1 » est endommagé, les valeurs par défaut sont donc affichées :
%2
OK ne remplace le fichier que si vous êtes d’accord.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>A&amp;uteur :</translation>
    </message>
    <message>
        <source>Story &amp;language:</source>
        <translation>&amp;Langue de l’histoire :</translation>
    </message>
    <message>
        <source>&amp;Spelling language:</source>
        <translation>Langue de l’&amp;orthographe :</translation>
    </message>
    <message>
        <source>Printed &amp;book:</source>
        <translation>Livre im&amp;primé :</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>&amp;Format de page :</translation>
    </message>
    <message>
        <source>Kept in %1 beside the story.</source>
        <translation>Conservés dans %1, à côté de l’histoire.</translation>
    </message>
    <message>
        <source>"%1" is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>« %1 » n’est pas une langue d’orthographe : utilisez une forme comme en_US, de_DE ou fr.</translation>
    </message>
    <message>
        <source>The settings file "%1" is damaged. Replace it with these settings? What it holds now is lost.</source>
        <translation>Le fichier de paramètres « %1 » est endommagé. Le remplacer par ces paramètres ? Ce qu’il contient maintenant sera perdu.</translation>
    </message>
    <message>
        <source>The settings could not be written: %1</source>
        <translation>Impossible d’écrire les paramètres : %1</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Langue de l’orthographe</translation>
    </message>
</context>
</TS>

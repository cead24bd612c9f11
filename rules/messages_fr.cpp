// The kit's words in French: the reader is "vous", as in French gamebooks; « … » and the
// signs ; : ! ? take a non-breaking space (U+00A0) before them.
#include "messages.h"

namespace pagelot {

namespace {

// Holds the French wording of the messages and returns it through frenchMessages(). A short macro
// supplies the non-breaking space that French punctuation calls for, and the table splices it into
// the strings while compiling, so no work is left for run time. The rows run from console texts
// through the web page, its dialogs and help, to the printed book. Many of them quote button
// labels, commands or headings defined by other rows, and those wordings have to stay in step.
#define NB "\u00A0"

// Some rows form one sentence across two strings. ScreenNeeds ends in a semicolon and ScreenHas
// goes on in lower case: "... au moins 80 colonnes sur 24 lignes ; celle-ci a 60 colonnes sur 20
// lignes." The numbering starts afresh in each row, so the columns are %2 in the first and %1 in
// the second. "celle-ci" is feminine because it refers back to "La fenêtre" in ScreenTooSmall;
// another noun there could require a change here. SaveDefault and SaveHint likewise share one pair
// of parentheses.
constexpr MessageEntry kFrench[] = {
    {Msg::TitleSubtitle, "  Un interpréteur de fichiers ADV"},
    {Msg::TitleCredits, "  Écrit pour le kit de livres-jeux, à jouer et à partager librement"},
    {Msg::TitleCommandSummary, "  Résumé des commandes" NB ":"},
    {Msg::TitleLook, "                REGARDER / L  - Réafficher le dernier paragraphe"},
    {Msg::TitleInventory, "              INVENTAIRE / I  - Lister les objets portés"},
    {Msg::TitleSave, "                  SAUVER / S  - Sauvegarder la partie"},
    {Msg::TitleRestore, "                 CHARGER / R  - Charger une partie sauvegardée"},
    {Msg::TitleQuit, "                 QUITTER / Q  - Quitter le jeu"},
    {Msg::TitleRestart, "             RECOMMENCER / X  - Recommencer la partie"},
    {Msg::TitleHelp, "                    AIDE / H  - Afficher cette liste"},
    {Msg::TitleHowTo1, "  Choisissez une option par sa lettre. Pour utiliser un objet, tapez son"},
    {Msg::TitleHowTo2, " nom tel qu’il apparaît dans l’inventaire."},

    {Msg::WordLook, "REGARDER"},
    {Msg::WordInventory, "INVENTAIRE"},
    {Msg::WordSave, "SAUVER"},
    {Msg::WordRestore, "CHARGER"},
    {Msg::WordHelp, "AIDE"},
    {Msg::WordQuit, "QUITTER"},
    {Msg::WordRestart, "RECOMMENCER"},
    {Msg::AnswerYes, "O"},

    {Msg::FileListHint, "(* pour la liste, Q pour quitter)"},
    {Msg::FilenamePrompt, "Nom du fichier" NB ": "},
    {Msg::NoSuchFile, "Ce fichier n’existe pas."},
    {Msg::NotInFormat, "Le fichier n’est pas au bon format."},
    {Msg::NoStartingParagraph, "Erreur" NB ": aucun paragraphe de départ n’est indiqué."},
    {Msg::PressAnyKey, "Appuyez sur une touche..."},
    {Msg::PressAnyKeyToExit, "Appuyez sur une touche pour quitter."},
    {Msg::MorePrompt, "[Appuyez sur une touche...]"},
    {Msg::ScreenTooSmall, "La fenêtre est trop petite."},
    {Msg::ScreenNeeds, "%1 a besoin d’au moins %2 colonnes sur %3 lignes" NB ";"},
    {Msg::ScreenHas, "celle-ci a %1 colonnes sur %2 lignes."},
    {Msg::ScreenLarger, "Veuillez l’agrandir."},

    {Msg::NoUseHere, "Cela ne vous servirait pas à grand-chose ici."},
    {Msg::NotAvailable, "Ce choix n’est pas proposé."},
    {Msg::NotACommand, "Ce n’est pas une commande que vous pouvez utiliser."},
    {Msg::CarryingNothing, "Vous ne portez rien."},
    {Msg::MissingParagraph, "*** Le paragraphe %1 n’existe pas" NB "! ***"},
    {Msg::DivertLoop, "*** Les paragraphes renvoient l’un à l’autre sans fin" NB "! ***"},
    {Msg::QuitQuestion, "Voulez-vous vraiment quitter" NB "? (o/n) "},
    {Msg::RestartQuestion, "Voulez-vous vraiment recommencer" NB "? (o/n) "},
    {Msg::YesOrNo, "Répondez par oui ou par non"},

    {Msg::NamePrompt, "Nom de fichier en 8 lettres" NB ":"},
    {Msg::SaveDefault, "(Par défaut" NB ": %1" NB ";"},
    {Msg::SaveHint, "Q pour annuler, * pour la liste)"},
    {Msg::ListHintAlone, "(Q pour annuler, * pour la liste)"},
    {Msg::RestoreDefault, "(Nom par défaut" NB ": %1, Q pour annuler, * pour la liste)"},
    {Msg::ConvertingDot, "(Conversion de . en _)"},
    {Msg::SavedAs, "Partie sauvegardée sous %1"},
    {Msg::LoadedFrom, "Partie chargée depuis %1."},
    {Msg::SaveNameInvalid, "Nom de sauvegarde non valable."},
    {Msg::LoadFileNotFound, "Sauvegarde introuvable."},
    {Msg::InvalidSaveFile, "Fichier de sauvegarde non valable."},
    {Msg::CouldNotSave, "Impossible de sauvegarder la partie" NB ": %1."},
    {Msg::CouldNotLoad, "Impossible de charger la partie" NB ": %1."},

    {Msg::GameSaved, "Partie sauvegardée."},
    {Msg::GameRestored, "Sauvegarde chargée."},
    {Msg::EditionWithTitle, "  Édition %1" NB ": %2"},
    {Msg::EditionAlone, "  Édition %1"},

    {Msg::WebCommandLabel, "Tapez une lettre, le nom d’un objet ou une commande"},
    {Msg::WebAnswerLabel, "Répondez par o ou n"},
    {Msg::WebNoSaves, "Aucune partie sauvegardée pour l’instant."},
    {Msg::WebSaveDownloaded, "Fichier de sauvegarde %1 téléchargé."},
    {Msg::WebCannotStart, "Cette page n’a pas pu lancer son jeu" NB ": %1"},
    {Msg::WebSkipLink, "Aller au champ de commande"},
    {Msg::WebHelp, "Aide"},
    {Msg::WebSave, "Sauvegarder"},
    {Msg::WebRestore, "Charger"},
    {Msg::WebDownloadSave, "Télécharger la sauvegarde"},
    {Msg::WebLoadSaveFile, "Ouvrir un fichier de sauvegarde"},
    {Msg::WebRestart, "Recommencer"},
    {Msg::WebToolsLabel, "Jeu"},
    {Msg::WebStoryHeading, "Histoire"},
    {Msg::WebChoicesHeading, "Vos choix"},
    {Msg::WebEnter, "Valider"},
    {Msg::WebGameOver, "La partie est terminée"},
    {Msg::WebPlayAgain, "Rejouer"},
    {Msg::WebNoScript, "Cette histoire se joue grâce à un script de la page" NB ": autorisez les scripts pour y jouer."},
    {Msg::WebDefaultTitle, "Livre-jeu"},
    {Msg::WebNoStorage, "ce navigateur ne garde aucune sauvegarde pour cette page"},
    {Msg::WebStorageFull, "le stockage du navigateur est plein"},
    {Msg::WebStoryDamaged, "les données de l’histoire sont endommagées"},
    {Msg::WebBack, "Retour"},
    {Msg::WebInventory, "Inventaire"},
    {Msg::WebUseObject, "Utiliser un objet\u2026"},
    {Msg::WebUseObjectHeading, "Utiliser un objet"},
    {Msg::WebCancel, "Annuler"},
    {Msg::WebYes, "Oui"},
    {Msg::WebNo, "Non"},
    {Msg::WebTextSize, "Taille du texte"},
    {Msg::WebSmallerText, " texte plus petit"},
    {Msg::WebLargerText, " texte plus grand"},
    {Msg::WebEarlierText, "Texte précédent"},
    {Msg::WebWelcomeBack, "Content de vous revoir"},
    {Msg::WebResumeText,
     "Vous jouiez à cette histoire dans ce navigateur. Reprendre la partie là où elle en était, ou "
     "recommencer" NB "?"},
    {Msg::WebContinue, "Reprendre"},
    {Msg::WebStartAfresh, "Recommencer depuis le début"},
    {Msg::WebWentBack, "Votre dernier coup est annulé."},
    {Msg::WebContinued, "La partie reprend là où elle en était."},
    {Msg::WebEndWon, "Vous avez gagné"},
    {Msg::WebEndWonText, "Bravo" NB ": vous avez atteint une fin victorieuse de l’histoire."},
    {Msg::WebEndLost, "La partie est perdue"},
    {Msg::WebEndLostText, "Ce chemin à travers l’histoire s’est mal terminé. Voulez-vous réessayer" NB "?"},
    {Msg::WebEndQuit, "Vous avez quitté la partie"},
    {Msg::WebEndQuitText, "Vous pouvez recommencer l’histoire quand vous le souhaitez."},
    {Msg::WebObjectText, "Tout ce que vous portez. Choisissez-en un pour taper son nom comme commande."},
    {Msg::WebNothingCarried, "Vous ne portez rien."},
    {Msg::WebSaveHeading, "Sauvegarder la partie"},
    {Msg::WebSaveName, "Nom de la sauvegarde"},
    {Msg::WebSaveRule,
     "Jusqu’à 8 lettres, chiffres, traits d’union ou tirets bas, par exemple gardien ou jour-2. La sauvegarde "
     "reste dans ce navigateur" NB "; «" NB "Télécharger la sauvegarde" NB "» en fait un fichier."},
    {Msg::WebSaveTooLong, "Le nom dépasse 8 caractères."},
    {Msg::WebSaveBadCharacters,
     "N’utilisez dans le nom que des lettres sans accents, des chiffres, des traits d’union et des tirets bas."},
    {Msg::WebSaveEmpty, "Tapez un nom pour la sauvegarde."},
    {Msg::WebOlderSaves,
     "Des sauvegardes faites pour une édition antérieure de cette histoire sont conservées dans ce navigateur, "
     "mais cette édition ne peut pas les charger" NB ": %1."},
    {Msg::WebDownloadOlder, "Télécharger la sauvegarde %1"},
    {Msg::WebHelpGamebook, "Ceci est un livre-jeu" NB ": vous lisez un passage, puis vous choisissez quoi faire."},
    {Msg::WebHelpOptions, "Choisissez une option avec son bouton, ou appuyez sur sa lettre au clavier."},
    {Msg::WebHelpObjects,
     "Certains passages demandent un objet" NB ": tapez son nom dans le champ de commande, ou utilisez "
     "«" NB "Utiliser un objet\u2026" NB "», qui liste tout ce que vous portez."},
    {Msg::WebHelpButtons,
     "«" NB "Inventaire" NB "» liste ce que vous portez. «" NB "Retour" NB "» annule votre dernier coup."},
    {Msg::WebHelpSaves,
     "«" NB "Sauvegarder" NB "» garde la partie dans ce navigateur sous un nom" NB "; «" NB "Charger" NB "» "
     "la reprend. «" NB "Télécharger la sauvegarde" NB "» enregistre la partie en cours dans un fichier, et "
     "«" NB "Ouvrir un fichier de sauvegarde" NB "» en lit un, y compris un fichier créé par pagelot, "
     "le programme en console."},
    {Msg::WebHelpKept,
     "La page se souvient de l’endroit où vous en êtes" NB ": si vous la fermez et revenez, elle vous propose "
     "de reprendre."},
    {Msg::WebHelpCommands,
     "Vous pouvez aussi taper des commandes" NB ": INVENTAIRE (ou I), SAUVER, CHARGER, RECOMMENCER, QUITTER et "
     "AIDE."},

    {Msg::TweeUseLink, "Utiliser %1"},

    {Msg::PrintHowToPlay, "Comment jouer"},
    {Msg::PrintSheet, "Feuille d’Aventure"},
    {Msg::PrintItemsBox, "Objets"},
    {Msg::PrintCodewordsBox, "Mots clés"},
    {Msg::PrintLastChoiceBox, "Paragraphe de votre dernier choix"},
    {Msg::PrintTheEnd, "FIN"},
    {Msg::PrintSectionsOne, "Un livre-jeu en %1 paragraphe"},
    {Msg::PrintSectionsMany, "Un livre-jeu en %1 paragraphes"},
    {Msg::PrintColophonOne, "Cette édition compte %1 paragraphe, numéroté de 1 à %2. Commencez au paragraphe 1."},
    {Msg::PrintColophonMany, "Cette édition compte %1 paragraphes, numérotés de 1 à %2. Commencez au paragraphe 1."},
    {Msg::PrintOutlineSections, "Paragraphes"},
    {Msg::PrintContents, "Sommaire"},
    {Msg::PrintTitlePage, "Page de titre"},
    {Msg::PrintSectionRange, "Paragraphes %1 à %2"},
    {Msg::PrintHowToChoose,
     "Ce livre ne se lit pas du début à la fin. Il est fait de paragraphes numérotés, et c’est vous qui "
     "décidez lequel vous lirez ensuite. À la fin d’un paragraphe, un choix vous est le plus souvent "
     "proposé" NB ": décidez de ce que vous voulez faire et rendez-vous au paragraphe qu’il indique."},
    {Msg::PrintHowToSheet,
     "La Feuille d’Aventure vous sert à noter ce que vous portez. Quand un paragraphe vous dit d’inscrire "
     "quelque chose, écrivez-le sur la feuille" NB "; quand il vous dit de le rayer, rayez-le. Certains choix "
     "ne sont possibles que si vous avez un objet précis, ou seulement si vous ne l’avez pas" NB ": consultez "
     "votre feuille avant de choisir."},
    {Msg::PrintHowToCodewords,
     "Les mots clés gardent la trace de ce que vous avez fait ou appris. Cochez-les ou inscrivez-les dans la "
     "case «" NB "Mots clés" NB "» quand on vous demande de les noter, et rayez-les quand un paragraphe vous le "
     "dit" NB "; ils ouvrent et ferment des choix tout comme les objets."},
    {Msg::PrintHowToStraightOn,
     "Certains paragraphes ne vous laissent pas le choix et vous envoient directement à un autre" NB ": faites "
     "ce qu’ils disent, puis rendez-vous là où ils vous envoient."},
    {Msg::PrintHowToReturns,
     "Quand on vous dit de retourner au paragraphe d’où vous venez, revenez au dernier paragraphe où vous "
     "avez fait un choix et relisez-le comme si vous veniez d’y arriver" NB ": ce qu’il vous dit d’inscrire ou "
     "de rayer, inscrivez-le ou rayez-le de nouveau. La Feuille d’Aventure a une case pour le numéro de ce "
     "paragraphe."},
    {Msg::PrintHowToEnds,
     "Si vous lisez «" NB "%1" NB "», votre aventure a échoué" NB ": prenez une Feuille d’Aventure vierge et "
     "recommencez. La fin de l’histoire est marquée «" NB "%2" NB "»."},
    {Msg::PrintHowToScreen,
     "Dans cette édition, chaque «" NB "rendez-vous au" NB "» est un lien" NB ": suivez-le pour atteindre ce "
     "paragraphe."},
    {Msg::PrintHowToPaper,
     "Vous pouvez photocopier la Feuille d’Aventure, ou y écrire au crayon. Lu sur écran, chaque "
     "«" NB "rendez-vous au" NB "» de ce livre est un lien vers son paragraphe."},
    {Msg::PrintHowToBegin, "À présent, [rendez-vous au %1] et commencez."},
    {Msg::PrintSheetOnScreen, "Tenez la Feuille d’Aventure sur papier à côté de votre liseuse, ou dans une note."},
    {Msg::PrintTurnTo, "[Rendez-vous au %1]."},
    {Msg::PrintIfTurnTo, "Si vous %1, [rendez-vous au %2]."},
    {Msg::PrintListAnd, " et "},
    {Msg::PrintListComma, ", "},
    {Msg::PrintTheObject, "l’objet %1"},
    {Msg::PrintTheCodeword, "le mot clé %1"},
    {Msg::PrintHave, "avez %1"},
    {Msg::PrintNotHave, "n’avez pas %1"},
    {Msg::PrintWishChoice, "choisissez «" NB "%1" NB "»"},
    {Msg::PrintWishUseIt, "voulez l’utiliser"},
    {Msg::PrintWishUse, "voulez utiliser %1"},
    {Msg::PrintNoteItem, "Inscrivez l’objet %1 sur votre Feuille d’Aventure."},
    {Msg::PrintNoteCodeword, "Notez le mot clé %1."},
    {Msg::PrintCrossOff, "Rayez %1 de votre Feuille d’Aventure."},
    {Msg::PrintReturn, "Retournez au paragraphe d’où vous venez."},
    {Msg::PrintLose, "Votre aventure s’achève ici."},
    {Msg::PrintChoiceLine, "%1" NB ": [rendez-vous au %2]."},
    {Msg::PrintChoiceLineAfterStop, "%1 [Rendez-vous au %2]."},
    {Msg::PrintChoiceLineConditions, "Si vous %1" NB ": "},
    {Msg::PrintAccessibilitySummary,
     "Un livre-jeu fait de texte seul. Chaque paragraphe numéroté est un titre, et chaque «" NB "rendez-vous "
     "au" NB "» est un lien vers son paragraphe" NB ": le livre peut ainsi être lu et joué avec un lecteur "
     "d’écran, sur une plage braille ou avec un texte agrandi. La table des matières liste chaque paragraphe."},
};

#undef NB

}  // namespace

// Returns the French rows with their number, both taken from kFrench itself, so a row added above
// is counted without any change here. The macro has done its work by this point: the strings
// already contain the non-breaking spaces as ordinary characters. Code that measures or wraps
// these texts should expect U+00A0, which takes two bytes in UTF-8 and is a different character
// from the plain space, so a search for " :" typed with a normal space will not find it.
MessageTable frenchMessages() { return {kFrench, std::size(kFrench)}; }

}  // namespace pagelot

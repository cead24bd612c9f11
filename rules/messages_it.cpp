// The kit's words in Italian: the player is "tu", as in Italian gamebooks; quotes «…».
#include "messages.h"

namespace pagelot {

namespace {

constexpr MessageEntry kItalian[] = {
    {Msg::TitleSubtitle, "  Un interprete per file ADV"},
    {Msg::TitleCredits, "  Scritto per il kit dei librogame: giocalo e condividilo liberamente"},
    {Msg::TitleCommandSummary, "  Riepilogo dei comandi:"},
    {Msg::TitleLook, "                  GUARDA / L  - Rileggi l’ultimo paragrafo"},
    {Msg::TitleInventory, "              INVENTARIO / I  - Elenca gli oggetti che porti"},
    {Msg::TitleSave, "                   SALVA / S  - Salva la partita"},
    {Msg::TitleRestore, "                  CARICA / R  - Carica una partita salvata"},
    {Msg::TitleQuit, "                    ESCI / Q  - Esci dal gioco"},
    {Msg::TitleRestart, "              RICOMINCIA / X  - Ricomincia la partita"},
    {Msg::TitleHelp, "                   AIUTO / H  - Mostra questo elenco"},
    {Msg::TitleHowTo1, "  Scegli un’opzione con la sua lettera. Per usare un oggetto, scrivine il"},
    {Msg::TitleHowTo2, " nome così come appare nell’inventario."},

    {Msg::WordLook, "GUARDA"},
    {Msg::WordInventory, "INVENTARIO"},
    {Msg::WordSave, "SALVA"},
    {Msg::WordRestore, "CARICA"},
    {Msg::WordHelp, "AIUTO"},
    {Msg::WordQuit, "ESCI"},
    {Msg::WordRestart, "RICOMINCIA"},
    {Msg::AnswerYes, "S"},

    {Msg::FileListHint, "(* per l’elenco, Q per uscire)"},
    {Msg::FilenamePrompt, "Nome del file: "},
    {Msg::NoSuchFile, "Questo file non esiste."},
    {Msg::NotInFormat, "Il file non è nel formato corretto."},
    {Msg::NoStartingParagraph, "Errore: non è indicato nessun paragrafo iniziale."},
    {Msg::PressAnyKey, "Premi un tasto..."},
    {Msg::PressAnyKeyToExit, "Premi un tasto per uscire."},
    {Msg::MorePrompt, "[Un tasto per continuare...]"},

    {Msg::NoUseHere, "Qui non ti servirebbe a molto."},
    {Msg::NotAvailable, "Questa opzione non è disponibile."},
    {Msg::NotACommand, "Non è un comando che puoi usare."},
    {Msg::CarryingNothing, "Non porti nulla con te."},
    {Msg::MissingParagraph, "*** Il paragrafo %1 non esiste! ***"},
    {Msg::DivertLoop, "*** I paragrafi rimandano l’uno all’altro senza fine! ***"},
    {Msg::QuitQuestion, "Vuoi davvero uscire? (s/n) "},
    {Msg::RestartQuestion, "Vuoi davvero ricominciare? (s/n) "},
    {Msg::YesOrNo, "Rispondi sì o no"},

    {Msg::NamePrompt, "Nome del file (8 lettere):"},
    {Msg::SaveDefault, "(Predefinito: %1;"},
    {Msg::SaveHint, "Q per annullare, * per l’elenco)"},
    {Msg::ListHintAlone, "(Q per annullare, * per l’elenco)"},
    {Msg::RestoreDefault, "(Nome predefinito: %1, Q per annullare, * per l’elenco)"},
    {Msg::ConvertingDot, "(Converto . in _)"},
    {Msg::SavedAs, "Partita salvata come %1"},
    {Msg::LoadedFrom, "Partita caricata da %1."},
    {Msg::SaveNameInvalid, "Nome di salvataggio non valido."},
    {Msg::LoadFileNotFound, "Salvataggio non trovato."},
    {Msg::InvalidSaveFile, "File di salvataggio non valido."},
    {Msg::CouldNotSave, "Impossibile salvare la partita: %1."},
    {Msg::CouldNotLoad, "Impossibile caricare la partita: %1."},

    {Msg::GameSaved, "Partita salvata."},
    {Msg::GameRestored, "Salvataggio caricato."},
    {Msg::EditionWithTitle, "  Edizione %1: %2"},
    {Msg::EditionAlone, "  Edizione %1"},

    {Msg::WebCommandLabel, "Scrivi una lettera, il nome di un oggetto o un comando"},
    {Msg::WebAnswerLabel, "Rispondi s o n"},
    {Msg::WebNoSaves, "Ancora nessuna partita salvata."},
    {Msg::WebSaveDownloaded, "File di salvataggio %1 scaricato."},
    {Msg::WebCannotStart, "Questa pagina non è riuscita ad avviare il gioco: %1"},
    {Msg::WebSkipLink, "Vai al campo dei comandi"},
    {Msg::WebHelp, "Aiuto"},
    {Msg::WebSave, "Salva"},
    {Msg::WebRestore, "Carica"},
    {Msg::WebDownloadSave, "Scarica il salvataggio"},
    {Msg::WebLoadSaveFile, "Apri un file di salvataggio"},
    {Msg::WebRestart, "Ricomincia"},
    {Msg::WebToolsLabel, "Gioco"},
    {Msg::WebStoryHeading, "Storia"},
    {Msg::WebChoicesHeading, "Le tue scelte"},
    {Msg::WebEnter, "Invio"},
    {Msg::WebGameOver, "La partita è finita"},
    {Msg::WebPlayAgain, "Gioca ancora"},
    {Msg::WebNoScript, "Questa storia si gioca con uno script della pagina: consenti gli script per giocarla."},
    {Msg::WebDefaultTitle, "Librogame"},
    {Msg::WebNoStorage, "questo browser non conserva salvataggi per questa pagina"},
    {Msg::WebStorageFull, "la memoria del browser è piena"},

    {Msg::PrintHowToPlay, "Come si gioca"},
    {Msg::PrintSheet, "Scheda d’avventura"},
    {Msg::PrintItemsBox, "Oggetti"},
    {Msg::PrintCodewordsBox, "Parole chiave"},
    {Msg::PrintLastChoiceBox, "Paragrafo della tua ultima scelta"},
    {Msg::PrintTheEnd, "FINE"},
    {Msg::PrintSectionsOne, "Un librogame in %1 paragrafo"},
    {Msg::PrintSectionsMany, "Un librogame in %1 paragrafi"},
    {Msg::PrintColophonOne, "Questa edizione ha %1 paragrafo, numerato da 1 a %2. Inizia dal paragrafo 1."},
    {Msg::PrintColophonMany, "Questa edizione ha %1 paragrafi, numerati da 1 a %2. Inizia dal paragrafo 1."},
    {Msg::PrintOutlineSections, "Paragrafi"},
    {Msg::PrintContents, "Indice"},
    {Msg::PrintTitlePage, "Frontespizio"},
    {Msg::PrintSectionRange, "Paragrafi %1\u2013%2"},
    {Msg::PrintHowToChoose,
     "Questo libro non si legge dall’inizio alla fine. È fatto di paragrafi numerati, e sei tu a decidere "
     "quale leggere dopo. Alla fine di un paragrafo di solito ti viene offerta una scelta: decidi che cosa fare "
     "e vai al paragrafo che indica."},
    {Msg::PrintHowToSheet,
     "Usa la Scheda d’avventura per tenere conto di ciò che porti con te. Quando un paragrafo ti dice di "
     "annotare qualcosa, scrivilo sulla scheda; quando ti dice di cancellarlo, cancellalo. Alcune scelte sono "
     "possibili solo se hai un certo oggetto, o solo se non lo hai: guarda la scheda prima di scegliere."},
    {Msg::PrintHowToCodewords,
     "Le parole chiave ricordano ciò che hai fatto o scoperto. Spuntale o scrivile nel riquadro «Parole chiave» "
     "quando ti viene detto di annotarle, e cancellale quando un paragrafo lo dice; aprono e chiudono le scelte "
     "proprio come gli oggetti."},
    {Msg::PrintHowToStraightOn,
     "Alcuni paragrafi non ti lasciano scelta e ti mandano subito a un altro: fai ciò che dice il paragrafo, "
     "poi vai dove ti indica."},
    {Msg::PrintHowToReturns,
     "Quando ti viene detto di tornare al paragrafo da cui sei arrivato, torna all’ultimo paragrafo in cui hai "
     "fatto una scelta e rileggilo come se fossi appena arrivato: ciò che ti dice di annotare o di cancellare, "
     "annotalo o cancellalo di nuovo. La Scheda d’avventura ha un riquadro per il numero di quel paragrafo."},
    {Msg::PrintHowToEnds,
     "Se leggi «%1», la tua avventura è fallita: prendi una Scheda d’avventura nuova e ricomincia. La fine "
     "della storia è indicata con «%2»."},
    {Msg::PrintHowToScreen,
     "In questa edizione ogni «vai al paragrafo» è un collegamento: seguilo per raggiungere quel paragrafo."},
    {Msg::PrintHowToPaper,
     "Puoi fotocopiare la Scheda d’avventura o scriverci a matita. Letto sullo schermo, ogni «vai al "
     "paragrafo» di questo libro è un collegamento al suo paragrafo."},
    {Msg::PrintHowToBegin, "Ora [vai al paragrafo %1] e comincia."},
    {Msg::PrintSheetOnScreen, "Tieni la Scheda d’avventura su carta accanto al tuo lettore, o in una nota."},
    {Msg::PrintTurnTo, "[Vai al paragrafo %1]."},
    {Msg::PrintIfTurnTo, "Se %1, [vai al paragrafo %2]."},
    {Msg::PrintListAnd, " e "},
    {Msg::PrintListComma, ", "},
    {Msg::PrintTheObject, "l’oggetto %1"},
    {Msg::PrintTheCodeword, "la parola chiave %1"},
    {Msg::PrintHave, "hai %1"},
    {Msg::PrintNotHave, "non hai %1"},
    {Msg::PrintWishChoice, "scegli «%1»"},
    {Msg::PrintWishUseIt, "vuoi usarlo"},
    {Msg::PrintWishUse, "vuoi usare %1"},
    {Msg::PrintNoteItem, "Annota l’oggetto %1 sulla tua Scheda d’avventura."},
    {Msg::PrintNoteCodeword, "Annota la parola chiave %1."},
    {Msg::PrintCrossOff, "Cancella %1 dalla tua Scheda d’avventura."},
    {Msg::PrintReturn, "Torna al paragrafo da cui sei arrivato."},
    {Msg::PrintLose, "La tua avventura finisce qui."},
};

}  // namespace

MessageTable italianMessages() { return {kItalian, std::size(kItalian)}; }

}  // namespace pagelot

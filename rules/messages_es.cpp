// The kit's words in (Castilian) Spanish: the player is "tú"; quotes «…», and questions
// and exclamations open with ¿ and ¡.
#include "messages.h"

namespace pagelot {

namespace {

// Supplies the Spanish wording for the message identifiers, from the console screens through the
// web page to the printed book, and exposes it through spanishMessages(). Each row names its
// identifier, so the text belongs to that name and not to a position in the list. Placeholders
// keep the meaning they have in the English rows, even where Spanish word order moves them. Texts
// that quote a label, a command or a key must change together with the row they quote.
constexpr MessageEntry kSpanish[] = {
    {Msg::TitleSubtitle, "  Un intérprete de archivos ADV"},
    {Msg::TitleCredits, "  Escrito para el kit de librojuegos, libre para jugar y compartir"},
    {Msg::TitleCommandSummary, "  Resumen de comandos:"},
    {Msg::TitleLook, "                   MIRAR / L  - Repetir el último párrafo"},
    {Msg::TitleInventory, "              INVENTARIO / I  - Mostrar los objetos que llevas"},
    {Msg::TitleSave, "                 GUARDAR / S  - Guardar la partida"},
    {Msg::TitleRestore, "                  CARGAR / R  - Cargar una partida guardada"},
    {Msg::TitleQuit, "                   SALIR / Q  - Salir del juego"},
    {Msg::TitleRestart, "               REINICIAR / X  - Empezar de nuevo la partida"},
    {Msg::TitleHelp, "                   AYUDA / H  - Mostrar esta lista"},
    {Msg::TitleHowTo1, "  Elige una opción por su letra. Para usar un objeto, escribe su nombre tal"},
    {Msg::TitleHowTo2, " como aparece en la lista del inventario."},

    {Msg::WordLook, "MIRAR"},
    {Msg::WordInventory, "INVENTARIO"},
    {Msg::WordSave, "GUARDAR"},
    {Msg::WordRestore, "CARGAR"},
    {Msg::WordHelp, "AYUDA"},
    {Msg::WordQuit, "SALIR"},
    {Msg::WordRestart, "REINICIAR"},
    {Msg::AnswerYes, "S"},

    {Msg::FileListHint, "(* para ver la lista, Q para salir)"},
    {Msg::FilenamePrompt, "Nombre del archivo: "},
    {Msg::NoSuchFile, "Ese archivo no existe."},
    {Msg::NotInFormat, "El archivo no tiene el formato correcto."},
    {Msg::NoStartingParagraph, "Error: no se indica ningún párrafo inicial."},
    {Msg::PressAnyKey, "Pulsa una tecla..."},
    {Msg::PressAnyKeyToExit, "Pulsa una tecla para salir."},
    {Msg::MorePrompt, "[Pulsa una tecla para seguir]"},

    {Msg::NoUseHere, "Eso no te serviría de mucho aquí."},
    {Msg::NotAvailable, "Esa opción no está disponible."},
    {Msg::NotACommand, "Ese no es un comando que puedas usar."},
    {Msg::CarryingNothing, "No llevas nada encima."},
    {Msg::MissingParagraph, "*** ¡El párrafo %1 no existe! ***"},
    {Msg::DivertLoop, "*** ¡Los párrafos se remiten unos a otros sin fin! ***"},
    {Msg::QuitQuestion, "¿Seguro que quieres salir? (s/n) "},
    {Msg::RestartQuestion, "¿Seguro que quieres empezar de nuevo? (s/n) "},
    {Msg::YesOrNo, "Responde sí o no"},

    {Msg::NamePrompt, "Nombre de archivo de 8 letras:"},
    {Msg::SaveDefault, "(Por defecto: %1;"},
    {Msg::SaveHint, "Q para cancelar, * para ver la lista)"},
    {Msg::ListHintAlone, "(Q para cancelar, * para ver la lista)"},
    {Msg::RestoreDefault, "(Nombre por defecto: %1, Q para cancelar, * para ver la lista)"},
    {Msg::ConvertingDot, "(Convirtiendo . en _)"},
    {Msg::SavedAs, "Partida guardada como %1"},
    {Msg::LoadedFrom, "Partida cargada desde %1."},
    {Msg::SaveNameInvalid, "Nombre de partida no válido."},
    {Msg::LoadFileNotFound, "No se encuentra la partida guardada."},
    {Msg::InvalidSaveFile, "Archivo de partida no válido."},
    {Msg::CouldNotSave, "No se pudo guardar la partida: %1."},
    {Msg::CouldNotLoad, "No se pudo cargar la partida: %1."},

    {Msg::GameSaved, "Partida guardada."},
    {Msg::GameRestored, "Se ha cargado la partida guardada."},
    {Msg::EditionWithTitle, "  Edición %1: %2"},
    {Msg::EditionAlone, "  Edición %1"},

    {Msg::WebCommandLabel, "Escribe una letra, el nombre de un objeto o un comando"},
    {Msg::WebAnswerLabel, "Responde s o n"},
    {Msg::WebNoSaves, "Todavía no hay partidas guardadas."},
    {Msg::WebSaveDownloaded, "Archivo de partida %1 descargado."},
    {Msg::WebCannotStart, "Esta página no pudo iniciar su juego: %1"},
    {Msg::WebSkipLink, "Ir al campo de comandos"},
    {Msg::WebHelp, "Ayuda"},
    {Msg::WebSave, "Guardar"},
    {Msg::WebRestore, "Cargar"},
    {Msg::WebDownloadSave, "Descargar partida"},
    {Msg::WebLoadSaveFile, "Abrir archivo de partida"},
    {Msg::WebRestart, "Reiniciar"},
    {Msg::WebToolsLabel, "Juego"},
    {Msg::WebStoryHeading, "Historia"},
    {Msg::WebChoicesHeading, "Tus opciones"},
    {Msg::WebEnter, "Enviar"},
    {Msg::WebGameOver, "La partida ha terminado"},
    {Msg::WebPlayAgain, "Volver a jugar"},
    {Msg::WebNoScript, "Esta historia se juega con un script de la página: permite los scripts para jugarla."},
    {Msg::WebDefaultTitle, "Librojuego"},
    {Msg::WebNoStorage, "este navegador no guarda partidas para esta página"},
    {Msg::WebStorageFull, "el almacenamiento del navegador está lleno"},

    {Msg::PrintHowToPlay, "Cómo jugar"},
    {Msg::PrintSheet, "Hoja de Aventura"},
    {Msg::PrintItemsBox, "Objetos"},
    {Msg::PrintCodewordsBox, "Palabras clave"},
    {Msg::PrintLastChoiceBox, "Sección de tu última elección"},
    {Msg::PrintTheEnd, "FIN"},
    {Msg::PrintSectionsOne, "Un librojuego en %1 sección"},
    {Msg::PrintSectionsMany, "Un librojuego en %1 secciones"},
    {Msg::PrintColophonOne, "Esta edición tiene %1 sección, numerada del 1 al %2. Empieza por la sección 1."},
    {Msg::PrintColophonMany, "Esta edición tiene %1 secciones, numeradas del 1 al %2. Empieza por la sección 1."},
    {Msg::PrintOutlineSections, "Secciones"},
    {Msg::PrintContents, "Índice"},
    {Msg::PrintTitlePage, "Portada"},
    {Msg::PrintSectionRange, "Secciones %1\u2013%2"},
    {Msg::PrintHowToChoose,
     "Este libro no se lee de principio a fin. Está hecho de secciones numeradas, y eres tú quien decide cuál "
     "leer a continuación. Al final de una sección normalmente se te ofrece una elección: decide qué hacer y ve "
     "a la sección que te indique."},
    {Msg::PrintHowToSheet,
     "Usa la Hoja de Aventura para llevar la cuenta de lo que llevas. Cuando una sección te diga que anotes "
     "algo, escríbelo en la hoja; cuando te diga que lo taches, táchalo. Algunas opciones solo están abiertas "
     "si tienes cierto objeto, o solo si no lo tienes: mira tu hoja antes de elegir."},
    {Msg::PrintHowToCodewords,
     "Las palabras clave recuerdan lo que has hecho o aprendido. Márcalas o escríbelas en la casilla «Palabras "
     "clave» cuando se te diga que las anotes, y táchalas cuando una sección lo indique; abren y cierran "
     "opciones igual que los objetos."},
    {Msg::PrintHowToStraightOn,
     "Algunas secciones no te dan a elegir y te envían directamente a otra: haz lo que diga la sección y ve "
     "adonde te indique."},
    {Msg::PrintHowToReturns,
     "Cuando se te diga que vuelvas a la sección de la que vienes, regresa a la última sección en la que "
     "hiciste una elección y léela de nuevo como si acabaras de llegar: lo que te diga que anotes o taches, "
     "anótalo o táchalo otra vez. La Hoja de Aventura tiene una casilla para el número de esa sección."},
    {Msg::PrintHowToEnds,
     "Si lees «%1», tu aventura ha fracasado: toma una Hoja de Aventura nueva y empieza otra vez. El final de "
     "la historia está marcado con «%2»."},
    {Msg::PrintHowToScreen, "En esta edición cada «ve a la sección» es un enlace: síguelo para llegar a esa sección."},
    {Msg::PrintHowToPaper,
     "Puedes fotocopiar la Hoja de Aventura o escribir en ella a lápiz. Leído en pantalla, cada «ve a la "
     "sección» de este libro es un enlace a su sección."},
    {Msg::PrintHowToBegin, "Ahora [ve a la sección %1] y empieza."},
    {Msg::PrintSheetOnScreen, "Lleva la Hoja de Aventura en papel junto a tu lector, o en una nota."},
    {Msg::PrintTurnTo, "[Ve a la sección %1]."},
    {Msg::PrintIfTurnTo, "Si %1, [ve a la sección %2]."},
    {Msg::PrintListAnd, " y "},
    {Msg::PrintListComma, ", "},
    {Msg::PrintTheObject, "el objeto %1"},
    {Msg::PrintTheCodeword, "la palabra clave %1"},
    {Msg::PrintHave, "tienes %1"},
    {Msg::PrintNotHave, "no tienes %1"},
    {Msg::PrintWishChoice, "eliges «%1»"},
    {Msg::PrintWishUseIt, "quieres usarlo"},
    {Msg::PrintWishUse, "quieres usar %1"},
    {Msg::PrintNoteItem, "Anota el objeto %1 en tu Hoja de Aventura."},
    {Msg::PrintNoteCodeword, "Anota la palabra clave %1."},
    {Msg::PrintCrossOff, "Tacha %1 de tu Hoja de Aventura."},
    {Msg::PrintReturn, "Vuelve a la sección de la que vienes."},
    {Msg::PrintLose, "Tu aventura termina aquí."},
};

}  // namespace

// The only name here that other source files can link to, since kSpanish sits in the unnamed
// namespace. It copies no text itself: it passes the array and a count computed from the array's
// type, so the count follows the rows when the table grows or shrinks. The count is in rows, not
// characters; accented letters and the signs ¿ and ¡, which take more than one byte in UTF-8, have
// no effect on it.
MessageTable spanishMessages() { return {kSpanish, std::size(kSpanish)}; }

}  // namespace pagelot

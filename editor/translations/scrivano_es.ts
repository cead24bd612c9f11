<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CheckSpellingDialog</name>
    <message>
        <source>Check Spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <source>Not in the dictionary:</source>
        <translation>No está en el diccionario:</translation>
    </message>
    <message>
        <source>C&amp;hange to:</source>
        <translation>&amp;Cambiar por:</translation>
    </message>
    <message>
        <source>S&amp;uggestions:</source>
        <translation>&amp;Sugerencias:</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add the word to the story&apos;s word list</source>
        <translation>Añade la palabra a la lista de palabras de la historia</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Take the word as right everywhere in this story until it is closed</source>
        <translation>Da la palabra por buena en toda la historia hasta que se cierre</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Leave this one as it is and go on</source>
        <translation>Deja esta como está y continúa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, its text (%2)</source>
        <translation>Párrafo «%1», su texto (%2)</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;, option %2 (%3)</source>
        <translation>Párrafo «%1», opción %2 (%3)</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>La revisión ortográfica ha terminado.</translation>
    </message>
    <message>
        <source>The word is known until the story is closed, but the story&apos;s word list could not be written: %1</source>
        <translation>La palabra se da por buena hasta que se cierre la historia, pero no se pudo escribir la lista de palabras de la historia: %1</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Story</source>
        <translation>Revisar la historia</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>%1
The story has changed since this check: check it again to see the findings as they are now.</source>
        <translation>%1
La historia ha cambiado desde esta revisión: revísela de nuevo para ver los hallazgos actuales.</translation>
    </message>
    <message>
        <source>Another story is open: Check Story lists its findings.</source>
        <translation>Hay otra historia abierta: «Revisar la historia» muestra sus hallazgos.</translation>
    </message>
    <message>
        <source>Double-click to open &quot;%1&quot;</source>
        <translation>Doble clic para abrir «%1»</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>%1, paragraph &quot;%2&quot;</source>
        <translation>%1, párrafo «%2»</translation>
    </message>
    <message>
        <source>the story</source>
        <translation>la historia</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La historia no se puede jugar: %1</translation>
    </message>
</context>
<context>
    <name>Compiler</name>
    <message>
        <source>Compilation to Z-Code completed. Note this based on your last saved copy.</source>
        <translation>Compilación a Z-code completada. Se basa en la última copia guardada.</translation>
    </message>
    <message>
        <source>Compilation Complete</source>
        <translation>Compilación completada</translation>
    </message>
    <message>
        <source>Compilation to EXE completed.</source>
        <translation>Compilación a EXE completada.</translation>
    </message>
    <message>
        <source>Compilation Finished</source>
        <translation>Compilación finalizada</translation>
    </message>
    <message>
        <source>Compilation to Glulx completed. Note this based on your last saved copy.</source>
        <translation>Compilación a Glulx completada. Se basa en la última copia guardada.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find and Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraph</source>
        <translation>%1 coincidencia en %2 párrafo</translation>
    </message>
    <message>
        <source>%1 match in %2 paragraphs</source>
        <translation>%1 coincidencia en %2 párrafos</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraph</source>
        <translation>%1 coincidencias en %2 párrafo</translation>
    </message>
    <message>
        <source>%1 matches in %2 paragraphs</source>
        <translation>%1 coincidencias en %2 párrafos</translation>
    </message>
    <message>
        <source>&amp;Find All</source>
        <translation>&amp;Buscar todo</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace A&amp;ll</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Paragraph &amp;texts</source>
        <translation>Textos de los &amp;párrafos</translation>
    </message>
    <message>
        <source>&amp;Option texts</source>
        <translation>Textos de las &amp;opciones</translation>
    </message>
    <message>
        <source>Paragraph &amp;names</source>
        <translation>&amp;Nombres de los párrafos</translation>
    </message>
    <message>
        <source>O&amp;bject names</source>
        <translation>Nombres de los ob&amp;jetos</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Palabras &amp;completas</translation>
    </message>
    <message>
        <source>&amp;Keep the letter case of each match</source>
        <translation>Cons&amp;ervar mayúsculas y minúsculas de cada coincidencia</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Bu&amp;scar:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Reemplaz&amp;ar por:</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
</context>
<context>
    <name>FindingsPane</name>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>line %1: %2: %3 [%4]</source>
        <translation>línea %1: %2: %3 [%4]</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>%1 paragraph</source>
        <translation>%1 párrafo</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 párrafos</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 dead end</source>
        <translation>%1 callejón sin salida</translation>
    </message>
    <message>
        <source>%1 dead ends</source>
        <translation>%1 callejones sin salida</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5; shortest win %6 (%7), longest %8 (%9)</source>
        <translation>%1 de prosa, alrededor de %2 de lectura; finales: %3 de victoria, %4 de derrota, %5; victoria más corta: %6 (%7), más larga: %8 (%9)</translation>
    </message>
    <message>
        <source>%1 of prose, about %2 to read; endings: %3 winning, %4 losing, %5</source>
        <translation>%1 de prosa, alrededor de %2 de lectura; finales: %3 de victoria, %4 de derrota, %5</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>opción %1</translation>
    </message>
    <message>
        <source>using %1</source>
        <translation>usando %1</translation>
    </message>
    <message>
        <source>divert</source>
        <translation>desvío</translation>
    </message>
    <message>
        <source>(no record)</source>
        <translation>(sin registro)</translation>
    </message>
    <message>
        <source>the story starts here</source>
        <translation>la historia empieza aquí</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>inalcanzable</translation>
    </message>
    <message>
        <source>not reachable within the states checked</source>
        <translation>inalcanzable en los estados revisados</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 conjunto</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 conjuntos</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here:</source>
        <translation>%1 de objetos e indicadores que se llevan aquí:</translation>
    </message>
    <message>
        <source>%1 of objects and flags carried here (of the states checked: there may be more):</source>
        <translation>%1 de objetos e indicadores que se llevan aquí (en los estados revisados; puede haber más):</translation>
    </message>
    <message>
        <source>and %1 more (scrivano --reached lists them all)</source>
        <translation>y %1 más (scrivano --reached los muestra todos)</translation>
    </message>
    <message>
        <source>always carried: %1</source>
        <translation>siempre se lleva: %1</translation>
    </message>
    <message>
        <source>sometimes carried: %1</source>
        <translation>a veces se lleva: %1</translation>
    </message>
    <message>
        <source>never carried: %1</source>
        <translation>nunca se lleva: %1</translation>
    </message>
    <message>
        <source>also passed through by a divert or return, with no prompt here</source>
        <translation>también se pasa por aquí con un desvío o una vuelta atrás, sin pedir nada aquí</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Checking the story...</source>
        <translation>Revisando la historia...</translation>
    </message>
    <message>
        <source>Leads here</source>
        <translation>Llevan aquí</translation>
    </message>
    <message>
        <source>Leads to</source>
        <translation>Lleva a</translation>
    </message>
    <message>
        <source>Reached with</source>
        <translation>Se llega con</translation>
    </message>
    <message>
        <source>The working file cannot be read.</source>
        <translation>No se puede leer el archivo de trabajo.</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La historia no se puede jugar: %1</translation>
    </message>
    <message>
        <source>The story cannot be played</source>
        <translation>La historia no se puede jugar</translation>
    </message>
    <message>
        <source>Checked for the %1 game, as last compiled: names its build refuses are errors.</source>
        <translation>Revisado para el juego %1 tal como se compiló por última vez: los nombres que su compilación rechaza son errores.</translation>
    </message>
    <message>
        <source>Nothing found.</source>
        <translation>No se ha encontrado nada.</translation>
    </message>
    <message>
        <source>No paragraph shown.</source>
        <translation>No se muestra ningún párrafo.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot; has no record yet.</source>
        <translation>El párrafo «%1» aún no tiene registro.</translation>
    </message>
    <message>
        <source>Paragraph &quot;%1&quot;</source>
        <translation>Párrafo «%1»</translation>
    </message>
    <message>
        <source>%1 words here; %2 in the story</source>
        <translation>%1 palabras aquí; %2 en la historia</translation>
    </message>
    <message>
        <source>Nothing leads here.</source>
        <translation>Nada lleva aquí.</translation>
    </message>
    <message>
        <source>It leads nowhere.</source>
        <translation>No lleva a ninguna parte.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 aviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>%1 (cut short)</source>
        <translation>%1 (revisión incompleta)</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, cut short by its budget.</source>
        <translation>%1; los hallazgos de «Revisar la historia», que se detuvo al agotar su límite.</translation>
    </message>
    <message>
        <source>%1; the findings of Check Story, every reachable state checked.</source>
        <translation>%1; los hallazgos de «Revisar la historia», con todos los estados alcanzables revisados.</translation>
    </message>
    <message>
        <source>%1. Checked within %2 states, not all of them: what cannot happen is not certain (Compilation &gt; Check Story checks it all).</source>
        <translation>%1. Revisado en %2 estados, no en todos: lo que no puede ocurrir no es seguro (Compilación &gt; Revisar la historia lo revisa todo).</translation>
    </message>
    <message>
        <source>%1; every reachable state checked (%2).</source>
        <translation>%1; revisados todos los estados alcanzables (%2).</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Paragraph Editor -- %1</source>
        <translation>Editor de párrafos -- %1</translation>
    </message>
    <message>
        <source>Paragraph name</source>
        <translation>Nombre del párrafo</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Párrafo</translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation>Texto del párrafo</translation>
    </message>
    <message>
        <source>Game flag</source>
        <translation>Indicador de juego</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>&amp;Indicadores</translation>
    </message>
    <message>
        <source>Divert to paragraph</source>
        <translation>Párrafo de desvío</translation>
    </message>
    <message>
        <source>Object name for the list</source>
        <translation>Nombre del objeto para la lista</translation>
    </message>
    <message>
        <source>Changes to O&amp;bject List:</source>
        <translation>Cambios de o&amp;bjetos:</translation>
    </message>
    <message>
        <source>Pick-up list</source>
        <translation>Lista de objetos que se cogen</translation>
    </message>
    <message>
        <source>Drop list</source>
        <translation>Lista de objetos que se dejan</translation>
    </message>
    <message>
        <source>Option %1 text</source>
        <translation>Texto de la opción %1</translation>
    </message>
    <message>
        <source>Option %1 leads to</source>
        <translation>Destino de la opción %1</translation>
    </message>
    <message>
        <source>Option %1 condition</source>
        <translation>Condición de la opción %1</translation>
    </message>
    <message>
        <source>Choice of &amp;action</source>
        <translation>&amp;Opciones de acción</translation>
    </message>
    <message>
        <source>Usable object %1</source>
        <translation>Objeto utilizable %1</translation>
    </message>
    <message>
        <source>Usable object %1 leads to</source>
        <translation>Destino del objeto utilizable %1</translation>
    </message>
    <message>
        <source>&amp;Usable Object</source>
        <translation>Objeto utili&amp;zable</translation>
    </message>
    <message>
        <source>Game title</source>
        <translation>Título del juego</translation>
    </message>
    <message>
        <source>GAME T&amp;ITLE: </source>
        <translation>&amp;TÍTULO: </translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Párrafo inicial</translation>
    </message>
    <message>
        <source>Start Poi&amp;nt:</source>
        <translation>Párra&amp;fo inicial:</translation>
    </message>
    <message>
        <source>Written paragraphs</source>
        <translation>Párrafos escritos</translation>
    </message>
    <message>
        <source>Unwritten paragraphs</source>
        <translation>Párrafos sin escribir</translation>
    </message>
    <message>
        <source>&amp;Restart Paragraph</source>
        <translation>&amp;Reiniciar párrafo</translation>
    </message>
    <message>
        <source>&amp;Delete Paragraph</source>
        <translation>Eli&amp;minar párrafo</translation>
    </message>
    <message>
        <source>Edit &quot;Pic&amp;k-Up&quot; List</source>
        <translation>Editar «Coger»</translation>
    </message>
    <message>
        <source>Edit &quot;Dr&amp;op&quot; List</source>
        <translation>Editar «Dejar»</translation>
    </message>
    <message>
        <source>Add entr&amp;y to list</source>
        <translation>A&amp;ñadir a la lista</translation>
    </message>
    <message>
        <source>Re&amp;move entry from list</source>
        <translation>&amp;Quitar de la lista</translation>
    </message>
    <message>
        <source>Compile &amp;Z5 file</source>
        <translation>Compilar archivo Z&amp;5</translation>
    </message>
    <message>
        <source>Compile E&amp;XE file</source>
        <translation>Compilar archivo E&amp;XE</translation>
    </message>
    <message>
        <source>&amp;Test Current Version</source>
        <translation>Probar la versión act&amp;ual</translation>
    </message>
    <message>
        <source>Test &amp;Last Saved Version</source>
        <translation>Probar &amp;la versión guardada</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Paragraph Editor</source>
        <translation>Editor de párrafos</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Game Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Changes to Object List:</source>
        <translation>Cambios de objetos:</translation>
    </message>
    <message>
        <source>Choice of action</source>
        <translation>Opciones de acción</translation>
    </message>
    <message>
        <source>&gt; to paragraph</source>
        <translation>&gt; al párrafo</translation>
    </message>
    <message>
        <source>&quot;if&quot; condition</source>
        <translation>condición «si»</translation>
    </message>
    <message>
        <source>GAME TITLE: </source>
        <translation>TÍTULO: </translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Párrafo inicial:</translation>
    </message>
    <message>
        <source>Usable Object</source>
        <translation>Objeto utilizable</translation>
    </message>
    <message>
        <source>Compile Last Saved:</source>
        <translation>Compilar lo guardado:</translation>
    </message>
    <message>
        <source>PICK-UP</source>
        <translation>COGER</translation>
    </message>
    <message>
        <source>DROP</source>
        <translation>DEJAR</translation>
    </message>
    <message>
        <source>Written Paragraphs:</source>
        <translation>Párrafos escritos:</translation>
    </message>
    <message>
        <source>Unwritten Paragraphs:</source>
        <translation>Párrafos sin escribir:</translation>
    </message>
    <message>
        <source>This shows/selects the paragraph being edited.</source>
        <translation>Muestra o elige el párrafo que se está editando.</translation>
    </message>
    <message>
        <source>Restart Paragraph</source>
        <translation>Reiniciar párrafo</translation>
    </message>
    <message>
        <source>Delete all the current settings for this paragraph.</source>
        <translation>Borra todos los datos actuales de este párrafo.</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Eliminar párrafo</translation>
    </message>
    <message>
        <source>Removes paragraph from all lists.</source>
        <translation>Quita el párrafo de todas las listas.</translation>
    </message>
    <message>
        <source>Use this for special effects: Winning or losing the game; instant diversion to another paragraph or an instant return to the previous paragraph.</source>
        <translation>Sirve para efectos especiales: ganar o perder la partida, desviarse al instante a otro párrafo o volver al instante al párrafo anterior.</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The game flag list: the first entry, no flag.</extracomment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Ganar la partida</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Perder la partida</translation>
    </message>
    <message>
        <source>Return to Previous</source>
        <translation>Volver al anterior</translation>
    </message>
    <message>
        <source>Divert to:</source>
        <translation>Desviar a:</translation>
    </message>
    <message>
        <source>If the &quot;Divert&quot; flag is set; select which paragraph to divert to here.</source>
        <translation>Si se ha elegido el indicador «Desviar a:», elija aquí el párrafo al que desviar.</translation>
    </message>
    <message>
        <source>Edit &quot;Pick-Up&quot; List</source>
        <translation>Editar «Coger»</translation>
    </message>
    <message>
        <source>Edit &quot;Drop&quot; List</source>
        <translation>Editar «Dejar»</translation>
    </message>
    <message>
        <source>Add entry to list</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Remove entry from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Paragraph this option points to.</source>
        <translation>Párrafo al que lleva esta opción.</translation>
    </message>
    <message>
        <source>Default save file. Must be 8 letters or less. The game appends a .sav during play.</source>
        <translation>Archivo de partida guardada predeterminado. Debe tener 8 letras como máximo. El juego le añade .sav durante la partida.</translation>
    </message>
    <message>
        <source>Paragraph which the game starts on.</source>
        <translation>Párrafo en el que empieza el juego.</translation>
    </message>
    <message>
        <source>Paragraph text.</source>
        <translation>Texto del párrafo.</translation>
    </message>
    <message>
        <source>Compile Z5 file</source>
        <translation>Compilar archivo Z5</translation>
    </message>
    <message>
        <source>Create a Z5 file</source>
        <translation>Crea un archivo Z5</translation>
    </message>
    <message>
        <source>Compile EXE file</source>
        <translation>Compilar archivo EXE</translation>
    </message>
    <message>
        <source>Create a self-contained EXE file</source>
        <translation>Crea un archivo EXE autónomo</translation>
    </message>
    <message>
        <source>Double-click to edit a paragraph</source>
        <translation>Doble clic para editar un párrafo</translation>
    </message>
    <message>
        <source>Double-Click to edit a paragraph</source>
        <translation>Doble clic para editar un párrafo</translation>
    </message>
    <message>
        <source>Test Current Version</source>
        <translation>Probar la versión actual</translation>
    </message>
    <message>
        <source>Test Last Saved Version</source>
        <translation>Probar la versión guardada</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button: save the story.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>A button: a new story.</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <source>Go to Paragraph</source>
        <translation>Ir al párrafo</translation>
    </message>
    <message>
        <source>&amp;Paragraph:</source>
        <translation>&amp;Párrafo:</translation>
    </message>
    <message>
        <source>Matching paragraphs</source>
        <translation>Párrafos coincidentes</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>the working file could not be copied for the map</source>
        <translation>no se pudo copiar el archivo de trabajo para el mapa</translation>
    </message>
    <message>
        <source>%1 within %2 of &quot;%3&quot;</source>
        <translation>%1 a %2 como máximo de «%3»</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>%1 recuadro</translation>
    </message>
    <message>
        <source>%1 boxes</source>
        <translation>%1 recuadros</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 paso</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>the whole story</source>
        <translation>toda la historia</translation>
    </message>
    <message>
        <source>laid out by dot</source>
        <translation>con disposición de dot</translation>
    </message>
    <message>
        <source>laid out by sfdp (too large for dot in a moment: straight arrows)</source>
        <translation>con disposición de sfdp (demasiado grande para que dot la haga en un momento: flechas rectas)</translation>
    </message>
    <message>
        <source>no findings drawn: Check Story&apos;s budget of states was not enough</source>
        <translation>sin hallazgos dibujados: el límite de estados de «Revisar la historia» no bastó</translation>
    </message>
    <message>
        <source>no findings drawn: more than %1 states to check (Check Story checks it all)</source>
        <translation>sin hallazgos dibujados: más de %1 estados que revisar («Revisar la historia» lo revisa todo)</translation>
    </message>
    <message>
        <source>the findings of Check Story</source>
        <translation>los hallazgos de «Revisar la historia»</translation>
    </message>
    <message>
        <source>Story Map</source>
        <translation>Mapa de la historia</translation>
    </message>
    <message>
        <source>Go to paragraph...</source>
        <translation>Ir al párrafo...</translation>
    </message>
    <message>
        <source>Go to paragraph</source>
        <translation>Ir al párrafo</translation>
    </message>
    <message>
        <source>Story map</source>
        <translation>Mapa de la historia</translation>
    </message>
    <message>
        <source>whole story</source>
        <translation>toda la historia</translation>
    </message>
    <message>
        <source> steps out</source>
        <translation> pasos alrededor</translation>
    </message>
    <message>
        <source>Draw only the paragraphs this many arrows away from the shown one</source>
        <translation>Dibuja solo los párrafos que están a este número de flechas o menos del mostrado</translation>
    </message>
    <message>
        <source>Steps out</source>
        <translation>Pasos alrededor</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+plus)</source>
        <translation>Ampliar (Ctrl+más)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+minus)</source>
        <translation>Reducir (Ctrl+menos)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>The whole picture in the window (Ctrl+0)</source>
        <translation>Toda la imagen en la ventana (Ctrl+0)</translation>
    </message>
    <message>
        <source>Write the map as SVG or PNG</source>
        <translation>Guarda el mapa como SVG o PNG</translation>
    </message>
    <message>
        <source>No box on the map is called &quot;%1&quot;.</source>
        <translation>Ningún recuadro del mapa se llama «%1».</translation>
    </message>
    <message>
        <source>Laying the map out...</source>
        <translation>Disponiendo el mapa...</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La historia no se puede jugar: %1</translation>
    </message>
    <message>
        <source>Graphviz could not lay the map out: %1</source>
        <translation>Graphviz no pudo disponer el mapa: %1</translation>
    </message>
    <message>
        <source>%1: %2 boxes, %3 arrows, %4 s</source>
        <translation>%1: %2 recuadros, %3 flechas, %4 s</translation>
    </message>
    <message>
        <source>The story has too many states to find the way in a moment: Check Story or &quot;scrivano --walkthrough&quot; finds it.</source>
        <translation>La historia tiene demasiados estados para hallar el camino en un momento: «Revisar la historia» o «scrivano --walkthrough» lo encuentran.</translation>
    </message>
    <message>
        <source>No sequence of inputs from the start reaches &quot;%1&quot;.</source>
        <translation>Ninguna secuencia de entradas desde el inicio llega a «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the story starts: no input is needed.</source>
        <translation>La historia empieza en «%1»: no hace falta ninguna entrada.</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, %2 inputs: %3</source>
        <translation>El camino más corto a «%1», %2 entradas: %3</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot;</source>
        <translation>Abrir «%1»</translation>
    </message>
    <message>
        <source>Walkthrough to Here</source>
        <translation>Camino hasta aquí</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jugar desde aquí</translation>
    </message>
    <message>
        <source>There is no picture to export yet.</source>
        <translation>Aún no hay ninguna imagen que exportar.</translation>
    </message>
    <message>
        <source>The picture is written as .svg or .png.</source>
        <translation>La imagen se guarda como .svg o .png.</translation>
    </message>
    <message>
        <source>Graphviz could not draw the picture: %1</source>
        <translation>Graphviz no pudo dibujar la imagen: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG picture (*.png)</source>
        <extracomment>Keep &quot;(*.svg)&quot;, &quot;(*.png)&quot; and &quot;;;&quot;: the choice is known by them.</extracomment>
        <translation>Imagen SVG (*.svg);;Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The map is written to &quot;%1&quot;.</source>
        <translation>El mapa se ha guardado en «%1».</translation>
    </message>
    <message>
        <source>%1 more arrows to paragraphs not drawn</source>
        <translation>%1 flechas más a párrafos no dibujados</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Exportar imagen...</translation>
    </message>
    <message>
        <source> step out</source>
        <translation> paso alrededor</translation>
    </message>
    <message>
        <source>The shortest way to &quot;%1&quot;, 1 input: %2</source>
        <translation>El camino más corto a «%1», 1 entrada: %2</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Volver a la versión guardada</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Import Twee or Twine Story...</source>
        <translation>&amp;Importar historia Twee o Twine...</translation>
    </message>
    <message>
        <source>&amp;Export Twee Story...</source>
        <translation>&amp;Exportar como historia Twee...</translation>
    </message>
    <message>
        <source>&amp;Print Edition...</source>
        <translation>Edición im&amp;presa...</translation>
    </message>
    <message>
        <source>Story Se&amp;ttings...</source>
        <translation>Ajustes de la &amp;historia...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <translation>&amp;Buscar y reemplazar...</translation>
    </message>
    <message>
        <source>Re&amp;name Paragraph...</source>
        <translation>Re&amp;nombrar el párrafo...</translation>
    </message>
    <message>
        <source>&amp;Go to Paragraph...</source>
        <translation>&amp;Ir al párrafo...</translation>
    </message>
    <message>
        <source>Check &amp;Spelling...</source>
        <translation>Revisar &amp;ortografía...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Story &amp;Map</source>
        <translation>&amp;Mapa de la historia</translation>
    </message>
    <message>
        <source>&amp;Play Pane</source>
        <translation>Panel de &amp;juego</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Jugar desde a&amp;quí</translation>
    </message>
    <message>
        <source>&amp;Findings</source>
        <translation>&amp;Hallazgos</translation>
    </message>
    <message>
        <source>&amp;Compilation</source>
        <translation>&amp;Compilación</translation>
    </message>
    <message>
        <source>Compile to &amp;Z5 file</source>
        <translation>Compilar en archivo &amp;Z5</translation>
    </message>
    <message>
        <source>Compile to E&amp;XE file</source>
        <translation>Compilar en archivo &amp;EXE</translation>
    </message>
    <message>
        <source>Compile to &amp;Glulx file</source>
        <translation>Compilar en archivo &amp;Glulx</translation>
    </message>
    <message>
        <source>Publish &amp;Web Page</source>
        <translation>&amp;Publicar página web</translation>
    </message>
    <message>
        <source>&amp;Check Story</source>
        <translation>&amp;Revisar la historia</translation>
    </message>
    <message>
        <source>Run Story &amp;Tests</source>
        <translation>Ejecutar las pr&amp;uebas de la historia</translation>
    </message>
    <message>
        <source>Save Play as Te&amp;st...</source>
        <translation>Guar&amp;dar la partida como prueba...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Open &amp;Target Paragraph</source>
        <translation>Abrir el párrafo de des&amp;tino</translation>
    </message>
    <message>
        <source>Paragraph &amp;Name</source>
        <translation>&amp;Nombre del párrafo</translation>
    </message>
    <message>
        <source>Paragraph &amp;Text</source>
        <translation>&amp;Texto del párrafo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Usable Objects</source>
        <translation>Objetos &amp;utilizables</translation>
    </message>
    <message>
        <source>O&amp;bject Lists</source>
        <translation>&amp;Listas de objetos</translation>
    </message>
    <message>
        <source>&amp;Game Flags</source>
        <translation>&amp;Indicadores de juego</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jugar desde aquí</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Do you want to save the story before another one is opened (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game.</source>
        <translation>¿Desea guardar la historia antes de abrir otra (si no, se perderán los cambios)? «Sí» guarda el archivo de la historia; no compila el juego.</translation>
    </message>
    <message>
        <source>Okay to lose all information since last save?</source>
        <translation>¿Descartar todos los cambios desde la última vez que se guardó?</translation>
    </message>
    <message>
        <source>Do you want to save the story before exiting the editor (otherwise alterations will be lost)? Yes saves the story file; it does not compile the game again.</source>
        <translation>¿Desea guardar la historia antes de salir del editor (si no, se perderán los cambios)? «Sí» guarda el archivo de la historia; no vuelve a compilar el juego.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved.</source>
        <translation>La historia «%1» vuelve a estar abierta tal como estaba, con los cambios que no se habían guardado.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph &apos;%2&apos; as it was being written.</source>
        <translation>La historia «%1» vuelve a estar abierta tal como estaba, con los cambios que no se habían guardado y el párrafo «%2» tal como se estaba escribiendo.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>El último scrivano abierto en esta carpeta terminó sin guardar. %1 «Guardar» los escribe en la historia; se conserva una copia de este trabajo como «%2» en esta carpeta.</translation>
    </message>
    <message>
        <source>Another scrivano is already working in the folder %1, and its working file &quot;%2&quot; holds that editor&apos;s unsaved work. Use that editor, or start scrivano in another folder.</source>
        <translation>Ya hay otro scrivano trabajando en la carpeta %1, y su archivo de trabajo «%2» contiene el trabajo sin guardar de ese editor. Use ese editor o inicie scrivano en otra carpeta.</translation>
    </message>
    <message>
        <source>scrivano cannot work in the folder %1: its lock file &quot;%2&quot; cannot be made (%3).</source>
        <translation>scrivano no puede trabajar en la carpeta %1: no se puede crear su archivo de bloqueo «%2» (%3).</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing, and its unsaved work in &quot;%1&quot; could not be kept (%2). scrivano leaves the file as it is and ends.</source>
        <translation>El último scrivano abierto en esta carpeta terminó sin cerrarse y no se pudo conservar su trabajo sin guardar de «%1» (%2). scrivano deja el archivo como está y termina.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without closing. Its unsaved work is kept as the story &quot;%1&quot; in this folder; open it to go on with that work.</source>
        <translation>El último scrivano abierto en esta carpeta terminó sin cerrarse. Su trabajo sin guardar se conserva como la historia «%1» en esta carpeta; ábrala para continuar con ese trabajo.</translation>
    </message>
    <message>
        <source>File in use - please close any copies of the game running before compiling.</source>
        <translation>Archivo en uso: cierre todas las copias del juego que estén en ejecución antes de compilar.</translation>
    </message>
    <message>
        <source>Compilation Error</source>
        <translation>Error de compilación</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>No se pudo leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Some characters of paragraph &apos;%1&apos; cannot be held by a story file (it uses the Windows-1252 character set); they were stored as &quot;?&quot;.</source>
        <translation>Algunos caracteres del párrafo «%1» no caben en un archivo de historia (usa el juego de caracteres Windows-1252); se han almacenado como «?».</translation>
    </message>
    <message>
        <source>BUGGER!</source>
        <extracomment>An internal error: the record read is not the one asked for.</extracomment>
        <translation>¡MECACHIS!</translation>
    </message>
    <message>
        <source>%1 option</source>
        <translation>%1 opción</translation>
    </message>
    <message>
        <source>%1 options</source>
        <translation>%1 opciones</translation>
    </message>
    <message>
        <source>%1 usable object</source>
        <translation>%1 objeto utilizable</translation>
    </message>
    <message>
        <source>%1 usable objects</source>
        <translation>%1 objetos utilizables</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; does not fit the window: %2 cannot be shown and will be dropped when the paragraph is stored.</source>
        <translation>El párrafo «%1» no cabe en la ventana: lo que no se puede mostrar (%2) se descartará al almacenar el párrafo.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be read. The window still shows the paragraph.</source>
        <translation>El párrafo «%1» no se ha almacenado: no se pudo leer el archivo de trabajo «%2». La ventana sigue mostrando el párrafo.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not stored: the working file &quot;%2&quot; could not be compacted. The file is as it was before, and the window still shows the paragraph.</source>
        <translation>El párrafo «%1» no se ha almacenado: no se pudo compactar el archivo de trabajo «%2». El archivo sigue como estaba y la ventana sigue mostrando el párrafo.</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is used as &apos;%2&apos;.</source>
        <translation>El nombre de párrafo «%1» contiene caracteres que no caben en un archivo de historia (usa el juego de caracteres Windows-1252); se usa como «%2».</translation>
    </message>
    <message>
        <source>Compilation Failed</source>
        <translation>La compilación ha fallado</translation>
    </message>
    <message>
        <source>The paragraph name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>El nombre de párrafo «%1» contiene «~», que un archivo de historia usa para separar el destino de una opción de su condición; ninguna opción podría llevar a él. Elija un nombre sin «~».</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Cannot divert a paragraph to itself!</source>
        <translation>¡Un párrafo no puede desviarse a sí mismo!</translation>
    </message>
    <message>
        <source>Clear all data for this paragraph okay?</source>
        <translation>¿Borrar todos los datos de este párrafo?</translation>
    </message>
    <message>
        <source>Please Confirm:</source>
        <translation>Confirme, por favor:</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be read; paragraph &apos;%2&apos; was not deleted.</source>
        <translation>No se puede leer el archivo de trabajo «%1»; el párrafo «%2» no se ha eliminado.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a link to it.</source>
        <translation>No se puede eliminar: el párrafo «%1» contiene un enlace a él.</translation>
    </message>
    <message>
        <source>Cannot delete - paragraph &apos;%1&apos; contains a &apos;divert&apos; to it.</source>
        <translation>No se puede eliminar: el párrafo «%1» contiene un desvío a él.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Delete paragraph &apos;%1&apos; okay?</source>
        <translation>¿Eliminar el párrafo «%1»?</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not deleted: the working file &quot;%2&quot; could not be written.</source>
        <translation>El párrafo «%1» no se ha eliminado: no se pudo escribir el archivo de trabajo «%2».</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>The replacement &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); nothing was replaced.</source>
        <translation>El texto de reemplazo «%1» contiene caracteres que no caben en un archivo de historia (usa el juego de caracteres Windows-1252); no se ha reemplazado nada.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used.</source>
        <translation>El nombre «%1» ya está en uso.</translation>
    </message>
    <message>
        <source>paragraph &apos;%1&apos;: %2</source>
        <translation>párrafo «%1»: %2</translation>
    </message>
    <message>
        <source>%1: the field would no longer read as it should</source>
        <translation>%1: el campo dejaría de leerse como debe</translation>
    </message>
    <message>
        <source>Nothing was replaced: the working file &quot;%1&quot; could not be written.</source>
        <translation>No se ha reemplazado nada: no se pudo escribir el archivo de trabajo «%1».</translation>
    </message>
    <message>
        <source>Not replaced:
%1</source>
        <translation>Sin reemplazar:
%1</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>¿Reemplazar %1 coincidencia de «%2» en %3 párrafo por «%4»?</translation>
    </message>
    <message>
        <source>Replace %1 match of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>¿Reemplazar %1 coincidencia de «%2» en %3 párrafos por «%4»?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraph with &quot;%4&quot;?</source>
        <translation>¿Reemplazar %1 coincidencias de «%2» en %3 párrafo por «%4»?</translation>
    </message>
    <message>
        <source>Replace %1 matches of &quot;%2&quot; in %3 paragraphs with &quot;%4&quot;?</source>
        <translation>¿Reemplazar %1 coincidencias de «%2» en %3 párrafos por «%4»?</translation>
    </message>
    <message>
        <source> Each keeps the letter case of the text it replaces.</source>
        <translation> Cada una conserva las mayúsculas y minúsculas del texto que reemplaza.</translation>
    </message>
    <message>
        <source> Paragraph names are renamed everywhere they stand.</source>
        <translation> Los nombres de párrafo se cambian en todos los sitios donde aparecen.</translation>
    </message>
    <message>
        <source> The list shows every match; Undo takes the whole replacement back.</source>
        <translation> La lista muestra todas las coincidencias; Deshacer revierte todo el reemplazo.</translation>
    </message>
    <message>
        <source>%1 replaced; %2 left</source>
        <translation>%1 reemplazadas; %2 pendientes</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be copied into the working file &quot;%2&quot; (%3).</source>
        <translation>No se pudo copiar la historia «%1» en el archivo de trabajo «%2» (%3).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be opened (%2).</source>
        <translation>No se puede abrir el archivo de historia «%1» (%2).</translation>
    </message>
    <message>
        <source>The story file &quot;%1&quot; cannot be written (%2).</source>
        <translation>No se puede escribir el archivo de historia «%1» (%2).</translation>
    </message>
    <message>
        <source>[Assuming Starting Paragraph to be %1].</source>
        <translation>[Se toma %1 como párrafo inicial].</translation>
    </message>
    <message>
        <source>Don&apos;t forget to set a starting paragraph!</source>
        <translation>¡No olvide elegir un párrafo inicial!</translation>
    </message>
    <message>
        <source>The edition is printed from the story file. Save your changes first?</source>
        <translation>La edición se imprime a partir del archivo de la historia. ¿Guardar antes los cambios?</translation>
    </message>
    <message>
        <source>Print Edition</source>
        <translation>Edición impresa</translation>
    </message>
    <message>
        <source>The story has no file yet: save it before printing.</source>
        <translation>La historia aún no tiene archivo: guárdela antes de imprimir.</translation>
    </message>
    <message>
        <source>Rename Paragraph</source>
        <translation>Renombrar el párrafo</translation>
    </message>
    <message>
        <source>No paragraph is shown to rename: choose one in the Paragraph selector or in a list of paragraphs first.</source>
        <translation>No se muestra ningún párrafo que renombrar: elija antes uno en el selector «Párrafo» o en una lista de párrafos.</translation>
    </message>
    <message>
        <source>A paragraph needs a name: the new name is empty.</source>
        <translation>Un párrafo necesita un nombre: el nombre nuevo está vacío.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds a &quot;~&quot;, which a story file uses to separate an option&apos;s target from its condition; no option could lead to it. Please choose a name without &quot;~&quot;.</source>
        <translation>El nombre «%1» contiene «~», que un archivo de historia usa para separar el destino de una opción de su condición; ninguna opción podría llevar a él. Elija un nombre sin «~».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands for no target in the target boxes; it cannot name a paragraph.</source>
        <translation>«%1» significa «sin destino» en los cuadros de destino; no puede ser el nombre de un párrafo.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set).</source>
        <translation>El nombre «%1» contiene caracteres que no caben en un archivo de historia (usa el juego de caracteres Windows-1252).</translation>
    </message>
    <message>
        <source>The working file cannot be read, so nothing was renamed.</source>
        <translation>No se puede leer el archivo de trabajo, así que no se ha renombrado nada.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by another paragraph of the story.</source>
        <translation>El nombre «%1» ya lo usa otro párrafo de la historia.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used: paragraph &apos;%2&apos; leads to it.</source>
        <translation>El nombre «%1» ya está en uso: el párrafo «%2» lleva a él.</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; is already used by a new paragraph that has not been written yet.</source>
        <translation>El nombre «%1» ya lo usa un párrafo nuevo que aún no se ha escrito.</translation>
    </message>
    <message>
        <source>Paragraph &apos;%1&apos; was not renamed: the working file &quot;%2&quot; could not be written.</source>
        <translation>El párrafo «%1» no se ha renombrado: no se pudo escribir el archivo de trabajo «%2».</translation>
    </message>
    <message>
        <source>The story has no file yet: save it first.</source>
        <translation>La historia aún no tiene archivo: guárdela primero.</translation>
    </message>
    <message>
        <source>Story Settings</source>
        <translation>Ajustes de la historia</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <source>The story&apos;s word list could not be written beside &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir la lista de palabras de la historia junto a «%1»: %2</translation>
    </message>
    <message>
        <source>The game title &apos;%1&apos; holds characters that a story file cannot hold (it uses the Windows-1252 character set); it is stored as &apos;%2&apos;.</source>
        <translation>El título del juego «%1» contiene caracteres que no caben en un archivo de historia (usa el juego de caracteres Windows-1252); se almacena como «%2».</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be redone.</source>
        <translation>El archivo de trabajo «%1» ya no contiene la historia tal como la dejó el editor, así que este paso no se puede rehacer.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; no longer holds the story as the editor left it, so this step cannot be undone.</source>
        <translation>El archivo de trabajo «%1» ya no contiene la historia tal como la dejó el editor, así que este paso no se puede deshacer.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be copied to &quot;%2&quot; (%3); nothing was saved.</source>
        <translation>No se pudo copiar el archivo de trabajo «%1» en «%2» (%3); no se ha guardado nada.</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; could not be put back from &quot;%2&quot; (%3); your work is in &quot;%2&quot;.</source>
        <translation>No se pudo restaurar el archivo de trabajo «%1» a partir de «%2» (%3); su trabajo está en «%2».</translation>
    </message>
    <message>
        <source>The story tests, played after every save</source>
        <translation>Las pruebas de la historia, que se juegan cada vez que se guarda</translation>
    </message>
    <message>
        <source>Save Play as Test</source>
        <translation>Guardar la partida como prueba</translation>
    </message>
    <message>
        <source>&amp;Name of the test:</source>
        <translation>&amp;Nombre de la prueba:</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The name a new test is offered.</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Play the story in the play pane first (View &gt; Play Pane): its inputs become the test.</source>
        <translation>Juegue antes la historia en el panel de juego (Ver &gt; Panel de juego): sus entradas se convierten en la prueba.</translation>
    </message>
    <message>
        <source>This play began at paragraph &apos;%1&apos; (Play from Here), and a test plays from the start: restart the play to keep it as a test.</source>
        <translation>Esta partida empezó en el párrafo «%1» (Jugar desde aquí), y una prueba se juega desde el principio: reinicie la partida para guardarla como prueba.</translation>
    </message>
    <message>
        <source>Save the story first: its tests are kept beside it.</source>
        <translation>Guarde antes la historia: sus pruebas se guardan junto a ella.</translation>
    </message>
    <message>
        <source>A test needs a name.</source>
        <translation>Una prueba necesita un nombre.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; replaced in %2.</source>
        <translation>Prueba «%1» sustituida en %2.</translation>
    </message>
    <message>
        <source>Test &quot;%1&quot; added in %2.</source>
        <translation>Prueba «%1» añadida en %2.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Please close the previous test window first.</source>
        <translation>Cierre primero la ventana de prueba anterior.</translation>
    </message>
    <message>
        <source>No terminal window can be opened for the test: neither x-terminal-emulator nor xterm is installed.</source>
        <translation>No se puede abrir una ventana de terminal para la prueba: no está instalado ni x-terminal-emulator ni xterm.</translation>
    </message>
    <message>
        <source>The story cannot be tested: &quot;%1&quot; cannot be read (%2).</source>
        <translation>No se puede probar la historia: no se puede leer «%1» (%2).</translation>
    </message>
    <message>
        <source>The test copy &quot;%1&quot; cannot be written in %2 (%3).</source>
        <translation>No se puede escribir la copia de prueba «%1» en %2 (%3).</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so there is no saved version to test.</source>
        <translation>La historia aún no se ha guardado, así que no hay ninguna versión guardada que probar.</translation>
    </message>
    <message>
        <source>The interpreter &quot;pagelot&quot; was found neither beside scrivano nor on the PATH.</source>
        <translation>No se ha encontrado el intérprete «pagelot» ni junto a scrivano ni en el PATH.</translation>
    </message>
    <message>
        <source>The terminal window for the test could not be started (%1).</source>
        <translation>No se pudo iniciar la ventana de terminal para la prueba (%1).</translation>
    </message>
    <message>
        <source>Import Twee or Twine Story</source>
        <translation>Importar historia Twee o Twine</translation>
    </message>
    <message>
        <source>Export Twee Story</source>
        <translation>Exportar como historia Twee</translation>
    </message>
    <message>
        <source>Twee and Twine stories (*.twee *.tw *.html *.htm);;All files (*)</source>
        <extracomment>A file chooser&apos;s filter: keep the patterns in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Historias Twee y Twine (*.twee *.tw *.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>... and %1 more; scrivano --import-twee or --export-twee on the command line lists them all.</source>
        <translation>... y %1 más; scrivano --import-twee o --export-twee en la línea de órdenes los muestra todos.</translation>
    </message>
    <message>
        <source>1 paragraph</source>
        <translation>1 párrafo</translation>
    </message>
    <message>
        <source>%1 paragraphs</source>
        <translation>%1 párrafos</translation>
    </message>
    <message>
        <source>The story would be written to &quot;%1&quot;, the story open in the editor. Open another story first, or move the Twee or Twine file to another folder.</source>
        <translation>La historia se escribiría en «%1», que es la historia abierta en el editor. Abra antes otra historia o mueva el archivo Twee o Twine a otra carpeta.</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>La importación ha fallado</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; already exists. Replace it?</source>
        <translation>La historia «%1» ya existe. ¿Sustituirla?</translation>
    </message>
    <message>
        <source>No story was made.</source>
        <translation>No se ha creado ninguna historia.</translation>
    </message>
    <message>
        <source>The story is %1 (%2).</source>
        <translation>La historia es %1 (%2).</translation>
    </message>
    <message>
        <source>Everything was brought in.</source>
        <translation>Se ha importado todo.</translation>
    </message>
    <message>
        <source>What was left out or changed (%1):</source>
        <translation>Lo que se ha omitido o cambiado (%1):</translation>
    </message>
    <message>
        <source>Open it in the editor now?</source>
        <translation>¿Abrirla ahora en el editor?</translation>
    </message>
    <message>
        <source>Story Imported</source>
        <translation>Historia importada</translation>
    </message>
    <message>
        <source>Save the changes to the current story before opening the imported one?</source>
        <translation>¿Guardar los cambios de la historia actual antes de abrir la importada?</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then export it.</source>
        <translation>La historia aún no se ha guardado: guárdela y después expórtela.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>La exportación ha fallado</translation>
    </message>
    <message>
        <source>The Twee file &quot;%1&quot; already exists. Replace it?</source>
        <translation>El archivo Twee «%1» ya existe. ¿Sustituirlo?</translation>
    </message>
    <message>
        <source>No Twee file was written.</source>
        <translation>No se ha escrito ningún archivo Twee.</translation>
    </message>
    <message>
        <source>The Twee story is %1</source>
        <translation>La historia Twee es %1</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1); the changes not yet saved are not in it.</source>
        <translation>Contiene la historia tal como se guardó por última vez (%1); los cambios aún sin guardar no están en ella.</translation>
    </message>
    <message>
        <source>It holds the story as last saved (%1).</source>
        <translation>Contiene la historia tal como se guardó por última vez (%1).</translation>
    </message>
    <message>
        <source>Twine 2.6 or later imports it from its library&apos;s Import, and plays it in Harlowe 3.</source>
        <translation>Twine 2.6 o posterior la importa con «Importar» de su biblioteca y la juega en Harlowe 3.</translation>
    </message>
    <message>
        <source>Twee Story Exported</source>
        <translation>Historia Twee exportada</translation>
    </message>
    <message>
        <source>Publishing Failed</source>
        <translation>La publicación ha fallado</translation>
    </message>
    <message>
        <source>The story has not been saved yet: save it, then publish it.</source>
        <translation>La historia aún no se ha guardado: guárdela y después publíquela.</translation>
    </message>
    <message>
        <source>

The saved story cannot be played, so no web page was made.</source>
        <translation>

La historia guardada no se puede jugar, así que no se ha creado ninguna página web.</translation>
    </message>
    <message>
        <source>The web page is %1

It plays the story as last saved in any browser, from this computer or from a web site.</source>
        <translation>La página web es %1

Juega la historia tal como se guardó por última vez, en cualquier navegador, desde este equipo o desde un sitio web.</translation>
    </message>
    <message>
        <source>Web Page Published</source>
        <translation>Página web publicada</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open a Game File</source>
        <translation>Abrir un archivo de juego</translation>
    </message>
    <message>
        <source>Please select a path and &amp;file name:</source>
        <translation>Elija una ruta y un nombre de &amp;archivo:</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>Panes</name>
    <message>
        <source>Story Map</source>
        <translation>Mapa de la historia</translation>
    </message>
    <message>
        <source>Story Tests</source>
        <translation>Pruebas de la historia</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The play pane&apos;s title: where the story is played.</extracomment>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
</context>
<context>
    <name>PlayPane</name>
    <message>
        <source>Play pane</source>
        <translation>Panel de juego</translation>
    </message>
    <message>
        <source>Start There with Nothing Carried</source>
        <translation>Empezar allí sin llevar nada</translation>
    </message>
    <message>
        <source>Arrive carrying:</source>
        <translation>Llegar con:</translation>
    </message>
    <message>
        <source>Arrive carrying</source>
        <translation>Llegar con</translation>
    </message>
    <message>
        <source>Play transcript</source>
        <translation>Transcripción de la partida</translation>
    </message>
    <message>
        <source>Just shown</source>
        <translation>Lo último mostrado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Escriba:</translation>
    </message>
    <message>
        <source>Type at the prompt</source>
        <translation>Escriba aquí la orden</translation>
    </message>
    <message>
        <source>An option letter, an object&apos;s name, LOOK, INVENTORY, HELP, RESTART or QUIT</source>
        <extracomment>LOOK, INVENTORY, HELP, RESTART and QUIT are the play&apos;s English commands, which always work.</extracomment>
        <translation>La letra de una opción, el nombre de un objeto, LOOK, INVENTORY, HELP, RESTART o QUIT</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>One move back</source>
        <translation>Deshace la última jugada</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Follow the play</source>
        <translation>Seguir la partida</translation>
    </message>
    <message>
        <source>The form shows the paragraph the play stands at</source>
        <translation>El formulario muestra el párrafo en el que está la partida</translation>
    </message>
    <message>
        <source>The working file cannot be read, so the play cannot go on.</source>
        <translation>No se puede leer el archivo de trabajo, así que la partida no puede continuar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed on the way, but play never stops there: the shortest way through it is played.</source>
        <translation>Se pasa por «%1» de camino, pero la partida nunca se detiene allí: se juega el camino más corto que pasa por él.</translation>
    </message>
    <message>
        <source>No player can reach &quot;%1&quot;.</source>
        <translation>Ningún jugador puede llegar a «%1».</translation>
    </message>
    <message>
        <source>No way to &quot;%1&quot; was found among the first %2 states of the story.</source>
        <translation>No se ha encontrado ningún camino a «%1» entre los primeros %2 estados de la historia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no record in the story yet: store it first.</source>
        <translation>«%1» aún no tiene registro en la historia: almacénelo primero.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>The replay stopped at input %1 of %2 (&quot;%3&quot;): %4.</source>
        <translation>La repetición se detuvo en la entrada %1 de %2 («%3»): %4.</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: %2 inputs</source>
        <translation>El camino a «%1»: %2 entradas</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation>Partida ganada.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>A question waits for its answer.</source>
        <translation>Una pregunta espera respuesta.</translation>
    </message>
    <message>
        <source>Carried: %1</source>
        <translation>Se lleva: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Recorrido: %1</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <translation>Opción %1: %2</translation>
    </message>
    <message>
        <source>The play pane keeps no saved games: test the story in pagelot to save and restore.</source>
        <translation>El panel de juego no guarda partidas: pruebe la historia en pagelot para guardar y restaurar.</translation>
    </message>
    <message>
        <source>the game is won before it</source>
        <translation>la partida se gana antes de esa entrada</translation>
    </message>
    <message>
        <source>the game is over before it</source>
        <translation>la partida termina antes de esa entrada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is of no use in &quot;%2&quot; any more</source>
        <translation>«%1» ya no sirve en «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not carried in &quot;%2&quot; any more</source>
        <translation>«%1» ya no se lleva en «%2»</translation>
    </message>
    <message>
        <source>option %1 &quot;%2&quot; is no longer offered in &quot;%3&quot;</source>
        <translation>la opción %1 «%2» ya no se ofrece en «%3»</translation>
    </message>
    <message>
        <source>The way to &quot;%1&quot;: 1 input</source>
        <translation>El camino a «%1»: 1 entrada</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Edition</source>
        <translation>Edición impresa</translation>
    </message>
    <message>
        <source>P&amp;DF, for paper</source>
        <translation>&amp;PDF, para papel</translation>
    </message>
    <message>
        <source>&amp;EPUB, for e-readers</source>
        <translation>&amp;EPUB, para lectores electrónicos</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>What was printed</source>
        <translation>Lo que se ha impreso</translation>
    </message>
    <message>
        <source>Sections are numbered once and keep their numbers in %1.</source>
        <translation>Las secciones se numeran una sola vez y conservan sus números en %1.</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edición:</translation>
    </message>
    <message>
        <source>Page si&amp;ze:</source>
        <translation>Tamaño de pá&amp;gina:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>A&amp;rchivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Edition To</source>
        <translation>Imprimir la edición en</translation>
    </message>
    <message>
        <source>EPUB books (*.epub)</source>
        <translation>Libros EPUB (*.epub)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>No se ha impreso nada: %1</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Renombrar el párrafo</translation>
    </message>
    <message>
        <source>New name for paragraph &apos;%1&apos;:</source>
        <translation>Nuevo nombre para el párrafo «%1»:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(No hay sugerencias)</translation>
    </message>
    <message>
        <source>&amp;Add to Story Dictionary</source>
        <translation>&amp;Añadir al diccionario de la historia</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is known until the story is closed, but the story&apos;s word list could not be written: %2</source>
        <translation>La palabra «%1» se da por buena hasta que se cierre la historia, pero no se pudo escribir la lista de palabras de la historia: %2</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>&amp;Ignore in This Story</source>
        <translation>&amp;Ignorar en esta historia</translation>
    </message>
</context>
<context>
    <name>SpellingSession</name>
    <message>
        <source>Spelling is off: %1.</source>
        <translation>La revisión ortográfica está desactivada: %1.</translation>
    </message>
</context>
<context>
    <name>StoryDialog</name>
    <message>
        <source>Load Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation>no se puede escribir en su carpeta (%1)</translation>
    </message>
    <message>
        <source>Save the Story As</source>
        <translation>Guardar la historia como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists (%2 bytes). Replace it with this story?

Yes replaces it; what it holds now is lost. No lets you choose another name.</source>
        <translation>El archivo «%1» ya existe (%2 bytes). ¿Sustituirlo por esta historia?

«Sí» lo sustituye y se pierde lo que contiene ahora. «No» le permite elegir otro nombre.</translation>
    </message>
    <message>
        <source>Filenames cannot contain asterisks.</source>
        <translation>Los nombres de archivo no pueden contener asteriscos.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <translation>No se puede usar el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>File not in correct format</source>
        <translation>El archivo no tiene el formato correcto</translation>
    </message>
    <message>
        <source>The working file &quot;%1&quot; cannot be written (%2), so the story cannot be opened.</source>
        <translation>No se puede escribir el archivo de trabajo «%1» (%2), así que la historia no se puede abrir.</translation>
    </message>
</context>
<context>
    <name>StorySettingsDialog</name>
    <message>
        <source>Story Settings</source>
        <translation>Ajustes de la historia</translation>
    </message>
    <message>
        <source>(the game title)</source>
        <translation>(el título del juego)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>(as the story&apos;s language)</source>
        <translation>(como el idioma de la historia)</translation>
    </message>
    <message>
        <source>PDF, for paper</source>
        <translation>PDF, para papel</translation>
    </message>
    <message>
        <source>EPUB, for e-readers</source>
        <translation>EPUB, para lectores electrónicos</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged, so the defaults are shown:
%2
OK replaces the file only if you agree.</source>
        <translation>El archivo de ajustes «%1» está dañado, así que se muestran los valores por defecto:
%2
Aceptar sustituye el archivo solo si usted está de acuerdo.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>Story &amp;language:</source>
        <translation>&amp;Idioma de la historia:</translation>
    </message>
    <message>
        <source>&amp;Spelling language:</source>
        <translation>Idioma de la &amp;ortografía:</translation>
    </message>
    <message>
        <source>Printed &amp;book:</source>
        <translation>Libro im&amp;preso:</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>Tamaño de pá&amp;gina:</translation>
    </message>
    <message>
        <source>Kept in %1 beside the story.</source>
        <translation>Se guardan en %1, junto a la historia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>«%1» no es un idioma de ortografía: use una forma como en_US, de_DE o fr.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged. Replace it with these settings? What it holds now is lost.</source>
        <translation>El archivo de ajustes «%1» está dañado. ¿Sustituirlo por estos ajustes? Lo que contiene ahora se perderá.</translation>
    </message>
    <message>
        <source>The settings could not be written: %1</source>
        <translation>No se pudieron escribir los ajustes: %1</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Idioma de la ortografía</translation>
    </message>
    <message>
        <source>As the story&apos;s language</source>
        <translation>Como el idioma de la historia</translation>
    </message>
</context>
<context>
    <name>StoryTests</name>
    <message>
        <source>Story Tests</source>
        <translation>Pruebas de la historia</translation>
    </message>
    <message>
        <source>Failing tests</source>
        <translation>Pruebas que fallan</translation>
    </message>
    <message>
        <source>Make the chosen test expect what the story does now (one step: Undo takes it back)</source>
        <translation>Hace que la prueba elegida espere lo que la historia hace ahora (en un solo paso: Deshacer lo revierte)</translation>
    </message>
    <message>
        <source>The story has not been saved yet, so it has no tests file.</source>
        <translation>La historia aún no se ha guardado, así que no tiene archivo de pruebas.</translation>
    </message>
    <message>
        <source>Tests: none</source>
        <translation>Pruebas: ninguna</translation>
    </message>
    <message>
        <source>No tests yet: &quot;%1&quot; does not exist.</source>
        <translation>Aún no hay pruebas: «%1» no existe.</translation>
    </message>
    <message>
        <source>Double-click to open paragraph &quot;%1&quot;</source>
        <translation>Doble clic para abrir el párrafo «%1»</translation>
    </message>
    <message>
        <source>Tests: the story cannot be played</source>
        <translation>Pruebas: la historia no se puede jugar</translation>
    </message>
    <message>
        <source>Tests: %1 (the tests file has problems)</source>
        <translation>Pruebas: %1 (el archivo de pruebas tiene problemas)</translation>
    </message>
    <message>
        <source>Tests: %1</source>
        <translation>Pruebas: %1</translation>
    </message>
    <message>
        <source>The story cannot be played: %1</source>
        <translation>La historia no se puede jugar: %1</translation>
    </message>
    <message>
        <source>The story has no tests file.</source>
        <translation>La historia no tiene archivo de pruebas.</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el archivo de pruebas «%1»: %2.</translation>
    </message>
    <message>
        <source>There is no result to accept: run the tests first.</source>
        <translation>No hay ningún resultado que aceptar: ejecute antes las pruebas.</translation>
    </message>
    <message>
        <source>The tests are running again; accept once they have ended.</source>
        <translation>Las pruebas se están ejecutando de nuevo; acepte cuando hayan terminado.</translation>
    </message>
    <message>
        <source>The tests file changed since the tests ran: run them again first.</source>
        <translation>El archivo de pruebas ha cambiado desde que se ejecutaron las pruebas: vuelva a ejecutarlas primero.</translation>
    </message>
    <message>
        <source>The tests file has problems; mend them first (it is not rewritten meanwhile).</source>
        <translation>El archivo de pruebas tiene problemas; corríjalos primero (mientras tanto no se reescribe).</translation>
    </message>
    <message>
        <source>The tests file &quot;%1&quot; has problems, so the rename was not carried into it.</source>
        <translation>El archivo de pruebas «%1» tiene problemas, así que el cambio de nombre no se ha trasladado a él.</translation>
    </message>
    <message>
        <source>Accept New Result</source>
        <translation>Aceptar el nuevo resultado</translation>
    </message>
    <message>
        <source>Run Again</source>
        <translation>Ejecutar de nuevo</translation>
    </message>
</context>
</TS>

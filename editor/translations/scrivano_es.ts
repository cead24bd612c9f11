<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Paragraph</source>
        <translation>Renombrar el párrafo</translation>
    </message>
    <message>
        <source>New name for paragraph '%1':</source>
        <translation>Nuevo nombre para el párrafo «%1»:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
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
        <source>The story &quot;%1&quot; is open again as it was, with the changes that were not saved, and paragraph '%2' as it was being written.</source>
        <translation>La historia «%1» vuelve a estar abierta tal como estaba, con los cambios que no se habían guardado y el párrafo «%2» tal como se estaba escribiendo.</translation>
    </message>
    <message>
        <source>The last scrivano in this folder ended without saving. %1 Save writes them to the story; a copy of this work is kept as &quot;%2&quot; in this folder.</source>
        <translation>El último scrivano abierto en esta carpeta terminó sin guardar. %1 «Guardar» los escribe en la historia; se conserva una copia de este trabajo como «%2» en esta carpeta.</translation>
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
        <source>(as the story's language)</source>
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
        <source>The settings file "%1" is damaged, so the defaults are shown:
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
        <source>"%1" is not a spelling language: use a form such as en_US, de_DE or fr.</source>
        <translation>«%1» no es un idioma de ortografía: use una forma como en_US, de_DE o fr.</translation>
    </message>
    <message>
        <source>The settings file "%1" is damaged. Replace it with these settings? What it holds now is lost.</source>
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
</context>
</TS>

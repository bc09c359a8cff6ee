<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Paletrix v%1 Final
Built on %2
Written by the Paletrix developers
Tested by the players who tried every beta
Free to use, copy and share</source>
        <translation>Paletrix v%1 Final
Compilado el %2
Escrito por los desarrolladores de Paletrix
Probado por los jugadores que usaron cada beta
Libre para usar, copiar y compartir</translation>
    </message>
    <message>
        <source>Paletrix edits the colours and fonts of the Counter-Strike 1.6 menus.

WHAT IS NEW

Version 3.0
- The preview now shows the game&apos;s own menu background behind translucent panels, lists and boxes, so every transparency looks as it will in the game.
- New in-game scene: the scoreboard and the command menu show the colours of ClientScheme.res.
- Press any part of the preview to select the colour and font items that paint it.
- Change the Steam icon in the title bar of the game&apos;s panels.
- Replace the song of the game&apos;s main menu, or bring the game&apos;s own song back.
- English and Spanish interface.

Version 2.0
- Fonts: typeface, size, italic, underline, antialias and drop shadow of the menu fonts.
- Transparency slider for the colours the game draws see-through.
- Factory Default brings back the game&apos;s original scheme at any time.
- Run the game straight from the editor.

HOW TO USE IT

1. On the first start the program asks where the game&apos;s hl.exe is. It remembers the place, so you are asked only once.
2. Pick the item you want to change in the colour or font list and change it: the preview shows the result at once.
3. Press the Save button to write your scheme into the game.
4. Press Factory Default whenever you want the game&apos;s own colours back (then Save).
</source>
        <translation>Paletrix edita los colores y las fuentes de los menús del Counter-Strike 1.6.

NOVEDADES

Versión 3.0
- La previsualización muestra ahora el fondo del menú del juego detrás de los paneles, listas y cajas translúcidos, así cada transparencia se ve como se verá en el juego.
- Nueva escena de juego: la tabla de puntuaciones y el menú de comandos muestran los colores de ClientScheme.res.
- Pulse cualquier parte de la previsualización para elegir los colores y fuentes que la pintan.
- Cambie el icono de Steam en la barra de título de los paneles del juego.
- Reemplace la música del menú principal del juego, o recupere la música original.
- Interfaz en inglés y español.

Versión 2.0
- Fuentes: tipo de letra, tamaño, cursiva, subrayado, suavizado y sombra de las fuentes del menú.
- Barra de transparencia para los colores que el juego dibuja transparentes.
- Predeterminado devuelve el scheme original del juego en cualquier momento.
- Ejecute el juego directamente desde el editor.

CÓMO SE USA

1. Al primer inicio el programa pregunta dónde está el hl.exe del juego. Recuerda el lugar, así que solo se pregunta una vez.
2. Elija el item que quiere cambiar en la lista de colores o de fuentes y cámbielo: la previsualización muestra el resultado al instante.
3. Pulse el botón Guardar para escribir su scheme en el juego.
4. Pulse Predeterminado cuando quiera volver a los colores originales del juego (y luego Guardar).
</translation>
    </message>
    <message>
        <source>Author Notes</source>
        <translation>Notas Del Autor</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The format of the build date in the credits, as Qt&apos;s QLocale::toString(QDate, format) takes it: d the day, MMM or MMMM the month&apos;s short or full name, yyyy the year; text in single quotes is written as it is. Month names come in the interface language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>BackgroundProgress</name>
    <message>
        <source>Loading Background...</source>
        <translation>Cargando Fondo...</translation>
    </message>
    <message>
        <source>The File/Path &quot;%1&quot; Doesn&apos;t exists.</source>
        <translation>El Archivo/Carpeta &quot;%1&quot; No Existe.</translation>
    </message>
    <message>
        <source>Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.</source>
        <translation>Error Leyendo Archivo BackgroundLayout.txt En Linea (%1). Archivo Corrupto/Dañado.</translation>
    </message>
</context>
<context>
    <name>BuiltInTheme</name>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz Del Día</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Azul Profundo</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto Contraste</translation>
    </message>
    <message>
        <source>Color-Blind Safe</source>
        <translation>Apto Para Daltónicos</translation>
    </message>
    <message>
        <source>Linux And Steam Deck</source>
        <translation>Linux Y Steam Deck</translation>
    </message>
</context>
<context>
    <name>ColorItem</name>
    <message>
        <source>Border Bright</source>
        <translation>Borde Claro</translation>
    </message>
    <message>
        <source>Border Dark</source>
        <translation>Borde Oscuro</translation>
    </message>
    <message>
        <source>Controls Background</source>
        <translation>Fondo De Controles</translation>
    </message>
    <message>
        <source>Windows Background</source>
        <translation>Fondo De Ventanas</translation>
    </message>
    <message>
        <source>Controls Background Dark</source>
        <translation>Fondo Oscuro De Controles</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Fondo De Selección</translation>
    </message>
    <message>
        <source>Lists Background</source>
        <translation>Fondo De Listas</translation>
    </message>
    <message>
        <source>Base Text</source>
        <translation>Texto Base</translation>
    </message>
    <message>
        <source>Base Text Bright</source>
        <translation>Texto Base Claro</translation>
    </message>
    <message>
        <source>Selection Foreground</source>
        <translation>Texto De Selección</translation>
    </message>
    <message>
        <source>Base Text Dark</source>
        <translation>Texto Base Oscuro</translation>
    </message>
    <message>
        <source>Controls Text</source>
        <translation>Texto De Controles</translation>
    </message>
    <message>
        <source>Controls Text Bright</source>
        <translation>Texto De Controles Claro</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Texto De Titulo</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Ticks Del Slider</translation>
    </message>
    <message>
        <source>Slider Track</source>
        <translation>Track Del Slider</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Menu De Escritorio</translation>
    </message>
    <message>
        <source>Desktop Menu Selected</source>
        <translation>Menu De Escritorio Seleccionado</translation>
    </message>
    <message>
        <source>CommandMenu Background</source>
        <translation>Fondo CommandMenu</translation>
    </message>
    <message>
        <source>Scores Background</source>
        <translation>Fondo Puntajes</translation>
    </message>
    <message>
        <source>Command/Scores Borders</source>
        <translation>Bordes Command/Puntajes</translation>
    </message>
    <message>
        <source>CommandMenu Selection</source>
        <translation>Selección En CommandMenu</translation>
    </message>
    <message>
        <source>Scores Selection</source>
        <translation>Selección En Puntajes</translation>
    </message>
    <message>
        <source>Scores Title Text</source>
        <translation>Título De Puntajes</translation>
    </message>
    <message>
        <source>CommandMenu Text</source>
        <translation>Texto En CommandMenu</translation>
    </message>
    <message>
        <source>CommandMenu Selection Text</source>
        <translation>Texto Seleccionado En CommandMenu</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Color Palette</source>
        <translation>Paleta De Colores</translation>
    </message>
    <message>
        <source>Select Color:</source>
        <translation>Seleccione Un Color:</translation>
    </message>
    <message>
        <source>  Color Information  </source>
        <translation>  Información  </translation>
    </message>
    <message>
        <source>  System Colors  </source>
        <translation>  Colores Del Sistema  </translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Type A Colour As #RRGGBB</source>
        <translation>Escriba Un Color Como #RRGGBB</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Tomar</translation>
    </message>
    <message>
        <source>Take The Colour Of A Point Of The Preview (Escape Cancels)</source>
        <translation>Toma El Color De Un Punto De La Previsualización (Escape Cancela)</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recientes:</translation>
    </message>
</context>
<context>
    <name>ColorStrip</name>
    <message>
        <source>Cant Edit Transparency For This Item.</source>
        <translation>Cant Edit Transparency For This Item.</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Colour Of %1</source>
        <translation>Color De %1</translation>
    </message>
    <message>
        <source>Transparency Of %1</source>
        <translation>Transparencia De %1</translation>
    </message>
    <message>
        <source>Font Of %1</source>
        <translation>Fuente De %1</translation>
    </message>
    <message>
        <source>Size Of %1</source>
        <translation>Tamaño De %1</translation>
    </message>
    <message>
        <source>Italic Of %1</source>
        <translation>Cursiva De %1</translation>
    </message>
    <message>
        <source>Underline Of %1</source>
        <translation>Subrayado De %1</translation>
    </message>
    <message>
        <source>Antialias Of %1</source>
        <translation>Suavizado De %1</translation>
    </message>
    <message>
        <source>Drop Shadow Of %1</source>
        <translation>Sombra De %1</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>Cargar Cs Scheme</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>FontItem</name>
    <message>
        <source>Controls Default</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>List Items</source>
        <translation>Items De Lista</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Ticks Del Slider</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Menu Del Escritorio</translation>
    </message>
</context>
<context>
    <name>FontStrip</name>
    <message>
        <source>No System Fonts Available. Critical Error, Cant Continue !</source>
        <translation>No Tiene Ninguna Fuente Instalada En Su Sistema. Error Critico, No Se Puede Continuar !</translation>
    </message>
    <message>
        <source>Font Not Found.<byte value="xd"/>Setting Default Font.</source>
        <translation>No Se Encuentra La Fuente.<byte value="xd"/>Se Usara La Fuente Predeterminada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>GameDialog</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found: None</source>
        <translation>En Uso:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Instalaciones Encontradas: Ninguna</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found:</source>
        <translation>En Uso:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Instalaciones Encontradas:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The Scheme Files Of This Game As Paletrix Kept Them, Newest First:</source>
        <translation>Los Archivos Del Scheme De Este Juego Tal Como Paletrix Los Guardo, Primero Los Mas Recientes:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Put These Scheme Files Back Into The Game And Load Them</source>
        <translation>Devolver Estos Archivos Del Scheme Al Juego Y Cargarlos</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir Carpeta</translation>
    </message>
    <message>
        <source>Show The Folder Of This Version In The File Manager</source>
        <translation>Mostrar La Carpeta De Esta Version En El Explorador De Archivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Original: The Files As Paletrix First Found Them</source>
        <translation>Original: Los Archivos Tal Como Paletrix Los Encontro Por Primera Vez</translation>
    </message>
    <message>
        <source>Cannot Be Restored:</source>
        <translation>No Se Puede Restaurar:</translation>
    </message>
    <message>
        <source>No Versions Yet: One Is Kept At Each Save.</source>
        <translation>Todavia No Hay Versiones: Se Guarda Una En Cada Guardado.</translation>
    </message>
    <message>
        <source>Unable To Show The Folder:<byte value="xd"/>%1</source>
        <translation>No Se Pudo Mostrar La Carpeta:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ItemUpdate</name>
    <message>
        <source>Unrecognized Error001 Updating Font On List1</source>
        <translation>Error001 Actualizando Lista1</translation>
    </message>
    <message>
        <source>Unrecognized Error001 Updating Font On List3</source>
        <translation>Error001 Actualizando Lista3</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List1</source>
        <translation>Error002 Actualizando Lista1</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List3</source>
        <translation>Error002 Actualizando Lista3</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unable To Save The Language In:<byte value="xd"/>%1<byte value="xd"/>The Next Start Will Use The Language Saved Before.</source>
        <translation>No Se Pudo Guardar El Idioma En:<byte value="xd"/>%1<byte value="xd"/>El Proximo Inicio Usara El Idioma Guardado Antes.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importar Tema</translation>
    </message>
    <message>
        <source>Themes (*.zip *.res)|*.zip;*.res</source>
        <translation>Temas (*.zip *.res)|*.zip;*.res</translation>
    </message>
    <message>
        <source>Cant find file icon_steam.tga should be in &quot;%1&quot;</source>
        <translation>No se encuentra icon_steam.tga deberia estar en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Panel Icon</source>
        <translation>Icono De Panel</translation>
    </message>
    <message>
        <source>Change The Panels Steam Icon</source>
        <translation>Cambia El Icono Del Panel</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Musica De Fondo</translation>
    </message>
    <message>
        <source>Change Your In Game Background Music</source>
        <translation>Cambia La Musica De Fondo Del Menu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change Programs Language</source>
        <translation>Cambiar El Idioma Del Programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca De</translation>
    </message>
    <message>
        <source>See The Developer Notes</source>
        <translation>Notas Sobre Este Programa</translation>
    </message>
    <message>
        <source>Game...</source>
        <translation>Juego...</translation>
    </message>
    <message>
        <source>Choose The Game To Edit</source>
        <translation>Elige El Juego A Editar</translation>
    </message>
    <message>
        <source>Run Cs</source>
        <translation>Ejecutar Cs</translation>
    </message>
    <message>
        <source>Run The Game</source>
        <translation>Entrar Al Juego</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Try A Scheme Shared As A Zip, A Folder Or A .res File</source>
        <translation>Prueba Un Scheme Compartido Como Zip, Carpeta O Archivo .res</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Share This Scheme As A Zip With Pictures Of The Preview</source>
        <translation>Comparte Este Scheme Como Zip Con Imagenes De La Previsualizacion</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Go Back To Cs Factory Defaults</source>
        <translation>Vuelve A Los Valores Predeterminados Del Cs</translation>
    </message>
    <message>
        <source>Save Cs Scheme</source>
        <translation>Guardar Cs Scheme</translation>
    </message>
    <message>
        <source>Save The Current Cs Scheme</source>
        <translation>Guarda El Scheme Actual</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>Cargar Cs Scheme</translation>
    </message>
    <message>
        <source>Load Your Actual Cs Scheme</source>
        <translation>Carga El Scheme Actual</translation>
    </message>
    <message>
        <source>Color Label</source>
        <translation>Etiqueta Color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Set The Default Color For This Item</source>
        <translation>Vuelve Al Color Predeterminado De Este Item</translation>
    </message>
    <message>
        <source>Font Label</source>
        <translation>Etiqueta Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previsualización</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>Antialias</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Drop Shadow</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>See The Scheme Files Kept At Each Save And Restore One</source>
        <translation>Ver Los Archivos Del Scheme Guardados En Cada Guardado Y Restaurar Uno</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Themes...</source>
        <translation>Temas...</translation>
    </message>
    <message>
        <source>Start From A Theme: Those Of Paletrix And Those You Imported Or Exported</source>
        <translation>Empezar Desde Un Tema: Los De Paletrix Y Los Que Importó O Exportó</translation>
    </message>
</context>
<context>
    <name>PanelIconDialog</name>
    <message>
        <source>Change Panels Icon</source>
        <translation>Cambiar El Icono Del Panel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Color Transparente</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>ELEJIR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The File &quot;%1&quot; Could Not Be Loaded As A Picture.</source>
        <translation>El Archivo &quot;%1&quot; No Se Pudo Cargar Como Imagen.</translation>
    </message>
    <message>
        <source>Pick Any Picture You Like</source>
        <translation>Seleccione La Imagen Que Desee</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Image File.</source>
        <translation>Archivo Inválido. Debe Seleccionar Un Archivo De Imagen Válido.</translation>
    </message>
    <message>
        <source>Unable To Save The Panel Icon In:<byte value="xd"/>%1</source>
        <translation>No Se Pudo Guardar El Icono Del Panel En:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico</source>
        <translation>Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico</translation>
    </message>
</context>
<context>
    <name>ReadabilityMark</name>
    <message>
        <source>Hard To Read With %1: %2</source>
        <translation>Difícil De Leer Con %1: %2</translation>
    </message>
    <message>
        <source>A Text And What It Lies On Should Differ At Least 4.5:1 To Be Read Easily</source>
        <translation>Un Texto Y Lo Que Tiene Debajo Deben Diferir Al Menos 4.5:1 Para Leerse Con Facilidad</translation>
    </message>
    <message>
        <source>The Team Colours</source>
        <translation>Los Colores De Los Equipos</translation>
    </message>
    <message>
        <source>The Background Picture</source>
        <translation>La Imagen De Fondo</translation>
    </message>
</context>
<context>
    <name>SchemeCommands</name>
    <message>
        <source>Cs Color Scheme Updated Successfully.</source>
        <translation>Se Actualizo El Cs Scheme Correctamente.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Running The Game?</source>
        <translation>El Scheme Fue Modificado.<byte value="xd"/>Desea Guardar Los Cambios Antes De Ejecutar El Juego?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atencion !!!</translation>
    </message>
    <message>
        <source>Unable To Start The Game:<byte value="xd"/>%1</source>
        <translation>No Se Pudo Iniciar El Juego:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Game Parameters:</source>
        <translation>Game Parameters:</translation>
    </message>
    <message>
        <source>Launch Cs</source>
        <translation>Launch Cs</translation>
    </message>
</context>
<context>
    <name>SchemeFault</name>
    <message>
        <source>Error In Line %1 On File %2</source>
        <translation>Error En Linea %1 En Archivo %2</translation>
    </message>
    <message>
        <source>Unknown Processing Error On File %1</source>
        <translation>Error Inesperado En Archivo %1</translation>
    </message>
    <message>
        <source>(I/O Error) Unable To Read %1 File.</source>
        <translation>(I/O Error) Error De Lectura En Archivo %1.</translation>
    </message>
    <message>
        <source>Its Seems To Be a Problem Your %1 File, Has More Than %2 Lines.<byte value="xd"/>A Normal File Would Have No More Than 850 Lines.</source>
        <translation>Parece Haber Un Problema Con Su Archivo %1, Tiene Mas De %2 Lineas.<byte value="xd"/>Un Archivo Normal No Tiene Mas De 850 Lineas.</translation>
    </message>
    <message>
        <source>%1 File Is Empty.</source>
        <translation>El Archivo %1 Esta Vacio.</translation>
    </message>
    <message>
        <source>Not A Valid %1 File Or File Damaged.</source>
        <translation>El Archivo %1 No Es Valido o Esta Dañado.</translation>
    </message>
    <message>
        <source>Setting Default Color Scheme.</source>
        <translation>Se Usara El Scheme Predeterminado.</translation>
    </message>
</context>
<context>
    <name>SchemeVersions</name>
    <message>
        <source>Unable To Read %1 To Keep A Copy Of It:<byte value="xd"/>%2<byte value="xd"/>The Files Of The Game Were Not Changed.</source>
        <translation>No Se Pudo Leer %1 Para Guardar Una Copia:<byte value="xd"/>%2<byte value="xd"/>Los Archivos Del Juego No Fueron Modificados.</translation>
    </message>
    <message>
        <source>Unable To Keep A Copy Of The Scheme Files In:<byte value="xd"/>%1<byte value="xd"/>The Data Folder May Be Read-Only Or Full.<byte value="xd"/>The Files Of The Game Were Not Changed.</source>
        <translation>No Se Pudo Guardar Una Copia De Los Archivos Del Scheme En:<byte value="xd"/>%1<byte value="xd"/>La Carpeta De Datos Puede Ser De Solo Lectura O Estar Llena.<byte value="xd"/>Los Archivos Del Juego No Fueron Modificados.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Restoring The Version?</source>
        <translation>El Scheme Fue Modificado.<byte value="xd"/>Desea Guardar Los Cambios Antes De Restaurar La Version?</translation>
    </message>
    <message>
        <source>Unable To Restore This Version:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>No Se Pudo Restaurar Esta Version:<byte value="xd"/>%1<byte value="xd"/>No Se Modifico Nada.</translation>
    </message>
    <message>
        <source>The Scheme Files Of The Game Were Changed Outside Paletrix (A Game Update?).<byte value="xd"/>Do You Want To Open The History To Restore A Saved Scheme?</source>
        <translation>Los Archivos Del Scheme Del Juego Fueron Cambiados Fuera De Paletrix (Una Actualizacion Del Juego?).<byte value="xd"/>Desea Abrir El Historial Para Restaurar Un Scheme Guardado?</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>SchemeWriter</name>
    <message>
        <source>Unable To Write %1 File:<byte value="xd"/>%2<byte value="xd"/>The File On Disk Was Not Changed.</source>
        <translation>No Se Pudo Escribir El Archivo %1:<byte value="xd"/>%2<byte value="xd"/>El Archivo En Disco No Fue Modificado.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Was Saved.</source>
        <translation><byte value="xd"/>El Archivo %1 Si Fue Guardado.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Your Desktop Resolution Is Too Low (%1x%2).<byte value="xd"/>You Must Have At Least (1024x768) To Use This Program.</source>
        <translation>La Resolución De Su Escritorio Es Muy Baja (%1x%2).<byte value="xd"/>Deberia Ser Al Menos (1024x768) Para Poder Usar Este Programa Correctamente.</translation>
    </message>
    <message>
        <source>Missing \cstrike\resource\ directory.</source>
        <translation>Falta La Carpeta \cstrike\resource\</translation>
    </message>
    <message>
        <source>Unable To Locate hl.exe</source>
        <translation>No Se Encontro hl.exe</translation>
    </message>
    <message>
        <source>Several Installs Of The Game Were Found.<byte value="xd"/>Choose The One To Edit:</source>
        <translation>Se Encontraron Varias Instalaciones Del Juego.<byte value="xd"/>Elija La Que Desea Editar:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Unable To Save The Game Location In:<byte value="xd"/>%1<byte value="xd"/>It Will Be Asked For Again At Next Start.</source>
        <translation>No Se Pudo Guardar La Ubicacion Del Juego En:<byte value="xd"/>%1<byte value="xd"/>Se Preguntara De Nuevo Al Proximo Inicio.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes?</source>
        <translation>El Scheme Ha Sido Modificado.<byte value="xd"/>Desea Guardar Los Cambios?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atención !!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Locate hl.exe</source>
        <translation>Locate hl.exe</translation>
    </message>
    <message>
        <source>Unable To Move The Song Backup Into:<byte value="xd"/>%1</source>
        <translation>No Se Pudo Mover La Copia De La Cancion A:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>StartupSongDialog</name>
    <message>
        <source>Change Startup Song (mp3)</source>
        <translation>Cambiar Musica De Fondo (mp3)</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(falta el archivo)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Unable To Back Up The Game&apos;s Song To:<byte value="xd"/>%1</source>
        <translation>No Se Pudo Hacer Una Copia De La Musica Del Juego En:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Pick Any Mp3 You Like</source>
        <translation>Elija El Mp3 Que Desee</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Mp3 File.</source>
        <translation>Archivo Inválido. Debe Seleccionar Un Archivo De Sonido Formato Mp3.</translation>
    </message>
    <message>
        <source>Unable To Copy The Song Over:<byte value="xd"/>%1<byte value="xd"/>The Game&apos;s Song Was Not Changed.</source>
        <translation>No Se Pudo Copiar La Musica Sobre:<byte value="xd"/>%1<byte value="xd"/>La Musica Del Juego No Se Cambio.</translation>
    </message>
    <message>
        <source>Cant Find Folder %1</source>
        <translation>No Se Encontro La Carpeta %1</translation>
    </message>
    <message>
        <source>File Missing %1</source>
        <translation>Falta El Archivo %1</translation>
    </message>
    <message>
        <source>Mp3 Files (*.mp3)|*.mp3</source>
        <translation>Mp3 Files (*.mp3)|*.mp3</translation>
    </message>
</context>
<context>
    <name>ThemeExport</name>
    <message>
        <source>Export Theme</source>
        <translation>Exportar Tema</translation>
    </message>
    <message>
        <source>Zip Archive|*.zip</source>
        <translation>Archivo Zip|*.zip</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>Do You Want To Replace It?</source>
        <translation>%1 Ya Existe.<byte value="xd"/>Desea Reemplazarlo?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atención !!!</translation>
    </message>
    <message>
        <source>Unable To Build The Theme Archive.<byte value="xd"/>Nothing Was Written.</source>
        <translation>No Se Pudo Crear El Archivo Del Tema.<byte value="xd"/>No Se Escribio Nada.</translation>
    </message>
    <message>
        <source>Unable To Write %1<byte value="xd"/>The Theme Was Not Exported.</source>
        <translation>No Se Puede Escribir %1<byte value="xd"/>El Tema No Fue Exportado.</translation>
    </message>
    <message>
        <source>Theme Exported Successfully To:<byte value="xd"/>%1</source>
        <translation>El Tema Se Exporto Correctamente En:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ThemeImport</name>
    <message>
        <source>The Theme Holds A Panel Icon (%1).<byte value="xd"/>Do You Want To Use It As Your Panel Icon As Well?</source>
        <translation>El Tema Trae Un Icono De Panel (%1).<byte value="xd"/>Desea Usarlo Tambien Como Icono Del Panel?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atención !!!</translation>
    </message>
    <message>
        <source>%1 Is Not A TGA Picture That Can Be Read.<byte value="xd"/>The Panel Icon Was Not Changed.</source>
        <translation>%1 No Es Una Imagen TGA Legible.<byte value="xd"/>No Se Cambio El Icono Del Panel.</translation>
    </message>
    <message>
        <source>Unable To Import The Theme:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>No Se Pudo Importar El Tema:<byte value="xd"/>%1<byte value="xd"/>No Se Cambio Nada.</translation>
    </message>
    <message>
        <source>Unable To Import %1:<byte value="xd"/>%2<byte value="xd"/>Nothing Was Changed.</source>
        <translation>No Se Pudo Importar %1:<byte value="xd"/>%2<byte value="xd"/>No Se Cambio Nada.</translation>
    </message>
</context>
<context>
    <name>ThemeReader</name>
    <message>
        <source>Unable To Read &quot;%1&quot;.</source>
        <translation>No Se Pudo Leer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The File Is Not A Zip Archive, A Folder Or A Scheme File.</source>
        <translation>El Archivo No Es Un Zip, Una Carpeta Ni Un Archivo De Scheme.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged And Cannot Be Read.</source>
        <translation>El Archivo Zip Esta Dañado Y No Se Puede Leer.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged: &quot;%1&quot; Cannot Be Read.</source>
        <translation>El Archivo Zip Esta Dañado: &quot;%1&quot; No Se Puede Leer.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Many Files To Be A Menu Scheme.</source>
        <translation>El Tema Tiene Demasiados Archivos Para Ser Un Scheme De Menu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Large To Be A Menu Scheme File.</source>
        <translation>&quot;%1&quot; Es Demasiado Grande Para Ser Un Archivo De Scheme.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Much Data To Be A Menu Scheme.</source>
        <translation>El Tema Tiene Demasiados Datos Para Ser Un Scheme De Menu.</translation>
    </message>
    <message>
        <source>The Theme Holds Two Files Of The Same Name At The Same Level:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>El Tema Tiene Dos Archivos Del Mismo Nombre En El Mismo Nivel:<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No TrackerScheme.res Or ClientScheme.res Was Found In The Theme.</source>
        <translation>No Se Encontro TrackerScheme.res Ni ClientScheme.res En El Tema.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Neither TrackerScheme.res Nor ClientScheme.res.</source>
        <translation>&quot;%1&quot; No Es TrackerScheme.res Ni ClientScheme.res.</translation>
    </message>
    <message>
        <source>Zip Archives Cannot Be Read: &quot;%1&quot; Is Missing Or Damaged. Reinstall Paletrix.</source>
        <translation>No Se Pueden Leer Archivos Zip: &quot;%1&quot; Falta O Esta Dañado. Reinstale Paletrix.</translation>
    </message>
</context>
<context>
    <name>ThemesWindow</name>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Choose A Theme To See It In The Preview. Apply Takes It Into The Editor; Nothing Is Written Until You Save.</source>
        <translation>Elija Un Tema Para Verlo En La Vista Previa. Aplicar Lo Lleva Al Editor; No Se Escribe Nada Hasta Que Guarde.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove This Theme Of Yours From The List</source>
        <translation>Quitar Este Tema Suyo De La Lista</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Take This Theme Into The Editor</source>
        <translation>Llevar Este Tema Al Editor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comes With Paletrix</source>
        <translation>Viene Con Paletrix</translation>
    </message>
    <message>
        <source>Your Theme, Kept In:
%1</source>
        <translation>Su Tema, Guardado En:
%1</translation>
    </message>
    <message>
        <source>Readable (%1)</source>
        <translation>Legible (%1)</translation>
    </message>
    <message>
        <source>Hard To Read (%1)</source>
        <translation>Difícil De Leer (%1)</translation>
    </message>
    <message>
        <source>Cannot Be Used</source>
        <translation>No Se Puede Usar</translation>
    </message>
    <message>
        <source>Remove Your Theme &quot;%1&quot; From The List?<byte value="xd"/>Its Copy In %2 Is Deleted.</source>
        <translation>¿Quitar Su Tema &quot;%1&quot; De La Lista?<byte value="xd"/>Se Borra Su Copia En %2.</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atención !!!</translation>
    </message>
    <message>
        <source>Unable To Remove %1</source>
        <translation>No Se Puede Quitar %1</translation>
    </message>
</context>
</TS>

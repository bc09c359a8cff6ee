<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Paletrix v%1 Final
Built on %2
Written by the Paletrix developers
Tested by the players who tried every beta
Free to use, copy and share</source>
        <translation>Paletrix v%1 Final
Compilado em %2
Escrito pelos desenvolvedores do Paletrix
Testado pelos jogadores que usaram cada beta
Livre para usar, copiar e compartilhar</translation>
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
        <translation>O Paletrix edita as cores e as fontes dos menus do Counter-Strike 1.6.

NOVIDADES

Versão 3.0
- A prévia agora mostra o fundo do menu do próprio jogo atrás de painéis, listas e caixas translúcidos, então cada transparência aparece como vai aparecer no jogo.
- Nova cena de jogo: o placar e o menu de comandos mostram as cores do ClientScheme.res.
- Clique em qualquer parte da prévia para selecionar as cores e fontes que a pintam.
- Troque o ícone da Steam na barra de título dos painéis do jogo.
- Substitua a música do menu principal do jogo, ou traga a música original de volta.
- Interface em inglês, espanhol, russo e português.

Versão 2.0
- Fontes: tipo de letra, tamanho, itálico, sublinhado, suavização e sombra das fontes do menu.
- Controle de transparência para as cores que o jogo desenha transparentes.
- O botão Restaurar padrão traz de volta o esquema original do jogo a qualquer momento.
- Abra o jogo direto do editor.

COMO USAR

1. Na primeira vez, o programa pergunta onde está o hl.exe do jogo. Ele guarda o local, então a pergunta é feita só uma vez.
2. Escolha o item que quer mudar na lista de cores ou de fontes e mude: a prévia mostra o resultado na hora.
3. Clique em Salvar esquema para gravar as suas mudanças no jogo.
4. Clique em Restaurar padrão quando quiser as cores originais do jogo de volta (depois salve).
</translation>
    </message>
    <message>
        <source>Author Notes</source>
        <translation>Notas do autor</translation>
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
        <translation>Carregando o fundo...</translation>
    </message>
    <message>
        <source>The File/Path &quot;%1&quot; Doesn&apos;t exists.</source>
        <translation>O arquivo ou caminho &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.</source>
        <translation>Erro ao ler BackgroundLayout.txt na linha (%1). Arquivo danificado ou corrompido.</translation>
    </message>
</context>
<context>
    <name>BuiltInTheme</name>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Azul profundo</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesim</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Color-Blind Safe</source>
        <translation>Seguro para daltônicos</translation>
    </message>
    <message>
        <source>Linux And Steam Deck</source>
        <translation>Linux e Steam Deck</translation>
    </message>
</context>
<context>
    <name>ColorItem</name>
    <message>
        <source>Border Bright</source>
        <translation>Borda clara</translation>
    </message>
    <message>
        <source>Border Dark</source>
        <translation>Borda escura</translation>
    </message>
    <message>
        <source>Controls Background</source>
        <translation>Controles: fundo</translation>
    </message>
    <message>
        <source>Windows Background</source>
        <translation>Fundo das janelas</translation>
    </message>
    <message>
        <source>Controls Background Dark</source>
        <translation>Controles: fundo escuro</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Fundo da seleção</translation>
    </message>
    <message>
        <source>Lists Background</source>
        <translation>Fundo das listas</translation>
    </message>
    <message>
        <source>Base Text</source>
        <translation>Texto base</translation>
    </message>
    <message>
        <source>Base Text Bright</source>
        <translation>Texto base claro</translation>
    </message>
    <message>
        <source>Selection Foreground</source>
        <translation>Texto da seleção</translation>
    </message>
    <message>
        <source>Base Text Dark</source>
        <translation>Texto base escuro</translation>
    </message>
    <message>
        <source>Controls Text</source>
        <translation>Controles: texto</translation>
    </message>
    <message>
        <source>Controls Text Bright</source>
        <translation>Controles: texto claro</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Texto do título</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Marcas do slider</translation>
    </message>
    <message>
        <source>Slider Track</source>
        <translation>Trilho do slider</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Desktop Menu Selected</source>
        <translation>Menu principal: seleção</translation>
    </message>
    <message>
        <source>CommandMenu Background</source>
        <translation>Comandos: fundo</translation>
    </message>
    <message>
        <source>Scores Background</source>
        <translation>Placar: fundo</translation>
    </message>
    <message>
        <source>Command/Scores Borders</source>
        <translation>Comandos/placar: bordas</translation>
    </message>
    <message>
        <source>CommandMenu Selection</source>
        <translation>Comandos: seleção</translation>
    </message>
    <message>
        <source>Scores Selection</source>
        <translation>Placar: seleção</translation>
    </message>
    <message>
        <source>Scores Title Text</source>
        <translation>Placar: título</translation>
    </message>
    <message>
        <source>CommandMenu Text</source>
        <translation>Comandos: texto</translation>
    </message>
    <message>
        <source>CommandMenu Selection Text</source>
        <translation>Comandos: texto da sel.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Color Palette</source>
        <translation>Paleta de cores</translation>
    </message>
    <message>
        <source>Select Color:</source>
        <translation>Escolha uma cor:</translation>
    </message>
    <message>
        <source>  Color Information  </source>
        <translation>  Informação  </translation>
    </message>
    <message>
        <source>  System Colors  </source>
        <translation>  Cores do sistema  </translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>OK</translation>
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
        <translation>Digitar uma cor como #RRGGBB</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Take The Colour Of A Point Of The Preview (Escape Cancels)</source>
        <translation>Pegar a cor de um ponto da prévia (Escape cancela)</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recentes:</translation>
    </message>
</context>
<context>
    <name>ColorStrip</name>
    <message>
        <source>Cant Edit Transparency For This Item.</source>
        <translation>A transparência deste item não pode ser alterada.</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Colour Of %1</source>
        <translation>a cor de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Transparency Of %1</source>
        <translation>a transparência de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Font Of %1</source>
        <translation>a fonte de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Size Of %1</source>
        <translation>o tamanho de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Italic Of %1</source>
        <translation>o itálico de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Underline Of %1</source>
        <translation>o sublinhado de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Antialias Of %1</source>
        <translation>a suavização de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Drop Shadow Of %1</source>
        <translation>a sombra de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>a restauração do padrão</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>o carregamento do esquema</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>a importação</translation>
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
        <translation>Itens de lista</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Marcas do slider</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Menu principal</translation>
    </message>
</context>
<context>
    <name>FontStrip</name>
    <message>
        <source>No System Fonts Available. Critical Error, Cant Continue !</source>
        <translation>Nenhuma fonte instalada no sistema. Erro crítico, não é possível continuar!</translation>
    </message>
    <message>
        <source>Font Not Found.<byte value="xd"/>Setting Default Font.</source>
        <translation>Fonte não encontrada.<byte value="xd"/>Será usada a fonte padrão.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>GameDialog</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found: None</source>
        <translation>Em uso:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Instalações encontradas: nenhuma</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found:</source>
        <translation>Em uso:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Instalações encontradas:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>The Scheme Files Of This Game As Paletrix Kept Them, Newest First:</source>
        <translation>Os arquivos do esquema deste jogo como o Paletrix os guardou, os mais recentes primeiro:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Put These Scheme Files Back Into The Game And Load Them</source>
        <translation>Devolver estes arquivos do esquema ao jogo e carregá-los</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Show The Folder Of This Version In The File Manager</source>
        <translation>Mostrar a pasta desta versão no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Original: The Files As Paletrix First Found Them</source>
        <translation>Original: os arquivos como o Paletrix os encontrou pela primeira vez</translation>
    </message>
    <message>
        <source>Cannot Be Restored:</source>
        <translation>Não pode ser restaurada:</translation>
    </message>
    <message>
        <source>No Versions Yet: One Is Kept At Each Save.</source>
        <translation>Ainda não há versões: uma é guardada a cada salvamento.</translation>
    </message>
    <message>
        <source>Unable To Show The Folder:<byte value="xd"/>%1</source>
        <translation>Não foi possível mostrar a pasta:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ItemUpdate</name>
    <message>
        <source>Unrecognized Error001 Updating Font On List1</source>
        <translation>Erro desconhecido 001 ao atualizar a fonte na List1</translation>
    </message>
    <message>
        <source>Unrecognized Error001 Updating Font On List3</source>
        <translation>Erro desconhecido 001 ao atualizar a fonte na List3</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List1</source>
        <translation>Erro desconhecido 002 ao atualizar a fonte na List1</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List3</source>
        <translation>Erro desconhecido 002 ao atualizar a fonte na List3</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable To Save The Language In:<byte value="xd"/>%1<byte value="xd"/>The Next Start Will Use The Language Saved Before.</source>
        <translation>Não foi possível salvar o idioma em:<byte value="xd"/>%1<byte value="xd"/>Na próxima vez, será usado o idioma salvo antes.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importar tema</translation>
    </message>
    <message>
        <source>Themes (*.zip *.res)|*.zip;*.res</source>
        <translation>Temas (*.zip *.res)|*.zip;*.res</translation>
    </message>
    <message>
        <source>Cant find file icon_steam.tga should be in &quot;%1&quot;</source>
        <translation>Arquivo icon_steam.tga não encontrado. Ele deveria estar em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Panel Icon</source>
        <translation>Ícone do painel</translation>
    </message>
    <message>
        <source>Change The Panels Steam Icon</source>
        <translation>Trocar o ícone da Steam dos painéis</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Música do menu</translation>
    </message>
    <message>
        <source>Change Your In Game Background Music</source>
        <translation>Trocar a música de fundo do menu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change Programs Language</source>
        <translation>Trocar o idioma do programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>See The Developer Notes</source>
        <translation>Ver as notas dos desenvolvedores</translation>
    </message>
    <message>
        <source>Game...</source>
        <translation>Jogo...</translation>
    </message>
    <message>
        <source>Choose The Game To Edit</source>
        <translation>Escolher o jogo a editar</translation>
    </message>
    <message>
        <source>Run Cs</source>
        <translation>Abrir o CS</translation>
    </message>
    <message>
        <source>Run The Game</source>
        <translation>Abrir o jogo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Try A Scheme Shared As A Zip, A Folder Or A .res File</source>
        <translation>Testar um esquema compartilhado como zip, pasta ou arquivo .res</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Share This Scheme As A Zip With Pictures Of The Preview</source>
        <translation>Compartilhar este esquema como zip com imagens da prévia</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Go Back To Cs Factory Defaults</source>
        <translation>Voltar ao esquema original do CS</translation>
    </message>
    <message>
        <source>Save Cs Scheme</source>
        <translation>Salvar esquema</translation>
    </message>
    <message>
        <source>Save The Current Cs Scheme</source>
        <translation>Salvar o esquema atual do CS</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <source>Load Your Actual Cs Scheme</source>
        <translation>Carregar o esquema atual do CS</translation>
    </message>
    <message>
        <source>Color Label</source>
        <translation>Item de cor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Set The Default Color For This Item</source>
        <translation>Voltar à cor padrão deste item</translation>
    </message>
    <message>
        <source>Font Label</source>
        <translation>Item de fonte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
    <message>
        <source>See The Scheme Files Kept At Each Save And Restore One</source>
        <translation>Veja os arquivos do esquema guardados a cada salvamento e restaure um deles</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Themes...</source>
        <translation>Temas...</translation>
    </message>
    <message>
        <source>Start From A Theme: Those Of Paletrix And Those You Imported Or Exported</source>
        <translation>Começar de um tema: os do Paletrix e os que você importou ou exportou</translation>
    </message>
</context>
<context>
    <name>PanelIconDialog</name>
    <message>
        <source>Change Panels Icon</source>
        <translation>Trocar o ícone do painel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Cor transparente</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>PEGAR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>The File &quot;%1&quot; Could Not Be Loaded As A Picture.</source>
        <translation>O arquivo &quot;%1&quot; não pôde ser aberto como imagem.</translation>
    </message>
    <message>
        <source>Pick Any Picture You Like</source>
        <translation>Escolha a imagem que quiser</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Image File.</source>
        <translation>Tipo de arquivo inválido. Escolha um arquivo de imagem.</translation>
    </message>
    <message>
        <source>Unable To Save The Panel Icon In:<byte value="xd"/>%1</source>
        <translation>Não foi possível salvar o ícone do painel em:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico</source>
        <translation>Arquivos de imagem (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico</translation>
    </message>
</context>
<context>
    <name>ReadabilityMark</name>
    <message>
        <source>Hard To Read With %1: %2</source>
        <translation>Difícil de ler com %1: %2</translation>
    </message>
    <message>
        <source>A Text And What It Lies On Should Differ At Least 4.5:1 To Be Read Easily</source>
        <translation>Para você ler um texto com facilidade, o contraste entre ele e o que está por baixo deve ser de pelo menos 4.5:1</translation>
    </message>
    <message>
        <source>The Team Colours</source>
        <translation>As cores dos times</translation>
    </message>
    <message>
        <source>The Background Picture</source>
        <translation>A imagem de fundo</translation>
    </message>
</context>
<context>
    <name>SchemeCommands</name>
    <message>
        <source>Cs Color Scheme Updated Successfully.</source>
        <translation>Esquema de cores do CS atualizado com sucesso.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Running The Game?</source>
        <translation>O esquema foi modificado.<byte value="xd"/>Deseja salvar as alterações antes de abrir o jogo?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Unable To Start The Game:<byte value="xd"/>%1</source>
        <translation>Não foi possível abrir o jogo:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Game Parameters:</source>
        <translation>Parâmetros do jogo:</translation>
    </message>
    <message>
        <source>Launch Cs</source>
        <translation>Abrir o CS</translation>
    </message>
</context>
<context>
    <name>SchemeFault</name>
    <message>
        <source>Error In Line %1 On File %2</source>
        <translation>Erro na linha %1 do arquivo %2</translation>
    </message>
    <message>
        <source>Unknown Processing Error On File %1</source>
        <translation>Erro desconhecido ao processar o arquivo %1</translation>
    </message>
    <message>
        <source>(I/O Error) Unable To Read %1 File.</source>
        <translation>(Erro de E/S) Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>Its Seems To Be a Problem Your %1 File, Has More Than %2 Lines.<byte value="xd"/>A Normal File Would Have No More Than 850 Lines.</source>
        <translation>Parece haver um problema com o arquivo %1: ele tem mais de %2 linhas.<byte value="xd"/>Um arquivo normal não tem mais de 850 linhas.</translation>
    </message>
    <message>
        <source>%1 File Is Empty.</source>
        <translation>O arquivo %1 está vazio.</translation>
    </message>
    <message>
        <source>Not A Valid %1 File Or File Damaged.</source>
        <translation>O arquivo %1 não é válido ou está danificado.</translation>
    </message>
    <message>
        <source>Setting Default Color Scheme.</source>
        <translation>Será usado o esquema padrão.</translation>
    </message>
</context>
<context>
    <name>SchemeVersions</name>
    <message>
        <source>Unable To Read %1 To Keep A Copy Of It:<byte value="xd"/>%2<byte value="xd"/>The Files Of The Game Were Not Changed.</source>
        <translation>Não foi possível ler %1 para guardar uma cópia:<byte value="xd"/>%2<byte value="xd"/>Os arquivos do jogo não foram alterados.</translation>
    </message>
    <message>
        <source>Unable To Keep A Copy Of The Scheme Files In:<byte value="xd"/>%1<byte value="xd"/>The Data Folder May Be Read-Only Or Full.<byte value="xd"/>The Files Of The Game Were Not Changed.</source>
        <translation>Não foi possível guardar uma cópia dos arquivos do esquema em:<byte value="xd"/>%1<byte value="xd"/>A pasta de dados pode estar protegida contra gravação ou cheia.<byte value="xd"/>Os arquivos do jogo não foram alterados.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Restoring The Version?</source>
        <translation>O esquema foi modificado.<byte value="xd"/>Você quer salvar as alterações antes de restaurar a versão?</translation>
    </message>
    <message>
        <source>Unable To Restore This Version:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Não foi possível restaurar esta versão:<byte value="xd"/>%1<byte value="xd"/>Nada foi alterado.</translation>
    </message>
    <message>
        <source>The Scheme Files Of The Game Were Changed Outside Paletrix (A Game Update?).<byte value="xd"/>Do You Want To Open The History To Restore A Saved Scheme?</source>
        <translation>Os arquivos do esquema do jogo foram alterados fora do Paletrix (uma atualização do jogo?).<byte value="xd"/>Você quer abrir o histórico para restaurar um esquema salvo?</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>SchemeWriter</name>
    <message>
        <source>Unable To Write %1 File:<byte value="xd"/>%2<byte value="xd"/>The File On Disk Was Not Changed.</source>
        <translation>Não foi possível gravar o arquivo %1:<byte value="xd"/>%2<byte value="xd"/>O arquivo no disco não foi alterado.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Was Saved.</source>
        <translation><byte value="xd"/>O arquivo %1 foi salvo.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Your Desktop Resolution Is Too Low (%1x%2).<byte value="xd"/>You Must Have At Least (1024x768) To Use This Program.</source>
        <translation>A resolução da tela é muito baixa (%1x%2).<byte value="xd"/>Este programa precisa de pelo menos (1024x768).</translation>
    </message>
    <message>
        <source>Missing \cstrike\resource\ directory.</source>
        <translation>Pasta \cstrike\resource\ não encontrada.</translation>
    </message>
    <message>
        <source>Unable To Locate hl.exe</source>
        <translation>Não foi possível localizar o hl.exe</translation>
    </message>
    <message>
        <source>Several Installs Of The Game Were Found.<byte value="xd"/>Choose The One To Edit:</source>
        <translation>Foram encontradas várias instalações do jogo.<byte value="xd"/>Escolha a que você quer editar:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Unable To Save The Game Location In:<byte value="xd"/>%1<byte value="xd"/>It Will Be Asked For Again At Next Start.</source>
        <translation>Não foi possível salvar o local do jogo em:<byte value="xd"/>%1<byte value="xd"/>Ele será pedido de novo na próxima vez.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes?</source>
        <translation>O esquema foi modificado.<byte value="xd"/>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Locate hl.exe</source>
        <translation>Localizar hl.exe</translation>
    </message>
    <message>
        <source>Unable To Move The Song Backup Into:<byte value="xd"/>%1</source>
        <translation>Não foi possível mover a cópia da música para:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>StartupSongDialog</name>
    <message>
        <source>Change Startup Song (mp3)</source>
        <translation>Trocar a música do menu (MP3)</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(arquivo ausente)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Própria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Unable To Back Up The Game&apos;s Song To:<byte value="xd"/>%1</source>
        <translation>Não foi possível fazer uma cópia da música do jogo em:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Pick Any Mp3 You Like</source>
        <translation>Escolha o MP3 que quiser</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Mp3 File.</source>
        <translation>Tipo de arquivo inválido. Escolha um arquivo MP3.</translation>
    </message>
    <message>
        <source>Unable To Copy The Song Over:<byte value="xd"/>%1<byte value="xd"/>The Game&apos;s Song Was Not Changed.</source>
        <translation>Não foi possível copiar a música por cima de:<byte value="xd"/>%1<byte value="xd"/>A música do jogo não foi alterada.</translation>
    </message>
    <message>
        <source>Cant Find Folder %1</source>
        <translation>Pasta %1 não encontrada</translation>
    </message>
    <message>
        <source>File Missing %1</source>
        <translation>Arquivo %1 não encontrado</translation>
    </message>
    <message>
        <source>Mp3 Files (*.mp3)|*.mp3</source>
        <translation>Arquivos MP3 (*.mp3)|*.mp3</translation>
    </message>
</context>
<context>
    <name>ThemeExport</name>
    <message>
        <source>Export Theme</source>
        <translation>Exportar tema</translation>
    </message>
    <message>
        <source>Zip Archive|*.zip</source>
        <translation>Arquivo zip|*.zip</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>Do You Want To Replace It?</source>
        <translation>%1 já existe.<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Unable To Build The Theme Archive.<byte value="xd"/>Nothing Was Written.</source>
        <translation>Não foi possível criar o arquivo do tema.<byte value="xd"/>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Unable To Write %1<byte value="xd"/>The Theme Was Not Exported.</source>
        <translation>Não foi possível gravar %1<byte value="xd"/>O tema não foi exportado.</translation>
    </message>
    <message>
        <source>Theme Exported Successfully To:<byte value="xd"/>%1</source>
        <translation>Tema exportado com sucesso para:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ThemeImport</name>
    <message>
        <source>The Theme Holds A Panel Icon (%1).<byte value="xd"/>Do You Want To Use It As Your Panel Icon As Well?</source>
        <translation>O tema traz um ícone de painel (%1).<byte value="xd"/>Deseja usá-lo também como ícone do painel?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>%1 Is Not A TGA Picture That Can Be Read.<byte value="xd"/>The Panel Icon Was Not Changed.</source>
        <translation>%1 não é uma imagem TGA legível.<byte value="xd"/>O ícone do painel não foi trocado.</translation>
    </message>
    <message>
        <source>Unable To Import The Theme:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Não foi possível importar o tema:<byte value="xd"/>%1<byte value="xd"/>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Unable To Import %1:<byte value="xd"/>%2<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Não foi possível importar %1:<byte value="xd"/>%2<byte value="xd"/>Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>ThemeReader</name>
    <message>
        <source>Unable To Read &quot;%1&quot;.</source>
        <translation>Não foi possível ler &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The File Is Not A Zip Archive, A Folder Or A Scheme File.</source>
        <translation>O arquivo não é um zip, uma pasta nem um arquivo de esquema.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged And Cannot Be Read.</source>
        <translation>O arquivo zip está danificado e não pode ser lido.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged: &quot;%1&quot; Cannot Be Read.</source>
        <translation>O arquivo zip está danificado: &quot;%1&quot; não pode ser lido.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Many Files To Be A Menu Scheme.</source>
        <translation>O tema tem arquivos demais para ser um esquema de menu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Large To Be A Menu Scheme File.</source>
        <translation>&quot;%1&quot; é grande demais para ser um arquivo de esquema de menu.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Much Data To Be A Menu Scheme.</source>
        <translation>O tema tem dados demais para ser um esquema de menu.</translation>
    </message>
    <message>
        <source>The Theme Holds Two Files Of The Same Name At The Same Level:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>O tema tem dois arquivos com o mesmo nome no mesmo nível:<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No TrackerScheme.res Or ClientScheme.res Was Found In The Theme.</source>
        <translation>Nenhum TrackerScheme.res ou ClientScheme.res foi encontrado no tema.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Neither TrackerScheme.res Nor ClientScheme.res.</source>
        <translation>&quot;%1&quot; não é TrackerScheme.res nem ClientScheme.res.</translation>
    </message>
    <message>
        <source>Zip Archives Cannot Be Read: &quot;%1&quot; Is Missing Or Damaged. Reinstall Paletrix.</source>
        <translation>Não é possível ler arquivos zip: &quot;%1&quot; não foi encontrado ou está danificado. Reinstale o Paletrix.</translation>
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
        <translation>Escolha um tema para vê-lo na prévia. Aplicar o leva para o editor; nada é gravado até você salvar.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove This Theme Of Yours From The List</source>
        <translation>Remover este tema seu da lista</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Take This Theme Into The Editor</source>
        <translation>Levar este tema para o editor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comes With Paletrix</source>
        <translation>Vem com o Paletrix</translation>
    </message>
    <message>
        <source>Your Theme, Kept In:
%1</source>
        <translation>Seu tema, guardado em:
%1</translation>
    </message>
    <message>
        <source>Readable (%1)</source>
        <translation>Legível (%1)</translation>
    </message>
    <message>
        <source>Hard To Read (%1)</source>
        <translation>Difícil de ler (%1)</translation>
    </message>
    <message>
        <source>Cannot Be Used</source>
        <translation>Não pode ser usado</translation>
    </message>
    <message>
        <source>Remove Your Theme &quot;%1&quot; From The List?<byte value="xd"/>Its Copy In %2 Is Deleted.</source>
        <translation>Remover o seu tema &quot;%1&quot; da lista?<byte value="xd"/>A cópia dele em %2 é apagada.</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Unable To Remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
</context>
</TS>

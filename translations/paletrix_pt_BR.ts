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
- Padrão traz de volta o esquema original do jogo a qualquer momento.
- Abra o jogo direto do editor.

COMO USAR

1. Na primeira vez, o programa pergunta onde está o hl.exe do jogo. Ele guarda o local, então a pergunta é feita só uma vez.
2. Escolha o item que quer mudar na lista de cores ou de fontes e mude: a prévia mostra o resultado na hora.
3. Clique no botão Salvar para gravar o seu esquema no jogo.
4. Clique em Padrão quando quiser as cores originais do jogo de volta (depois Salve).
</translation>
    </message>
    <message>
        <source>Author Notes</source>
        <translation>Notas Do Autor</translation>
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
        <translation>Carregando Fundo...</translation>
    </message>
    <message>
        <source>The File/Path &quot;%1&quot; Doesn&apos;t exists.</source>
        <translation>O Arquivo/Caminho &quot;%1&quot; Não Existe.</translation>
    </message>
    <message>
        <source>Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.</source>
        <translation>Erro Ao Ler BackgroundLayout.txt Na Linha (%1). Arquivo Danificado/Corrompido.</translation>
    </message>
</context>
<context>
    <name>ColorItem</name>
    <message>
        <source>Border Bright</source>
        <translation>Borda Clara</translation>
    </message>
    <message>
        <source>Border Dark</source>
        <translation>Borda Escura</translation>
    </message>
    <message>
        <source>Controls Background</source>
        <translation>Fundo Dos Controles</translation>
    </message>
    <message>
        <source>Windows Background</source>
        <translation>Fundo Das Janelas</translation>
    </message>
    <message>
        <source>Controls Background Dark</source>
        <translation>Fundo Escuro Dos Controles</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Fundo Da Seleção</translation>
    </message>
    <message>
        <source>Lists Background</source>
        <translation>Fundo Das Listas</translation>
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
        <translation>Texto Da Seleção</translation>
    </message>
    <message>
        <source>Base Text Dark</source>
        <translation>Texto Base Escuro</translation>
    </message>
    <message>
        <source>Controls Text</source>
        <translation>Texto Dos Controles</translation>
    </message>
    <message>
        <source>Controls Text Bright</source>
        <translation>Texto Dos Controles Claro</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Texto Do Título</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Marcas Do Slider</translation>
    </message>
    <message>
        <source>Slider Track</source>
        <translation>Trilho Do Slider</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Menu Principal</translation>
    </message>
    <message>
        <source>Desktop Menu Selected</source>
        <translation>Menu Principal Selecionado</translation>
    </message>
    <message>
        <source>CommandMenu Background</source>
        <translation>Fundo Do Menu De Comandos</translation>
    </message>
    <message>
        <source>Scores Background</source>
        <translation>Fundo Do Placar</translation>
    </message>
    <message>
        <source>Command/Scores Borders</source>
        <translation>Bordas Do Menu/Placar</translation>
    </message>
    <message>
        <source>CommandMenu Selection</source>
        <translation>Seleção No Menu De Comandos</translation>
    </message>
    <message>
        <source>Scores Selection</source>
        <translation>Seleção No Placar</translation>
    </message>
    <message>
        <source>Scores Title Text</source>
        <translation>Título Do Placar</translation>
    </message>
    <message>
        <source>CommandMenu Text</source>
        <translation>Texto Do Menu De Comandos</translation>
    </message>
    <message>
        <source>CommandMenu Selection Text</source>
        <translation>Texto Selecionado No Menu De Comandos</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Color Palette</source>
        <translation>Paleta De Cores</translation>
    </message>
    <message>
        <source>Select Color:</source>
        <translation>Escolha Uma Cor:</translation>
    </message>
    <message>
        <source>  Color Information  </source>
        <translation>  Informação  </translation>
    </message>
    <message>
        <source>  System Colors  </source>
        <translation>  Cores Do Sistema  </translation>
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
        <translation>Digite Uma Cor Como #RRGGBB</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Take The Colour Of A Point Of The Preview (Escape Cancels)</source>
        <translation>Pega A Cor De Um Ponto Da Prévia (Escape Cancela)</translation>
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
        <translation>Não Dá Para Mudar A Transparência Deste Item.</translation>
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
        <translation>Itens De Lista</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Marcas Do Slider</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Menu Principal</translation>
    </message>
</context>
<context>
    <name>FontStrip</name>
    <message>
        <source>No System Fonts Available. Critical Error, Cant Continue !</source>
        <translation>Nenhuma Fonte Instalada No Sistema. Erro Crítico, Não Dá Para Continuar!</translation>
    </message>
    <message>
        <source>Font Not Found.<byte value="xd"/>Setting Default Font.</source>
        <translation>Fonte Não Encontrada.<byte value="xd"/>Será Usada A Fonte Padrão.</translation>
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
        <translation>Em Uso:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Instalações Encontradas: Nenhuma</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found:</source>
        <translation>Em Uso:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Instalações Encontradas:</translation>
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
    <name>ItemUpdate</name>
    <message>
        <source>Unrecognized Error001 Updating Font On List1</source>
        <translation>Erro001 Desconhecido Ao Atualizar A Fonte Na List1</translation>
    </message>
    <message>
        <source>Unrecognized Error001 Updating Font On List3</source>
        <translation>Erro001 Desconhecido Ao Atualizar A Fonte Na List3</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List1</source>
        <translation>Erro002 Desconhecido Ao Atualizar A Fonte Na List1</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List3</source>
        <translation>Erro002 Desconhecido Ao Atualizar A Fonte Na List3</translation>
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
        <translation>Não Foi Possível Salvar O Idioma Em:<byte value="xd"/>%1<byte value="xd"/>Na Próxima Vez Será Usado O Idioma Salvo Antes.</translation>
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
        <translation>Importar Tema</translation>
    </message>
    <message>
        <source>Themes (*.zip *.res)|*.zip;*.res</source>
        <translation>Temas (*.zip *.res)|*.zip;*.res</translation>
    </message>
    <message>
        <source>Cant find file icon_steam.tga should be in &quot;%1&quot;</source>
        <translation>Não achei o arquivo icon_steam.tga, ele deveria estar em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Panel Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Change The Panels Steam Icon</source>
        <translation>Troca O Ícone Da Steam Dos Painéis</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Change Your In Game Background Music</source>
        <translation>Troca A Música De Fundo Do Menu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change Programs Language</source>
        <translation>Troca O Idioma Do Programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>See The Developer Notes</source>
        <translation>Notas Dos Desenvolvedores</translation>
    </message>
    <message>
        <source>Game...</source>
        <translation>Jogo...</translation>
    </message>
    <message>
        <source>Choose The Game To Edit</source>
        <translation>Escolhe O Jogo A Editar</translation>
    </message>
    <message>
        <source>Run Cs</source>
        <translation>Abrir O Cs</translation>
    </message>
    <message>
        <source>Run The Game</source>
        <translation>Abre O Jogo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Try A Scheme Shared As A Zip, A Folder Or A .res File</source>
        <translation>Testa Um Esquema Compartilhado Como Zip, Pasta Ou Arquivo .res</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Share This Scheme As A Zip With Pictures Of The Preview</source>
        <translation>Compartilha Este Esquema Como Zip Com Imagens Da Prévia</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Go Back To Cs Factory Defaults</source>
        <translation>Volta Ao Esquema Original Do Cs</translation>
    </message>
    <message>
        <source>Save Cs Scheme</source>
        <translation>Salvar Esquema</translation>
    </message>
    <message>
        <source>Save The Current Cs Scheme</source>
        <translation>Salva O Esquema Atual Do Cs</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>Carregar Esquema</translation>
    </message>
    <message>
        <source>Load Your Actual Cs Scheme</source>
        <translation>Carrega O Esquema Atual Do Cs</translation>
    </message>
    <message>
        <source>Color Label</source>
        <translation>Item De Cor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Set The Default Color For This Item</source>
        <translation>Volta À Cor Padrão Deste Item</translation>
    </message>
    <message>
        <source>Font Label</source>
        <translation>Item De Fonte</translation>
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
        <translation>Alfa</translation>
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
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
</context>
<context>
    <name>PanelIconDialog</name>
    <message>
        <source>Change Panels Icon</source>
        <translation>Trocar O Ícone Do Painel</translation>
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
        <translation>Cor Transparente</translation>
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
        <translation>O Arquivo &quot;%1&quot; Não Pôde Ser Aberto Como Imagem.</translation>
    </message>
    <message>
        <source>Pick Any Picture You Like</source>
        <translation>Escolha A Imagem Que Quiser</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Image File.</source>
        <translation>Tipo De Arquivo Inválido. Você Precisa Escolher Um Arquivo De Imagem.</translation>
    </message>
    <message>
        <source>Unable To Save The Panel Icon In:<byte value="xd"/>%1</source>
        <translation>Não Foi Possível Salvar O Ícone Do Painel Em:<byte value="xd"/>%1</translation>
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
    <name>SchemeCommands</name>
    <message>
        <source>Cs Color Scheme Updated Successfully.</source>
        <translation>Esquema De Cores Do Cs Atualizado Com Sucesso.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Running The Game?</source>
        <translation>O Esquema Foi Modificado.<byte value="xd"/>Deseja Salvar As Alterações Antes De Abrir O Jogo?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção !!!</translation>
    </message>
    <message>
        <source>Unable To Start The Game:<byte value="xd"/>%1</source>
        <translation>Não Foi Possível Abrir O Jogo:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Game Parameters:</source>
        <translation>Parâmetros Do Jogo:</translation>
    </message>
    <message>
        <source>Launch Cs</source>
        <translation>Abrir O Cs</translation>
    </message>
</context>
<context>
    <name>SchemeParser</name>
    <message>
        <source>Error In Line %1 On File %2<byte value="xd"/>Setting Default Color Scheme.</source>
        <translation>Erro Na Linha %1 Do Arquivo %2<byte value="xd"/>Será Usado O Esquema Padrão.</translation>
    </message>
    <message>
        <source>Unknown Processing Error On File %1<byte value="xd"/>Setting Default Color Scheme.</source>
        <translation>Erro Desconhecido Ao Processar O Arquivo %1<byte value="xd"/>Será Usado O Esquema Padrão.</translation>
    </message>
</context>
<context>
    <name>SchemeReader</name>
    <message>
        <source>(I/O Error) Unable To Read %1 File.<byte value="xd"/>Setting Default Color Scheme.</source>
        <translation>(Erro De E/S) Não Foi Possível Ler O Arquivo %1.<byte value="xd"/>Será Usado O Esquema Padrão.</translation>
    </message>
    <message>
        <source>Its Seems To Be a Problem Your %1 File, Has More Than %2 Lines.<byte value="xd"/>A Normal File Would Have No More Than 850 Lines.<byte value="xd"/>Setting Default Color Scheme.</source>
        <translation>Parece Haver Um Problema Com O Seu Arquivo %1, Ele Tem Mais De %2 Linhas.<byte value="xd"/>Um Arquivo Normal Não Tem Mais De 850 Linhas.<byte value="xd"/>Será Usado O Esquema Padrão.</translation>
    </message>
    <message>
        <source>%1 File Is Empty.<byte value="xd"/>Setting Default Color Scheme.</source>
        <translation>O Arquivo %1 Está Vazio.<byte value="xd"/>Será Usado O Esquema Padrão.</translation>
    </message>
    <message>
        <source>Not A Valid %1 File Or File Damaged.<byte value="xd"/>Setting Default Color Scheme.</source>
        <translation>O Arquivo %1 Não É Válido Ou Está Danificado.<byte value="xd"/>Será Usado O Esquema Padrão.</translation>
    </message>
</context>
<context>
    <name>SchemeWriter</name>
    <message>
        <source>Unable To Write %1 File:<byte value="xd"/>%2<byte value="xd"/>The File On Disk Was Not Changed.</source>
        <translation>Não Foi Possível Gravar O Arquivo %1:<byte value="xd"/>%2<byte value="xd"/>O Arquivo No Disco Não Foi Alterado.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Was Saved.</source>
        <translation><byte value="xd"/>O Arquivo %1 Foi Salvo.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Your Desktop Resolution Is Too Low (%1x%2).<byte value="xd"/>You Must Have At Least (1024x768) To Use This Program.</source>
        <translation>A Resolução Da Sua Tela É Muito Baixa (%1x%2).<byte value="xd"/>É Preciso Ter Pelo Menos (1024x768) Para Usar Este Programa.</translation>
    </message>
    <message>
        <source>Missing \cstrike\resource\ directory.</source>
        <translation>Falta A Pasta \cstrike\resource\</translation>
    </message>
    <message>
        <source>Unable To Locate hl.exe</source>
        <translation>Não Foi Possível Achar O hl.exe</translation>
    </message>
    <message>
        <source>Several Installs Of The Game Were Found.<byte value="xd"/>Choose The One To Edit:</source>
        <translation>Foram Encontradas Várias Instalações Do Jogo.<byte value="xd"/>Escolha A Que Quer Editar:</translation>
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
        <translation>Não Foi Possível Salvar O Local Do Jogo Em:<byte value="xd"/>%1<byte value="xd"/>Ele Será Pedido De Novo Na Próxima Vez.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes?</source>
        <translation>O Esquema Foi Modificado.<byte value="xd"/>Deseja Salvar As Alterações?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção !!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Locate hl.exe</source>
        <translation>Localizar hl.exe</translation>
    </message>
</context>
<context>
    <name>StartupSongDialog</name>
    <message>
        <source>Change Startup Song (mp3)</source>
        <translation>Trocar Música Do Menu (mp3)</translation>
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
        <translation>Não Foi Possível Fazer Cópia Da Música Do Jogo Em:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Pick Any Mp3 You Like</source>
        <translation>Escolha O Mp3 Que Quiser</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Mp3 File.</source>
        <translation>Tipo De Arquivo Inválido. Você Precisa Escolher Um Arquivo Mp3.</translation>
    </message>
    <message>
        <source>Unable To Copy The Song Over:<byte value="xd"/>%1<byte value="xd"/>The Game&apos;s Song Was Not Changed.</source>
        <translation>Não Foi Possível Copiar A Música Sobre:<byte value="xd"/>%1<byte value="xd"/>A Música Do Jogo Não Foi Trocada.</translation>
    </message>
    <message>
        <source>Cant Find Folder %1</source>
        <translation>Pasta Não Encontrada %1</translation>
    </message>
    <message>
        <source>File Missing %1</source>
        <translation>Arquivo Ausente %1</translation>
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
        <translation>Exportar Tema</translation>
    </message>
    <message>
        <source>Zip Archive|*.zip</source>
        <translation>Arquivo Zip|*.zip</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>Do You Want To Replace It?</source>
        <translation>%1 Já Existe.<byte value="xd"/>Deseja Substituir?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção !!!</translation>
    </message>
    <message>
        <source>Unable To Build The Theme Archive.<byte value="xd"/>Nothing Was Written.</source>
        <translation>Não Foi Possível Criar O Arquivo Do Tema.<byte value="xd"/>Nada Foi Gravado.</translation>
    </message>
    <message>
        <source>Unable To Write %1<byte value="xd"/>The Theme Was Not Exported.</source>
        <translation>Não Foi Possível Gravar %1<byte value="xd"/>O Tema Não Foi Exportado.</translation>
    </message>
    <message>
        <source>Theme Exported Successfully To:<byte value="xd"/>%1</source>
        <translation>Tema Exportado Com Sucesso Para:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ThemeImport</name>
    <message>
        <source>The Theme Holds A Panel Icon (%1).<byte value="xd"/>Do You Want To Use It As Your Panel Icon As Well?</source>
        <translation>O Tema Traz Um Ícone De Painel (%1).<byte value="xd"/>Deseja Usá-Lo Também Como Ícone Do Painel?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Atenção !!!</translation>
    </message>
    <message>
        <source>%1 Is Not A TGA Picture That Can Be Read.<byte value="xd"/>The Panel Icon Was Not Changed.</source>
        <translation>%1 Não É Uma Imagem TGA Legível.<byte value="xd"/>O Ícone Do Painel Não Foi Trocado.</translation>
    </message>
    <message>
        <source>Unable To Import The Theme:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Não Foi Possível Importar O Tema:<byte value="xd"/>%1<byte value="xd"/>Nada Foi Alterado.</translation>
    </message>
    <message>
        <source>The File Is Empty.</source>
        <translation>O Arquivo Está Vazio.</translation>
    </message>
    <message>
        <source>The File Has More Than %1 Lines.</source>
        <translation>O Arquivo Tem Mais De %1 Linhas.</translation>
    </message>
    <message>
        <source>Not A Valid Scheme File Or File Damaged.</source>
        <translation>Não É Um Arquivo De Esquema Válido Ou Está Danificado.</translation>
    </message>
    <message>
        <source>Unable To Import %1:<byte value="xd"/>%2<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Não Foi Possível Importar %1:<byte value="xd"/>%2<byte value="xd"/>Nada Foi Alterado.</translation>
    </message>
    <message>
        <source>Error In Line %1.</source>
        <translation>Erro Na Linha %1.</translation>
    </message>
    <message>
        <source>Unknown Processing Error.</source>
        <translation>Erro Desconhecido Ao Processar.</translation>
    </message>
</context>
<context>
    <name>ThemeReader</name>
    <message>
        <source>Unable To Read &quot;%1&quot;.</source>
        <translation>Não Foi Possível Ler &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The File Is Not A Zip Archive, A Folder Or A Scheme File.</source>
        <translation>O Arquivo Não É Um Zip, Uma Pasta Nem Um Arquivo De Esquema.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged And Cannot Be Read.</source>
        <translation>O Arquivo Zip Está Danificado E Não Pode Ser Lido.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged: &quot;%1&quot; Cannot Be Read.</source>
        <translation>O Arquivo Zip Está Danificado: &quot;%1&quot; Não Pode Ser Lido.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Many Files To Be A Menu Scheme.</source>
        <translation>O Tema Tem Arquivos Demais Para Ser Um Esquema De Menu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Large To Be A Menu Scheme File.</source>
        <translation>&quot;%1&quot; É Grande Demais Para Ser Um Arquivo De Esquema De Menu.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Much Data To Be A Menu Scheme.</source>
        <translation>O Tema Tem Dados Demais Para Ser Um Esquema De Menu.</translation>
    </message>
    <message>
        <source>The Theme Holds Two Files Of The Same Name At The Same Level:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>O Tema Tem Dois Arquivos Com O Mesmo Nome No Mesmo Nível:<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No TrackerScheme.res Or ClientScheme.res Was Found In The Theme.</source>
        <translation>Nenhum TrackerScheme.res Ou ClientScheme.res Foi Encontrado No Tema.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Neither TrackerScheme.res Nor ClientScheme.res.</source>
        <translation>&quot;%1&quot; Não É TrackerScheme.res Nem ClientScheme.res.</translation>
    </message>
    <message>
        <source>Zip Archives Cannot Be Read: &quot;%1&quot; Is Missing Or Damaged. Reinstall Paletrix.</source>
        <translation>Não É Possível Ler Arquivos Zip: &quot;%1&quot; Está Faltando Ou Danificado. Reinstale O Paletrix.</translation>
    </message>
</context>
</TS>

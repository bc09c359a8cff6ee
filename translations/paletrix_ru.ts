<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Paletrix v%1 Final
Built on %2
Written by the Paletrix developers
Tested by the players who tried every beta
Free to use, copy and share</source>
        <translation>Paletrix v%1 Final
Собрано %2
Написано разработчиками Paletrix
Протестировано игроками, опробовавшими каждую бету
Свободно используйте, копируйте и делитесь</translation>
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
        <translation>Paletrix меняет цвета и шрифты меню Counter-Strike 1.6.

ЧТО НОВОГО

Версия 3.0
- Предпросмотр теперь показывает фон главного меню игры за полупрозрачными панелями, списками и полями, так что любая прозрачность выглядит так же, как в игре.
- Новая игровая сцена: таблица счёта и командное меню показывают цвета из ClientScheme.res.
- Нажмите на любую часть предпросмотра, чтобы выбрать цвета и шрифты, которыми она нарисована.
- Меняйте значок Steam в заголовке игровых панелей.
- Заменяйте музыку главного меню игры или возвращайте родную.
- Интерфейс на английском, испанском, русском и португальском.

Версия 2.0
- Шрифты: гарнитура, размер, курсив, подчёркивание, сглаживание и тень шрифтов меню.
- Ползунок прозрачности для цветов, которые игра рисует полупрозрачными.
- «По умолчанию» в любой момент возвращает исходную схему игры.
- Запуск игры прямо из редактора.

КАК ПОЛЬЗОВАТЬСЯ

1. При первом запуске программа спрашивает, где лежит hl.exe игры. Она запоминает путь, так что спросит только один раз.
2. Выберите в списке цветов или шрифтов то, что хотите изменить, и измените: предпросмотр сразу покажет результат.
3. Нажмите кнопку «Сохранить», чтобы записать схему в игру.
4. Нажмите «По умолчанию», когда захотите вернуть родные цвета игры (затем сохраните).
</translation>
    </message>
    <message>
        <source>Author Notes</source>
        <translation>Заметки автора</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The format of the build date in the credits, as Qt&apos;s QLocale::toString(QDate, format) takes it: d the day, MMM or MMMM the month&apos;s short or full name, yyyy the year; text in single quotes is written as it is. Month names come in the interface language.</extracomment>
        <translation>d MMMM yyyy &apos;г&apos;.</translation>
    </message>
</context>
<context>
    <name>BackgroundProgress</name>
    <message>
        <source>Loading Background...</source>
        <translation>Загрузка фона...</translation>
    </message>
    <message>
        <source>The File/Path &quot;%1&quot; Doesn&apos;t exists.</source>
        <translation>Файл/путь «%1» не существует.</translation>
    </message>
    <message>
        <source>Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.</source>
        <translation>Ошибка чтения BackgroundLayout.txt в строке (%1). Файл повреждён.</translation>
    </message>
</context>
<context>
    <name>BuiltInTheme</name>
    <message>
        <source>Classic</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Графит</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Глубокий синий</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарь</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Джунгли</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Багрянец</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Color-Blind Safe</source>
        <translation>Для дальтоников</translation>
    </message>
    <message>
        <source>Linux And Steam Deck</source>
        <translation>Linux и Steam Deck</translation>
    </message>
</context>
<context>
    <name>ColorItem</name>
    <message>
        <source>Border Bright</source>
        <translation>Рамка светлая</translation>
    </message>
    <message>
        <source>Border Dark</source>
        <translation>Рамка тёмная</translation>
    </message>
    <message>
        <source>Controls Background</source>
        <translation>Фон элементов</translation>
    </message>
    <message>
        <source>Windows Background</source>
        <translation>Фон окон</translation>
    </message>
    <message>
        <source>Controls Background Dark</source>
        <translation>Фон элем. тёмный</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Фон выделения</translation>
    </message>
    <message>
        <source>Lists Background</source>
        <translation>Фон списков</translation>
    </message>
    <message>
        <source>Base Text</source>
        <translation>Основной текст</translation>
    </message>
    <message>
        <source>Base Text Bright</source>
        <translation>Основной текст светлый</translation>
    </message>
    <message>
        <source>Selection Foreground</source>
        <translation>Текст выделения</translation>
    </message>
    <message>
        <source>Base Text Dark</source>
        <translation>Основной текст тёмный</translation>
    </message>
    <message>
        <source>Controls Text</source>
        <translation>Текст элементов</translation>
    </message>
    <message>
        <source>Controls Text Bright</source>
        <translation>Текст элем. светлый</translation>
    </message>
    <message>
        <source>Title Text</source>
        <translation>Текст заголовка</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Деления ползунка</translation>
    </message>
    <message>
        <source>Slider Track</source>
        <translation>Дорожка ползунка</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Desktop Menu Selected</source>
        <translation>Гл. меню: выделение</translation>
    </message>
    <message>
        <source>CommandMenu Background</source>
        <translation>Ком. меню: фон</translation>
    </message>
    <message>
        <source>Scores Background</source>
        <translation>Табло: фон</translation>
    </message>
    <message>
        <source>Command/Scores Borders</source>
        <translation>Ком. меню/табло: рамки</translation>
    </message>
    <message>
        <source>CommandMenu Selection</source>
        <translation>Ком. меню: выделение</translation>
    </message>
    <message>
        <source>Scores Selection</source>
        <translation>Табло: выделение</translation>
    </message>
    <message>
        <source>Scores Title Text</source>
        <translation>Табло: заголовок</translation>
    </message>
    <message>
        <source>CommandMenu Text</source>
        <translation>Ком. меню: текст</translation>
    </message>
    <message>
        <source>CommandMenu Selection Text</source>
        <translation>Ком. меню: текст выдел.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Color Palette</source>
        <translation>Палитра цветов</translation>
    </message>
    <message>
        <source>Select Color:</source>
        <translation>Выберите цвет:</translation>
    </message>
    <message>
        <source>  Color Information  </source>
        <translation>  Сведения о цвете  </translation>
    </message>
    <message>
        <source>  System Colors  </source>
        <translation>  Системные цвета  </translation>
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
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Type A Colour As #RRGGBB</source>
        <translation>Введите цвет в виде #RRGGBB</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Взять</translation>
    </message>
    <message>
        <source>Take The Colour Of A Point Of The Preview (Escape Cancels)</source>
        <translation>Взять цвет точки предпросмотра (Escape — отмена)</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Недавние:</translation>
    </message>
</context>
<context>
    <name>ColorStrip</name>
    <message>
        <source>Cant Edit Transparency For This Item.</source>
        <translation>Прозрачность этого элемента не меняется.</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Colour Of %1</source>
        <translation>цвет «%1»</translation>
    </message>
    <message>
        <source>Transparency Of %1</source>
        <translation>прозрачность «%1»</translation>
    </message>
    <message>
        <source>Font Of %1</source>
        <translation>шрифт «%1»</translation>
    </message>
    <message>
        <source>Size Of %1</source>
        <translation>размер «%1»</translation>
    </message>
    <message>
        <source>Italic Of %1</source>
        <translation>курсив «%1»</translation>
    </message>
    <message>
        <source>Underline Of %1</source>
        <translation>подчёркивание «%1»</translation>
    </message>
    <message>
        <source>Antialias Of %1</source>
        <translation>сглаживание «%1»</translation>
    </message>
    <message>
        <source>Drop Shadow Of %1</source>
        <translation>тень «%1»</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>сброс к стандартной схеме</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>загрузку схемы CS</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>импорт</translation>
    </message>
</context>
<context>
    <name>FontItem</name>
    <message>
        <source>Controls Default</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>List Items</source>
        <translation>Пункты списков</translation>
    </message>
    <message>
        <source>Slider Ticks</source>
        <translation>Деления ползунка</translation>
    </message>
    <message>
        <source>Desktop Menu</source>
        <translation>Главное меню</translation>
    </message>
</context>
<context>
    <name>FontStrip</name>
    <message>
        <source>No System Fonts Available. Critical Error, Cant Continue !</source>
        <translation>В системе нет ни одного шрифта. Критическая ошибка, продолжить нельзя!</translation>
    </message>
    <message>
        <source>Font Not Found.<byte value="xd"/>Setting Default Font.</source>
        <translation>Шрифт не найден.<byte value="xd"/>Будет использован шрифт по умолчанию.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>GameDialog</name>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found: None</source>
        <translation>Используется:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Найденные установки: нет</translation>
    </message>
    <message>
        <source>In Use:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Installs Found:</source>
        <translation>Используется:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Найденные установки:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>The Scheme Files Of This Game As Paletrix Kept Them, Newest First:</source>
        <translation>Файлы схемы этой игры, сохранённые Paletrix, сначала новые:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Put These Scheme Files Back Into The Game And Load Them</source>
        <translation>Вернуть эти файлы схемы в игру и загрузить их</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Show The Folder Of This Version In The File Manager</source>
        <translation>Показать папку этой версии в файловом менеджере</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Original: The Files As Paletrix First Found Them</source>
        <translation>Оригинал: файлы, какими Paletrix их нашёл впервые</translation>
    </message>
    <message>
        <source>Cannot Be Restored:</source>
        <translation>Нельзя восстановить:</translation>
    </message>
    <message>
        <source>No Versions Yet: One Is Kept At Each Save.</source>
        <translation>Версий пока нет: одна сохраняется при каждом сохранении.</translation>
    </message>
    <message>
        <source>Unable To Show The Folder:<byte value="xd"/>%1</source>
        <translation>Не удалось показать папку:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ItemUpdate</name>
    <message>
        <source>Unrecognized Error001 Updating Font On List1</source>
        <translation>Неизвестная ошибка 001 при обновлении шрифта в List1</translation>
    </message>
    <message>
        <source>Unrecognized Error001 Updating Font On List3</source>
        <translation>Неизвестная ошибка 001 при обновлении шрифта в List3</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List1</source>
        <translation>Неизвестная ошибка 002 при обновлении шрифта в List1</translation>
    </message>
    <message>
        <source>Unrecognized Error002 Updating Font On List3</source>
        <translation>Неизвестная ошибка 002 при обновлении шрифта в List3</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Unable To Save The Language In:<byte value="xd"/>%1<byte value="xd"/>The Next Start Will Use The Language Saved Before.</source>
        <translation>Не удалось сохранить язык в:<byte value="xd"/>%1<byte value="xd"/>При следующем запуске будет прежний язык.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Импорт темы</translation>
    </message>
    <message>
        <source>Themes (*.zip *.res)|*.zip;*.res</source>
        <translation>Темы (*.zip *.res)|*.zip;*.res</translation>
    </message>
    <message>
        <source>Cant find file icon_steam.tga should be in &quot;%1&quot;</source>
        <translation>Не найден файл icon_steam.tga, он должен быть в «%1»</translation>
    </message>
    <message>
        <source>Panel Icon</source>
        <translation>Значок панели</translation>
    </message>
    <message>
        <source>Change The Panels Steam Icon</source>
        <translation>Сменить значок Steam на панелях</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Музыка меню</translation>
    </message>
    <message>
        <source>Change Your In Game Background Music</source>
        <translation>Сменить музыку главного меню игры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Change Programs Language</source>
        <translation>Сменить язык программы</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>See The Developer Notes</source>
        <translation>Заметки разработчиков</translation>
    </message>
    <message>
        <source>Game...</source>
        <translation>Игра...</translation>
    </message>
    <message>
        <source>Choose The Game To Edit</source>
        <translation>Выбрать игру для правки</translation>
    </message>
    <message>
        <source>Run Cs</source>
        <translation>Запустить CS</translation>
    </message>
    <message>
        <source>Run The Game</source>
        <translation>Запустить игру</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Try A Scheme Shared As A Zip, A Folder Or A .res File</source>
        <translation>Примерить схему из zip-архива, папки или файла .res</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Share This Scheme As A Zip With Pictures Of The Preview</source>
        <translation>Поделиться схемой: zip-архив с картинками предпросмотра</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Go Back To Cs Factory Defaults</source>
        <translation>Вернуть стандартную схему CS</translation>
    </message>
    <message>
        <source>Save Cs Scheme</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save The Current Cs Scheme</source>
        <translation>Сохранить текущую схему CS</translation>
    </message>
    <message>
        <source>Load Cs Scheme</source>
        <translation>Загрузить схему</translation>
    </message>
    <message>
        <source>Load Your Actual Cs Scheme</source>
        <translation>Загрузить текущую схему CS из игры</translation>
    </message>
    <message>
        <source>Color Label</source>
        <translation>Цвет элемента</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Set The Default Color For This Item</source>
        <translation>Вернуть этому элементу цвет по умолчанию</translation>
    </message>
    <message>
        <source>Font Label</source>
        <translation>Шрифт элемента</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачн.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>История...</translation>
    </message>
    <message>
        <source>See The Scheme Files Kept At Each Save And Restore One</source>
        <translation>Посмотреть файлы схемы, сохранённые при каждом сохранении, и восстановить один из них</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить %1</translation>
    </message>
    <message>
        <source>Themes...</source>
        <translation>Темы...</translation>
    </message>
    <message>
        <source>Start From A Theme: Those Of Paletrix And Those You Imported Or Exported</source>
        <translation>Начать с темы: темы Paletrix и те, что вы импортировали или экспортировали</translation>
    </message>
</context>
<context>
    <name>PanelIconDialog</name>
    <message>
        <source>Change Panels Icon</source>
        <translation>Сменить значок панелей</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Прозр. цвет</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>ВЗЯТЬ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The File &quot;%1&quot; Could Not Be Loaded As A Picture.</source>
        <translation>Файл «%1» не удалось открыть как картинку.</translation>
    </message>
    <message>
        <source>Pick Any Picture You Like</source>
        <translation>Выберите любую картинку</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Image File.</source>
        <translation>Неверный тип файла. Нужно выбрать файл картинки.</translation>
    </message>
    <message>
        <source>Unable To Save The Panel Icon In:<byte value="xd"/>%1</source>
        <translation>Не удалось сохранить значок панелей в:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico</source>
        <translation>Картинки (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico</translation>
    </message>
</context>
<context>
    <name>ReadabilityMark</name>
    <message>
        <source>Hard To Read With %1: %2</source>
        <translation>Плохо читается в паре с «%1»: %2</translation>
    </message>
    <message>
        <source>A Text And What It Lies On Should Differ At Least 4.5:1 To Be Read Easily</source>
        <translation>Чтобы текст легко читался, контраст между ним и тем, что под ним, должен быть не меньше 4.5:1</translation>
    </message>
    <message>
        <source>The Team Colours</source>
        <translation>цвета команд</translation>
    </message>
    <message>
        <source>The Background Picture</source>
        <translation>фоновая картинка</translation>
    </message>
</context>
<context>
    <name>SchemeCommands</name>
    <message>
        <source>Cs Color Scheme Updated Successfully.</source>
        <translation>Цветовая схема CS успешно обновлена.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Running The Game?</source>
        <translation>Схема изменена.<byte value="xd"/>Сохранить изменения перед запуском игры?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <source>Unable To Start The Game:<byte value="xd"/>%1</source>
        <translation>Не удалось запустить игру:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Game Parameters:</source>
        <translation>Параметры запуска:</translation>
    </message>
    <message>
        <source>Launch Cs</source>
        <translation>Запуск CS</translation>
    </message>
</context>
<context>
    <name>SchemeFault</name>
    <message>
        <source>Error In Line %1 On File %2</source>
        <translation>Ошибка в строке %1 файла %2</translation>
    </message>
    <message>
        <source>Unknown Processing Error On File %1</source>
        <translation>Неизвестная ошибка обработки файла %1</translation>
    </message>
    <message>
        <source>(I/O Error) Unable To Read %1 File.</source>
        <translation>(Ошибка ввода-вывода) Не удалось прочитать файл %1.</translation>
    </message>
    <message>
        <source>Its Seems To Be a Problem Your %1 File, Has More Than %2 Lines.<byte value="xd"/>A Normal File Would Have No More Than 850 Lines.</source>
        <translation>Похоже, с файлом %1 что-то не так: в нём больше %2 строк.<byte value="xd"/>В обычном файле не больше 850 строк.</translation>
    </message>
    <message>
        <source>%1 File Is Empty.</source>
        <translation>Файл %1 пуст.</translation>
    </message>
    <message>
        <source>Not A Valid %1 File Or File Damaged.</source>
        <translation>Файл %1 не подходит или повреждён.</translation>
    </message>
    <message>
        <source>Setting Default Color Scheme.</source>
        <translation>Будет использована стандартная схема.</translation>
    </message>
</context>
<context>
    <name>SchemeVersions</name>
    <message>
        <source>Unable To Read %1 To Keep A Copy Of It:<byte value="xd"/>%2<byte value="xd"/>The Files Of The Game Were Not Changed.</source>
        <translation>Не удалось прочитать %1, чтобы сохранить его копию:<byte value="xd"/>%2<byte value="xd"/>Файлы игры не изменены.</translation>
    </message>
    <message>
        <source>Unable To Keep A Copy Of The Scheme Files In:<byte value="xd"/>%1<byte value="xd"/>The Data Folder May Be Read-Only Or Full.<byte value="xd"/>The Files Of The Game Were Not Changed.</source>
        <translation>Не удалось сохранить копию файлов схемы в папке:<byte value="xd"/>%1<byte value="xd"/>Папка данных, возможно, только для чтения или переполнена.<byte value="xd"/>Файлы игры не изменены.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes Before Restoring The Version?</source>
        <translation>Схема изменена.<byte value="xd"/>Сохранить изменения перед восстановлением версии?</translation>
    </message>
    <message>
        <source>Unable To Restore This Version:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Не удалось восстановить эту версию:<byte value="xd"/>%1<byte value="xd"/>Ничего не изменено.</translation>
    </message>
    <message>
        <source>The Scheme Files Of The Game Were Changed Outside Paletrix (A Game Update?).<byte value="xd"/>Do You Want To Open The History To Restore A Saved Scheme?</source>
        <translation>Файлы схемы игры изменены не Paletrix (обновление игры?).<byte value="xd"/>Открыть историю, чтобы восстановить сохранённую схему?</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>SchemeWriter</name>
    <message>
        <source>Unable To Write %1 File:<byte value="xd"/>%2<byte value="xd"/>The File On Disk Was Not Changed.</source>
        <translation>Не удалось записать файл %1:<byte value="xd"/>%2<byte value="xd"/>Файл на диске не изменён.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Was Saved.</source>
        <translation><byte value="xd"/>Файл %1 сохранён.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Your Desktop Resolution Is Too Low (%1x%2).<byte value="xd"/>You Must Have At Least (1024x768) To Use This Program.</source>
        <translation>Слишком низкое разрешение экрана (%1x%2).<byte value="xd"/>Для работы программы нужно не меньше (1024x768).</translation>
    </message>
    <message>
        <source>Missing \cstrike\resource\ directory.</source>
        <translation>Нет папки \cstrike\resource\</translation>
    </message>
    <message>
        <source>Unable To Locate hl.exe</source>
        <translation>Не удалось найти hl.exe</translation>
    </message>
    <message>
        <source>Several Installs Of The Game Were Found.<byte value="xd"/>Choose The One To Edit:</source>
        <translation>Найдено несколько установок игры.<byte value="xd"/>Выберите ту, которую хотите править:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Unable To Save The Game Location In:<byte value="xd"/>%1<byte value="xd"/>It Will Be Asked For Again At Next Start.</source>
        <translation>Не удалось сохранить путь к игре в:<byte value="xd"/>%1<byte value="xd"/>При следующем запуске он будет запрошен снова.</translation>
    </message>
    <message>
        <source>The Scheme Has Been Modified.<byte value="xd"/>Do You Want To Save Changes?</source>
        <translation>Схема изменена.<byte value="xd"/>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Locate hl.exe</source>
        <translation>Укажите hl.exe</translation>
    </message>
    <message>
        <source>Unable To Move The Song Backup Into:<byte value="xd"/>%1</source>
        <translation>Не удалось перенести резервную копию мелодии в:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>StartupSongDialog</name>
    <message>
        <source>Change Startup Song (mp3)</source>
        <translation>Сменить музыку меню (mp3)</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(нет файла)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Unable To Back Up The Game&apos;s Song To:<byte value="xd"/>%1</source>
        <translation>Не удалось сохранить копию музыки игры в:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Pick Any Mp3 You Like</source>
        <translation>Выберите любой mp3</translation>
    </message>
    <message>
        <source>Invalid File Type. You Have To Choose An Mp3 File.</source>
        <translation>Неверный тип файла. Нужно выбрать файл mp3.</translation>
    </message>
    <message>
        <source>Unable To Copy The Song Over:<byte value="xd"/>%1<byte value="xd"/>The Game&apos;s Song Was Not Changed.</source>
        <translation>Не удалось записать музыку поверх:<byte value="xd"/>%1<byte value="xd"/>Музыка игры не изменена.</translation>
    </message>
    <message>
        <source>Cant Find Folder %1</source>
        <translation>Не найдена папка %1</translation>
    </message>
    <message>
        <source>File Missing %1</source>
        <translation>Нет файла %1</translation>
    </message>
    <message>
        <source>Mp3 Files (*.mp3)|*.mp3</source>
        <translation>Файлы MP3 (*.mp3)|*.mp3</translation>
    </message>
</context>
<context>
    <name>ThemeExport</name>
    <message>
        <source>Export Theme</source>
        <translation>Экспорт темы</translation>
    </message>
    <message>
        <source>Zip Archive|*.zip</source>
        <translation>Zip-архив|*.zip</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>Do You Want To Replace It?</source>
        <translation>%1 уже существует.<byte value="xd"/>Заменить?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <source>Unable To Build The Theme Archive.<byte value="xd"/>Nothing Was Written.</source>
        <translation>Не удалось собрать архив темы.<byte value="xd"/>Ничего не записано.</translation>
    </message>
    <message>
        <source>Unable To Write %1<byte value="xd"/>The Theme Was Not Exported.</source>
        <translation>Не удалось записать %1<byte value="xd"/>Тема не экспортирована.</translation>
    </message>
    <message>
        <source>Theme Exported Successfully To:<byte value="xd"/>%1</source>
        <translation>Тема успешно экспортирована в:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ThemeImport</name>
    <message>
        <source>The Theme Holds A Panel Icon (%1).<byte value="xd"/>Do You Want To Use It As Your Panel Icon As Well?</source>
        <translation>В теме есть значок панелей (%1).<byte value="xd"/>Использовать его как значок панелей?</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <source>%1 Is Not A TGA Picture That Can Be Read.<byte value="xd"/>The Panel Icon Was Not Changed.</source>
        <translation>Не удалось прочитать картинку TGA %1.<byte value="xd"/>Значок панелей не изменён.</translation>
    </message>
    <message>
        <source>Unable To Import The Theme:<byte value="xd"/>%1<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Не удалось импортировать тему:<byte value="xd"/>%1<byte value="xd"/>Ничего не изменено.</translation>
    </message>
    <message>
        <source>Unable To Import %1:<byte value="xd"/>%2<byte value="xd"/>Nothing Was Changed.</source>
        <translation>Не удалось импортировать %1:<byte value="xd"/>%2<byte value="xd"/>Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>ThemeReader</name>
    <message>
        <source>Unable To Read &quot;%1&quot;.</source>
        <translation>Не удалось прочитать «%1».</translation>
    </message>
    <message>
        <source>The File Is Not A Zip Archive, A Folder Or A Scheme File.</source>
        <translation>Это не zip-архив, не папка и не файл схемы.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged And Cannot Be Read.</source>
        <translation>Zip-архив повреждён и не читается.</translation>
    </message>
    <message>
        <source>The Zip Archive Is Damaged: &quot;%1&quot; Cannot Be Read.</source>
        <translation>Zip-архив повреждён: «%1» не читается.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Many Files To Be A Menu Scheme.</source>
        <translation>В теме слишком много файлов для схемы меню.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Large To Be A Menu Scheme File.</source>
        <translation>«%1» слишком велик для файла схемы меню.</translation>
    </message>
    <message>
        <source>The Theme Holds Too Much Data To Be A Menu Scheme.</source>
        <translation>В теме слишком много данных для схемы меню.</translation>
    </message>
    <message>
        <source>The Theme Holds Two Files Of The Same Name At The Same Level:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>В теме два файла с одним именем на одном уровне:<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No TrackerScheme.res Or ClientScheme.res Was Found In The Theme.</source>
        <translation>В теме не найдены ни TrackerScheme.res, ни ClientScheme.res.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Neither TrackerScheme.res Nor ClientScheme.res.</source>
        <translation>«%1» — это не TrackerScheme.res и не ClientScheme.res.</translation>
    </message>
    <message>
        <source>Zip Archives Cannot Be Read: &quot;%1&quot; Is Missing Or Damaged. Reinstall Paletrix.</source>
        <translation>Zip-архивы не читаются: файл «%1» отсутствует или повреждён. Переустановите Paletrix.</translation>
    </message>
</context>
<context>
    <name>ThemesWindow</name>
    <message>
        <source>Themes</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Choose A Theme To See It In The Preview. Apply Takes It Into The Editor; Nothing Is Written Until You Save.</source>
        <translation>Выберите тему, чтобы увидеть её в предпросмотре. «Применить» переносит её в редактор; ничего не записывается, пока вы не сохраните.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove This Theme Of Yours From The List</source>
        <translation>Удалить эту вашу тему из списка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Take This Theme Into The Editor</source>
        <translation>Перенести эту тему в редактор</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Comes With Paletrix</source>
        <translation>Входит в Paletrix</translation>
    </message>
    <message>
        <source>Your Theme, Kept In:
%1</source>
        <translation>Ваша тема, хранится в:
%1</translation>
    </message>
    <message>
        <source>Readable (%1)</source>
        <translation>Читаемо (%1)</translation>
    </message>
    <message>
        <source>Hard To Read (%1)</source>
        <translation>Трудно читать (%1)</translation>
    </message>
    <message>
        <source>Cannot Be Used</source>
        <translation>Нельзя использовать</translation>
    </message>
    <message>
        <source>Remove Your Theme &quot;%1&quot; From The List?<byte value="xd"/>Its Copy In %2 Is Deleted.</source>
        <translation>Удалить вашу тему «%1» из списка?<byte value="xd"/>Её копия в %2 будет удалена.</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <source>Unable To Remove %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
</context>
</TS>

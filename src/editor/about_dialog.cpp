#include "editor/about_dialog.h"

#include "platform/ui_text.h"
#include "platform/version.h"

#include "editor/frame_box.h"
#include "editor/label_fit.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

const char* const kCreditsEnglish = "Paletrix v" PALETRIX_VERSION " Final\n"
                                    "Built on " __DATE__ "\n"
                                    "Written by the Paletrix developers\n"
                                    "Tested by the players who tried every beta\n"
                                    "Free to use, copy and share";

const char* const kCreditsSpanish = "Paletrix v" PALETRIX_VERSION " Final\n"
                                    "Compilado el " __DATE__ "\n"
                                    "Escrito por los desarrolladores de Paletrix\n"
                                    "Probado por los jugadores que usaron cada beta\n"
                                    "Libre para usar, copiar y compartir";

const char* const kNotesEnglish =
    "Paletrix edits the colours and fonts of the Counter-Strike 1.6 menus.\n"
    "\n"
    "WHAT IS NEW\n"
    "\n"
    "Version 3.0\n"
    "- The preview now shows the game's own menu background behind translucent panels, lists and boxes, "
    "so every transparency looks as it will in the game.\n"
    "- New in-game scene: the scoreboard and the command menu show the colours of ClientScheme.res.\n"
    "- Press any part of the preview to select the colour and font items that paint it.\n"
    "- Change the Steam icon in the title bar of the game's panels.\n"
    "- Replace the song of the game's main menu, or bring the game's own song back.\n"
    "- English and Spanish interface.\n"
    "\n"
    "Version 2.0\n"
    "- Fonts: typeface, size, italic, underline, antialias and drop shadow of the menu fonts.\n"
    "- Transparency slider for the colours the game draws see-through.\n"
    "- Factory Default brings back the game's original scheme at any time.\n"
    "- Run the game straight from the editor.\n"
    "\n"
    "HOW TO USE IT\n"
    "\n"
    "1. On the first start the program asks where the game's hl.exe is. It remembers the place, so "
    "you are asked only once.\n"
    "2. Pick the item you want to change in the colour or font list and change it: the preview shows "
    "the result at once.\n"
    "3. Press the Save button to write your scheme into the game.\n"
    "4. Press Factory Default whenever you want the game's own colours back (then Save).\n";

const char* const kNotesSpanish =
    "Paletrix edita los colores y las fuentes de los menús del Counter-Strike 1.6.\n"
    "\n"
    "NOVEDADES\n"
    "\n"
    "Versión 3.0\n"
    "- La previsualización muestra ahora el fondo del menú del juego detrás de los paneles, listas y "
    "cajas translúcidos, así cada transparencia se ve como se verá en el juego.\n"
    "- Nueva escena de juego: la tabla de puntuaciones y el menú de comandos muestran los colores de "
    "ClientScheme.res.\n"
    "- Pulse cualquier parte de la previsualización para elegir los colores y fuentes que la pintan.\n"
    "- Cambie el icono de Steam en la barra de título de los paneles del juego.\n"
    "- Reemplace la música del menú principal del juego, o recupere la música original.\n"
    "- Interfaz en inglés y español.\n"
    "\n"
    "Versión 2.0\n"
    "- Fuentes: tipo de letra, tamaño, cursiva, subrayado, suavizado y sombra de las fuentes del menú.\n"
    "- Barra de transparencia para los colores que el juego dibuja transparentes.\n"
    "- Predeterminado devuelve el scheme original del juego en cualquier momento.\n"
    "- Ejecute el juego directamente desde el editor.\n"
    "\n"
    "CÓMO SE USA\n"
    "\n"
    "1. Al primer inicio el programa pregunta dónde está el hl.exe del juego. Recuerda el lugar, así "
    "que solo se pregunta una vez.\n"
    "2. Elija el item que quiere cambiar en la lista de colores o de fuentes y cámbielo: la "
    "previsualización muestra el resultado al instante.\n"
    "3. Pulse el botón Guardar para escribir su scheme en el juego.\n"
    "4. Pulse Predeterminado cuando quiera volver a los colores originales del juego (y luego Guardar).\n";

QPlainTextEdit* notes_box(const char* name, const char* text, QWidget* parent) {
    auto* box = new QPlainTextEdit(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(7, 110, 440, 392);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->hide();
    box->setEnabled(false);
    return box;
}

} // namespace

AboutDialog::AboutDialog(Language language) : QWidget(nullptr) {
    setObjectName(QStringLiteral("about_dialog"));
    setWindowTitle(ui_text(language, "Author Notes", "Notas Del Autor"));
    QFont dialog_font(QStringLiteral("Tahoma"));
    dialog_font.setPointSizeF(8.25);
    setFont(dialog_font);
    resize(455, 512);

    credits_frame_ = new FrameBox(this);
    credits_frame_->setGeometry(8, 1, 439, 100);
    credits_label_ = new QLabel(ui_text(language, kCreditsEnglish, kCreditsSpanish), credits_frame_);
    credits_label_->setGeometry(6, 14, 426, 80);
    credits_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credits_label_->setWordWrap(true);
    QFont credits_font(QStringLiteral("Arial"));
    credits_font.setPointSizeF(9.75);
    credits_label_->setFont(credits_font);

    english_notes_ = notes_box("english_notes", kNotesEnglish, this);
    spanish_notes_ = notes_box("spanish_notes", kNotesSpanish, this);
    fit_label_in_frame(*credits_label_, *credits_frame_, {english_notes_, spanish_notes_});
    QPlainTextEdit* shown = language == Language::English ? english_notes_ : spanish_notes_;
    shown->setEnabled(true);
    shown->show();
}

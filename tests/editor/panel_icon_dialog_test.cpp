// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_panel.h"
#include "editor/panel_icon_dialog.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"
#include "platform/qt_platform.h"

#include "support/child_process.h"
#include "support/language_name.h"
#include "support/recording_view.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Red goes in the low byte, green in the next and blue in the third. For example, packed(200, 10,
// 20) is 200 | 10 << 8 | 20 << 16 = 0x140AC8.
constexpr PackedRgb packed(int r, int g, int b) {
    return PackedRgb(r) | PackedRgb(g) << 8 | PackedRgb(b) << 16;
}

// The icon the panel shows.
QImage panel_icon_of(const PreviewPanel& panel) {
    // Only the top-left 16x16 is the icon. Converting to RGB32 lets it compare equal to icons and
    // qRgb values whatever format the panel stores.
    return panel.icon_ref().image()->copy(0, 0, 16, 16).convertToFormat(QImage::Format_RGB32);
}

void send_mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    // A move carries no button, while a press or release carries the left button both as the
    // event's button and in its button state. The global position is mapped from the widget so
    // both positions agree.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event at once, so the dialog's reaction can be checked on the next
    // line.
    QApplication::sendEvent(widget, &event);
}

class PanelIconDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog takes the main window's font: Tahoma 8.25 as the program sets it.
        static const bool fonts = (register_bundled_fonts(), true);
        Q_UNUSED(fonts);
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSizeF(8.25);
        main.setFont(tahoma);
        session.settings().game_executable = game.hl_path();
        QDir().mkpath(icon_folder());
        // A 786-byte icon file of zeros stands ready in the game folder. No disabled icon file is
        // written here, so a test finds one only if the dialog wrote it.
        TempGame::write(icon_folder() + QStringLiteral("/icon_steam.tga"), QByteArray(786, '\0'));
        // A background whose pixel (x, y) is (x / 4, y / 4, 99), and a preview panel on it.
        background = QImage(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                background.setPixel(x, y, qRgb(x / 4, y / 4, 99));
        // Each colour is distinct, so every one can be followed into the dialog's own preview
        // panel.
        menu_panel.set_back_color(packed(200, 10, 20));
        menu_panel.set_fore_color(packed(1, 2, 3));
        menu_panel.set_border_dark(packed(4, 5, 6));
        menu_panel.set_border_bright(packed(7, 8, 9));
        menu_panel.set_drop_shadow(true);
        QFont panel_font = menu_panel.font();
        panel_font.setFamily(QStringLiteral("Tahoma"));
        panel_font.setPointSizeF(9.75);
        menu_panel.setFont(panel_font);
    }

    QString icon_folder() const { return game.game_folder() + QStringLiteral("/platform/resource"); }
    QByteArray icon_file() const { return TempGame::read(icon_folder() + QStringLiteral("/icon_steam.tga")); }
    QByteArray disabled_file() const {
        return TempGame::read(icon_folder() + QStringLiteral("/icon_steam_disabled.tga"));
    }

    std::unique_ptr<PanelIconDialog> open() {
        // Each opening builds a new dialog on the session and the main widget. The callback counts
        // how often the dialog reports a saved icon.
        auto dialog = std::make_unique<PanelIconDialog>(session, main, [this] { ++icon_loads; });
        // show_for hands the dialog the background and the panel it must look like. The dialog is
        // returned owned, so it is destroyed at the end of the test.
        dialog->show_for(background, menu_panel);
        return dialog;
    }

    // A picture file of the user's.
    QString picture_file(const QString& name, const QImage& image, const char* format) {
        // Pictures go to the temporary game root. A failed save shows as a test failure here, not
        // as a confusing load error later.
        const QString path = game.root() + u'/' + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    TempGame game;
    ScriptedPlatform platform;
    RecordingView view;
    // Members are built in declaration order, so platform and view already exist when session
    // takes them.
    SchemeSession session{platform, view};
    QWidget main;
    QImage background;
    PreviewPanel menu_panel;
    int icon_loads = 0;
};

} // namespace

TEST_F(PanelIconDialogTest, LayoutAndTextsInBothLanguages) {
    const struct {
        Language language;
        const char *title, *custom, *transparent, *label, *pick, *cancel, *save;
    } languages[] = {
        {Language::English, "Change Panels Icon", "Custom", "Transparent", "Transparent Color", "PICK",
         "Cancel", "Save"},
        {Language::Spanish, "Cambiar El Icono Del Panel", "Personal", "Transparente", "Color Transparente",
         "ELEJIR", "Cancelar", "Guardar"},
    };
    // The settings are switched before each opening, so each dialog builds its texts in that
    // language.
    for (const auto& l : languages) {
        session.settings().language = l.language;
        const auto dialog = open();
        // The dialog has no parent, yet it disables the main widget while open and enables it
        // again on close.
        EXPECT_EQ(dialog->parent(), nullptr);
        EXPECT_EQ(dialog->size(), QSize(380, 280));
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(l.title));
        EXPECT_EQ(dialog->default_icon_option()->text(),
                  l.language == Language::Spanish ? "Predeterminado" : "Default");
        EXPECT_EQ(dialog->custom_icon_option()->text(), QString::fromUtf8(l.custom));
        EXPECT_EQ(dialog->opaque_option()->text(), "Opaque");
        EXPECT_EQ(dialog->transparent_option()->text(), QString::fromUtf8(l.transparent));
        EXPECT_EQ(dialog->transparent_color_caption()->text(), QString::fromUtf8(l.label));
        EXPECT_EQ(dialog->pick_color_toggle()->text(), QString::fromUtf8(l.pick));
        EXPECT_EQ(dialog->cancel_button()->text(), QString::fromUtf8(l.cancel));
        EXPECT_EQ(dialog->save_button()->text(), QString::fromUtf8(l.save));
        EXPECT_EQ(dialog->browse_button()->text(), "...");

        // Each rectangle is relative to its own parent, which is why the source frame starts at y
        // = -2.
        const struct {
            QWidget* widget;
            QRect geometry;
        } placed[] = {
            {dialog->icon_source_frame(), {4, -2, 372, 66}},
            {dialog->default_icon_option(), {6, 14, 170, 18}},
            {dialog->custom_icon_option(), {6, 35, 75, 18}},
            {dialog->picture_path(), {84, 36, 249, 19}},
            {dialog->browse_button(), {336, 37, 19, 18}},
            {dialog->preview_frame(), {4, 63, 372, 182}},
            {dialog->background_copy(), {9, 15, 190, 157}},
            {dialog->preview_panel(), {69, 54, 120, 102}},
            {dialog->opaque_option(), {211, 24, 129, 19}},
            {dialog->transparent_option(), {211, 48, 131, 19}},
            {dialog->transparent_color_frame(), {228, 66, 110, 94}},
            {dialog->transparent_color_caption(), {5, 15, 102, 18}},
            {dialog->transparent_color_swatch(), {6, 34, 41, 21}},
            {dialog->pick_color_toggle(), {50, 36, 51, 18}},
            {dialog->working_icon(), {44, 67, 16, 16}},
            {dialog->cancel_button(), {228, 251, 73, 23}},
            {dialog->save_button(), {302, 251, 73, 23}},
        };
        for (const auto& p : placed)
            EXPECT_EQ(p.widget->geometry(), p.geometry) << p.widget->metaObject()->className();
        // The 190x157 background box keeps a 2-pixel border on each side for an inner 186x153.
        EXPECT_EQ(dialog->background_copy()->inner_size(), QSize(186, 153));

        // Every opening: Default, Opaque, no file, the toggle up, the colour group disabled.
        EXPECT_TRUE(dialog->default_icon_option()->isChecked());
        EXPECT_FALSE(dialog->picture_path()->isEnabled());
        EXPECT_TRUE(dialog->picture_path()->isReadOnly());
        EXPECT_FALSE(dialog->browse_button()->isEnabled());
        EXPECT_TRUE(dialog->opaque_option()->isChecked());
        EXPECT_FALSE(dialog->transparent_color_frame()->isEnabled());
        EXPECT_FALSE(dialog->pick_color_toggle()->isChecked());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_FALSE(dialog->preview_panel()->close_box_shown());
        EXPECT_EQ(dialog->preview_panel()->title(), "Panel");
        // Screenshots are saved only when PALETRIX_SHOTS names a folder. Each file is named by the
        // language's number.
        if (const char* dir = std::getenv("PALETRIX_SHOTS"))
            dialog->grab().save(QStringLiteral("%1/panel_icon_dialog_%2.png")
                                    .arg(QString::fromLocal8Bit(dir))
                                    .arg(int(l.language)));
        dialog->close();
        EXPECT_TRUE(main.isEnabled());
    }
}

TEST_F(PanelIconDialogTest, OpensWithTheDefaultIconOnAPanelLikeThePreviewsOnTheSameBackground) {
    const auto dialog = open();
    EXPECT_EQ(dialog->working_icon()->surface(), panel_icon::default_icon());
    EXPECT_EQ(panel_icon_of(*dialog->preview_panel()), panel_icon::default_icon());
    // The transparent colour starts as the default icon's top-left pixel, packed the same way.
    EXPECT_EQ(dialog->transparent_color(), [] {
        const QRgb c = panel_icon::default_icon().pixel(0, 0);
        return packed(qRed(c), qGreen(c), qBlue(c));
    }());
    // The background copy starts at (42, 0) of the preview's background.
    const QImage& copy = dialog->background_copy()->surface();
    ASSERT_EQ(copy.size(), QSize(186, 153));
    // A copy offset of (42, 0) maps copy pixel (x, y) to background pixel (x + 42, y), checked at
    // both corners.
    EXPECT_EQ(copy.pixel(0, 0), background.pixel(42, 0));
    EXPECT_EQ(copy.pixel(185, 152), background.pixel(42 + 185, 152));
    // The menu panel stands at (109, 52) in the scene, so this copy pixel lies under both panels.
    // The background there is (27, 13, 99).
    EXPECT_EQ(copy.pixel(67, 52), background.pixel(109, 52)); // where both panels stand

    const PreviewPanel& panel = *dialog->preview_panel();
    // The dialog's panel takes over every colour, the drop shadow and the font of the panel it was
    // given.
    EXPECT_EQ(panel.back_color(), packed(200, 10, 20));
    EXPECT_EQ(panel.fore_color(), packed(1, 2, 3));
    EXPECT_EQ(panel.border_dark(), packed(4, 5, 6));
    EXPECT_EQ(panel.border_bright(), packed(7, 8, 9));
    EXPECT_TRUE(panel.drop_shadow());
    EXPECT_EQ(panel.font().family(), menu_panel.font().family());
    EXPECT_EQ(panel.font().pointSizeF(), 9.75f);
}

TEST_F(PanelIconDialogTest, TransparentReplacesExactlyTheTransparentColourAndSaveWritesIt) {
    const auto dialog = open();
    // Give the working icon a pixel one unit off the transparent colour.
    const QRgb key = dialog->working_icon()->surface().pixel(0, 0);
    // XOR with 1 flips only the lowest bit of blue. The pixel is one unit off the key and must
    // survive the transparency.
    dialog->working_icon()->surface().setPixel(5, 0, qRgb(qRed(key), qGreen(key), qBlue(key) ^ 1));
    dialog->transparent_option()->click();
    EXPECT_TRUE(dialog->transparent_color_frame()->isEnabled());
    // Pixels equal to the key show the panel's back colour (200, 10, 20); all others keep their
    // own colour.
    const QImage shown = panel_icon_of(*dialog->preview_panel());
    EXPECT_EQ(shown.pixel(0, 0), qRgb(200, 10, 20));
    EXPECT_EQ(shown.pixel(5, 0), qRgb(qRed(key), qGreen(key), qBlue(key) ^ 1));
    // Every pixel is checked against the same rule, so any near-match replaced by mistake fails
    // the test.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(shown.pixel(x, y), dialog->working_icon()->surface().pixel(x, y) == key
                                             ? qRgb(200, 10, 20)
                                             : dialog->working_icon()->surface().pixel(x, y));

    dialog->save_button()->click();
    // 786 bytes is 18 header bytes plus 16 x 16 pixels of 3 bytes each. The disabled icon file
    // gets the same bytes.
    const QByteArray file = icon_file();
    ASSERT_EQ(file.size(), 786);
    EXPECT_EQ(disabled_file(), file);
    // The first pixel stored is the bottom-left one: the transparent colour, now the panel's.
    EXPECT_EQ(file.mid(18, 3), QByteArray("\x14\x0A\xC8", 3));
    // One save reports exactly one icon load, enables the main widget again and hides the dialog.
    EXPECT_EQ(icon_loads, 1);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(dialog->isVisible());

    // Back to Opaque: the panel shows the working icon itself.
    const auto again = open();
    // Switching back to Opaque after Transparent drops the replacement and disables the colour
    // group again.
    again->transparent_option()->click();
    again->opaque_option()->click();
    EXPECT_FALSE(again->transparent_color_frame()->isEnabled());
    EXPECT_EQ(panel_icon_of(*again->preview_panel()), again->working_icon()->surface());
}

TEST_F(PanelIconDialogTest, OpaqueSaveWritesTheWorkingIconIntoBothFiles) {
    // The disabled file is pre-filled with 5000 bytes. Its size afterwards shows the save rewrote
    // the whole file, not just a part.
    TempGame::write(icon_folder() + QStringLiteral("/icon_steam_disabled.tga"), QByteArray(5000, 'x'));
    const auto dialog = open();
    dialog->save_button()->click();
    const QByteArray file = icon_file();
    ASSERT_EQ(file.size(), 786);
    EXPECT_EQ(disabled_file(), file);
    const QImage icon = panel_icon::default_icon();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Rows are stored bottom-up after the 18-byte header. Row y starts at 18 + (15 - y) *
            // 48, so pixel (0, 15) is at 18 and pixel (0, 0) is at 738.
            const int at = 18 + ((15 - y) * 16 + x) * 3;
            // Each pixel is stored blue, green, red, so the bytes are read back in reverse order.
            ASSERT_EQ(qRgb(quint8(file[at + 2]), quint8(file[at + 1]), quint8(file[at])), icon.pixel(x, y));
        }

    // A save that cannot be written is reported; the game's icons stay and the dialog stays open.
    const auto second = open();
    // With writes failing, the save shows one message, the first icon file stays as it was, the
    // dialog stays open and no load is reported.
    platform.writes_fail = true;
    second->transparent_option()->click();
    second->save_button()->click();
    EXPECT_EQ(platform.message_texts().size(), 1);
    EXPECT_TRUE(platform.message_texts().value(0).startsWith("Unable To Save The Panel Icon In:"));
    EXPECT_EQ(icon_file(), file);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(icon_loads, 1);
}

TEST_F(PanelIconDialogTest, PickFollowsThePointerAndAClickFixesTheColour) {
    const auto dialog = open();
    dialog->transparent_option()->click();
    QImage& icon = dialog->working_icon()->surface();
    icon.setPixel(3, 4, qRgb(11, 22, 33));
    icon.setPixel(9, 9, qRgb(44, 55, 66));
    const PackedRgb before = dialog->transparent_color();
    const QImage shown_before = panel_icon_of(*dialog->preview_panel());

    // With the toggle up, pointer moves over the icon are ignored.
    send_mouse(dialog->working_icon(), QEvent::MouseMove, {3, 4}); // toggle up: nothing happens
    EXPECT_EQ(dialog->transparent_color(), before);

    dialog->pick_color_toggle()->click();
    ASSERT_TRUE(dialog->pick_color_toggle()->isChecked());
    send_mouse(dialog->working_icon(), QEvent::MouseMove, {3, 4});
    EXPECT_EQ(dialog->transparent_color(), packed(11, 22, 33));
    // The swatch shows the colour under the pointer at once; (20, 10) lies inside its 41x21 box.
    EXPECT_EQ(dialog->transparent_color_swatch()->surface().pixel(20, 10), qRgb(11, 22, 33));
    send_mouse(dialog->working_icon(), QEvent::MouseMove, {9, 9});
    EXPECT_EQ(dialog->transparent_color(), packed(44, 55, 66));
    // Moving alone does not change what the panel shows.
    EXPECT_EQ(panel_icon_of(*dialog->preview_panel()), shown_before);

    // A press fixes the colour and releases the toggle. Only then does the panel change: (9, 9),
    // now the key, shows the back colour, and (3, 4) keeps its own.
    send_mouse(dialog->working_icon(), QEvent::MouseButtonPress, {9, 9});
    EXPECT_FALSE(dialog->pick_color_toggle()->isChecked());
    EXPECT_EQ(dialog->transparent_color(), packed(44, 55, 66));
    EXPECT_EQ(panel_icon_of(*dialog->preview_panel()).pixel(9, 9), qRgb(200, 10, 20));
    EXPECT_EQ(panel_icon_of(*dialog->preview_panel()).pixel(3, 4), qRgb(11, 22, 33));
}

TEST_F(PanelIconDialogTest, CustomPicturesByExtensionAndWhatCannotBeLoaded) {
    // The picture is blue with a yellow bottom-right quarter, so each part of the working icon can
    // be traced to its source.
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            picture.setPixel(x, y, qRgb(255, 255, 0));
    const QString jpg = picture_file(QStringLiteral("photo.JPG"), picture, "JPEG");
    const QString jpeg = picture_file(QStringLiteral("photo.jpeg"), picture, "JPEG");
    const QString bmp = picture_file(QStringLiteral("picture.bmp"), picture, "BMP");
    const QString broken = game.root() + QStringLiteral("/broken.ico");
    // The file has a picture extension but text for content.
    TempGame::write(broken, "not a picture at all");

    const auto dialog = open();
    // Custom enables the path box and the browse button. With no file chosen yet, the icon stays
    // the default.
    dialog->custom_icon_option()->click();
    EXPECT_TRUE(dialog->picture_path()->isEnabled());
    EXPECT_TRUE(dialog->browse_button()->isEnabled());
    EXPECT_EQ(dialog->working_icon()->surface(), panel_icon::default_icon()); // no file yet: unchanged

    // The extension test ignores case; ".jpeg" is not one of the three.
    platform.file_dialog_answers.enqueue(jpg);
    dialog->browse_button()->click();
    EXPECT_EQ(platform.file_dialog_titles.value(0), "Pick Any Picture You Like");
    EXPECT_EQ(platform.file_dialog_filters.value(0), "Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico");
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(dialog->picture_path()->text(), jpg);
    // The user's picture keeps its full 32x32.
    EXPECT_EQ(dialog->user_picture()->surface().size(), QSize(32, 32));
    const QImage from_jpg = dialog->working_icon()->surface().copy();
    // The tolerance of 8 allows for JPEG's lossy colours. (2, 2) lies in the blue part and (13,
    // 13) in the yellow part.
    EXPECT_NEAR(qBlue(from_jpg.pixel(2, 2)), 255, 8);
    EXPECT_NEAR(qRed(from_jpg.pixel(13, 13)), 255, 8);

    platform.file_dialog_answers.enqueue(jpeg);
    dialog->browse_button()->click();
    // A rejected extension leaves the path and the icon as the JPG left them.
    EXPECT_EQ(platform.message_texts(), QStringList{"Invalid File Type. You Have To Choose An Image File."});
    EXPECT_EQ(dialog->picture_path()->text(), jpg);
    EXPECT_EQ(dialog->working_icon()->surface(), from_jpg);

    platform.messages.clear();
    platform.file_dialog_answers.enqueue(broken);
    dialog->browse_button()->click();
    // The extension passes, but loading fails, which gives one message and leaves the icon
    // unchanged.
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.contains("Could Not Be Loaded As A Picture"));
    EXPECT_EQ(dialog->working_icon()->surface(), from_jpg);

#ifndef Q_OS_WIN // no FIFOs there; the file services refuse device names (file_services_test)
    // A FIFO named like a picture is not a picture either, and is not waited on.
    const FifoWatchdog pipe(game.root() + QStringLiteral("/pipe.bmp"));
    ASSERT_TRUE(pipe.created());
    platform.messages.clear();
    platform.file_dialog_answers.enqueue(game.root() + QStringLiteral("/pipe.bmp"));
    dialog->browse_button()->click();
    // The load must return without waiting on the pipe.
    EXPECT_FALSE(pipe.fired()) << "the picture dialog blocked on a FIFO";
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.contains("Could Not Be Loaded As A Picture"));
    EXPECT_EQ(dialog->working_icon()->surface(), from_jpg);
#endif

    // A cancelled dialog changes nothing.
    platform.messages.clear();
    // Nothing is queued, so the file dialog answers as cancelled, with no message and no change.
    dialog->browse_button()->click();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(dialog->working_icon()->surface(), from_jpg);

    platform.file_dialog_answers.enqueue(bmp);
    dialog->browse_button()->click();
    const QImage from_bmp = dialog->working_icon()->surface().copy();
    // The BMP is lossless, so exact colours hold.
    EXPECT_EQ(from_bmp.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(from_bmp.pixel(15, 15), qRgb(255, 255, 0));
    // The transparent colour follows the new icon's top-left pixel, blue here.
    EXPECT_EQ(dialog->transparent_color(), packed(0, 0, 255));

    // Default and back to Custom reloads the named file; a file gone since changes nothing.
    dialog->default_icon_option()->click();
    EXPECT_EQ(dialog->working_icon()->surface(), panel_icon::default_icon());
    dialog->custom_icon_option()->click();
    // Going back to Custom reloads the named file.
    EXPECT_EQ(dialog->working_icon()->surface(), from_bmp);
    dialog->default_icon_option()->click();
    QFile::remove(bmp);
    // Once the named file is gone, Custom falls back to the default icon, silently.
    dialog->custom_icon_option()->click();
    EXPECT_EQ(dialog->working_icon()->surface(), panel_icon::default_icon());
    EXPECT_TRUE(platform.messages.isEmpty());

    // Spanish messages.
    session.settings().language = Language::Spanish;
    platform.file_dialog_answers.enqueue(jpeg);
    dialog->browse_button()->click();
    EXPECT_EQ(
        platform.message_texts(),
        QStringList{QString::fromUtf8("Archivo Inválido. Debe Seleccionar Un Archivo De Imagen Válido.")});
    EXPECT_EQ(platform.file_dialog_titles.last(), "Seleccione La Imagen Que Desee");
}

TEST_F(PanelIconDialogTest, CancelWritesNothing) {
    // before holds the 786 zero bytes written in SetUp.
    const QByteArray before = icon_file();
    const auto dialog = open();
    dialog->transparent_option()->click();
    dialog->cancel_button()->click();
    EXPECT_EQ(icon_file(), before);
    // No disabled icon file was ever written in this test; the read helper returns "<missing>" for
    // it.
    EXPECT_EQ(disabled_file(), QByteArray("<missing>"));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(dialog->isVisible());
    // Cancel reports no icon load, enables the main widget again and hides the dialog.
    EXPECT_EQ(icon_loads, 0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/main_window.h"

#include "controls/preview_panel.h"
#include "editor/about_dialog.h"
#include "editor/background_progress.h"
#include "editor/color_strip_controller.h"
#include "editor/editing_strips.h"
#include "editor/font_strip_controller.h"
#include "editor/game_dialog.h"
#include "editor/history_window.h"
#include "editor/in_game_scene.h"
#include "editor/language_dialog.h"
#include "editor/menu_scene.h"
#include "editor/panel_icon_dialog.h"
#include "editor/preview_pane.h"
#include "editor/readability_mark.h"
#include "editor/startup_song_dialog.h"
#include "editor/theme_export.h"
#include "editor/themes_window.h"
#include "game/game_paths.h"
#include "game/steam_libraries.h"
#include "images/builtin_picture.h"
#include "images/panel_icon.h"
#include "platform/dialog_convention.h"
#include "platform/platform.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {
// The fixed client size that all child geometries are laid out in; the bottom row at y 714, 23
// high, ends at 737, four pixels above 741.
constexpr int kClientWidth = 828;
constexpr int kClientHeight = 741;

// Makes a child button with an object name and a place; its caption and tooltip come later from
// apply_language_texts.
QPushButton* push_button(const char* name, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}
} // namespace

// Widgets come first, then the controllers and the mark that take references to them, then the
// connections, and apply_language_texts last, since it writes into every button, every strip and
// the mark.
MainWindow::MainWindow(Platform& platform, QWidget* parent) : QWidget(parent), session_(platform, *this) {
    setWindowTitle(QStringLiteral("Paletrix v3.0 Final"));
    setWindowIcon(
        QIcon(QPixmap::fromImage(read_builtin_picture(QStringLiteral(":/images/window_icon.png")))));
    setFixedSize(kClientWidth, kClientHeight);
    // CustomizeWindowHint with only the title and close hints leaves a title bar with just a close
    // button, and no minimize or maximize.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window's own controls use the classic small dialog face; the preview sets its own.
    QFont dialog_font(QStringLiteral("Tahoma"));
    dialog_font.setPointSizeF(8.25);
    setFont(dialog_font);

    build_top_row();
    color_strip_ = new ColorStrip(this);
    color_strip_->setGeometry(6, 24, 246, 60);
    font_strip_ = new FontStrip(this);
    font_strip_->setGeometry(257, 24, 447, 60);
    transparency_strip_ = new TransparencyStrip(this);
    transparency_strip_->setGeometry(709, 24, 113, 60);
    preview_ = new PreviewPane(this);
    preview_->setGeometry(6, 85, 816, 623);
    build_bottom_row();

    // Both controllers work on the window's own document and context and repaint the one shared
    // preview.
    color_controller_ = new ColorStripController(*color_strip_, *transparency_strip_, document(), context(),
                                                 *preview_, *this);
    font_controller_ = new FontStripController(*font_strip_, document(), context(), *preview_, this);
    readability_mark_ = new ReadabilityMark(*preview_, *color_strip_->item_list(), context());
    // The mark follows the choice of item; a click on it chooses the other item of its pair.
    connect(color_strip_->item_list(), &QComboBox::currentTextChanged, readability_mark_,
            [this] { readability_mark_->show_for(document().model()); });
    // The name and tracker flag become a color list row, and selecting that row goes through the
    // controller just as a user's choice would.
    connect(readability_mark_, &ReadabilityMark::item_clicked, this,
            [this](const QString& name, bool in_tracker) {
                select_color_item(color_controller_->list_index_of(name, in_tracker));
            });
    // A font controller that cannot continue ends the program.
    connect(font_controller_, &FontStripController::cannot_continue, this, &MainWindow::end_program);

    // A press on the preview chooses the items that paint what was pressed, through the lists'
    // own choice handling; an item missing from a list selects its first entry.
    connect(preview_, &PreviewPane::color_item_picked, this, [this](const QString& name, bool in_tracker) {
        select_color_item(color_controller_->list_index_of(name, in_tracker));
    });
    // Font picks always pass true as the tracker flag to list_index_of, while color picks pass the
    // pressed item's own flag.
    connect(preview_, &PreviewPane::font_item_picked, this,
            [this](const QString& name) { select_font_item(font_controller_->list_index_of(name, true)); });
    // The title icon does what the Panel Icon button does.
    connect(preview_, &PreviewPane::panel_icon_pressed, panel_icon_button_, &QPushButton::click);
    // Movements over the window itself (and over the preview's frame, which passes them on)
    // leave the preview controls.
    setMouseTracking(true);

    // Drops are accepted at window level; dragEnterEvent decides which drags qualify.
    setAcceptDrops(true);
    install_shortcuts();
    // Undo button state follows every history change, and a restored step brings the strips and
    // the preview back to what it changed.
    connect(&document(), &SchemeDocument::history_changed, this, &MainWindow::update_undo_buttons);
    connect(&document(), &SchemeDocument::restored, this, &MainWindow::show_restored);
    apply_language_texts();
}

void MainWindow::install_shortcuts() {
    // Window shortcuts work wherever the focus is in this window, and never in another window.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        // Each shortcut is parented to this window, so it lives exactly as long as the window
        // does.
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
    // Both Ctrl+Shift+Z and Ctrl+Y redo.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redo(); });
    // Ctrl+S clicks the Save button, so it takes the same path as a mouse click, and only when no
    // dialog is open and the window is enabled.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (!dialog_open() && isEnabled())
            save_button_->click();
    });
}

// The seven dialogs the window owns; an entry is null until its dialog is first opened.
std::array<QWidget*, 7> MainWindow::dialogs() const {
    return {language_dialog_.get(), about_dialog_.get(),    game_dialog_.get(),   panel_icon_dialog_.get(),
            song_dialog_.get(),     history_window_.get(), themes_window_.get()};
}

bool MainWindow::dialog_open() const {
    // Any application-wide modal or popup counts as open, even one that is not among dialogs().
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    // A visible owned dialog also counts, whether or not it is modal.
    for (const QWidget* dialog : dialogs())
        if (dialog && dialog->isVisible())
            return true;
    return false;
}

void MainWindow::undo() {
    // Ignored while any dialog is up or the window is disabled, so the history never changes under
    // an open dialog.
    if (!dialog_open() && isEnabled())
        document().undo();
}

void MainWindow::redo() {
    if (!dialog_open() && isEnabled())
        document().redo();
}

bool MainWindow::import_theme_from(const QString& path) {
    // Returns false without importing while blocked; otherwise it returns the session's import
    // result.
    if (dialog_open() || !isEnabled())
        return false;
    return session_.import_theme(path);
}

namespace {

// The one local file or folder a drag carries; empty when it carries anything else.
QString dropped_path(const QMimeData* data) {
    // Only exactly one URL that is also a local file passes; two dropped files or a web link give
    // an empty path.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return QString();
    return data->urls().first().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only a single local path with no dialog open shows the drag as acceptable; anything else is
    // refused.
    if (!dropped_path(event->mimeData()).isEmpty() && !dialog_open())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // The dialog check is not repeated here; import_theme_from makes it when the deferred import
    // runs.
    const QString path = dropped_path(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop is accepted now and the import is deferred with a zero-delay timer that runs on a
    // later event loop pass; the lambda keeps its own copy of the path.
    event->acceptProposedAction();
    // Imported once the drop has finished, so that its messages do not hold the drag source.
    QTimer::singleShot(0, this, [this, path] { import_theme_from(path); });
}

void MainWindow::update_undo_buttons() {
    const SchemeDocument& history = document();
    // A null step means there is nothing to undo or redo, which disables that button and leaves
    // the bare verb as its tooltip.
    const EditStep* undo_step = history.undo_step();
    const EditStep* redo_step = history.redo_step();
    undo_button_->setEnabled(undo_step != nullptr);
    redo_button_->setEnabled(redo_step != nullptr);
    // The verb and the step's name make one text, so that each language joins them its own way.
    undo_button_->setToolTip(
        undo_step ? context().translate("MainWindow", "Undo %1").arg(history.step_name(*undo_step))
                  : context().translate("MainWindow", "Undo"));
    redo_button_->setToolTip(
        redo_step ? context().translate("MainWindow", "Redo %1").arg(history.step_name(*redo_step))
                  : context().translate("MainWindow", "Redo"));
}

// Brings the strips back to what a restored step touched: its own color or font item, or both
// currently selected items when the step is neither kind.
void MainWindow::show_restored(const EditStep& step) {
    if (step.changes_color_item()) {
        color_controller_->select(color_controller_->list_index_of(step.item_name, step.in_tracker));
    } else if (step.changes_font_item()) {
        font_controller_->show_item_without_writing(
            font_controller_->list_index_of(step.item_name, step.in_tracker));
    } else {
        // A whole scheme came back: both strips show their selected items' values again.
        color_controller_->select(color_strip_->item_list()->currentIndex());
        font_controller_->show_item_without_writing(font_strip_->item_list()->currentIndex());
    }
    // Both preview layers repaint whatever kind of step came back.
    repaint_preview_colors();
    repaint_preview_fonts();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_top_row() {
    panel_icon_button_ = push_button("panel_icon_button", QRect(6, 5, 116, 17), this);
    song_button_ = push_button("song_button", QRect(126, 5, 116, 17), this);
    undo_button_ = push_button("undo_button", QRect(246, 5, 82, 17), this);
    redo_button_ = push_button("redo_button", QRect(332, 5, 82, 17), this);
    // Both buttons start disabled; update_undo_buttons, run at the end of the constructor, then
    // sets them from the history.
    undo_button_->setEnabled(false);
    redo_button_->setEnabled(false);
    connect(undo_button_, &QPushButton::clicked, this, &MainWindow::undo);
    connect(redo_button_, &QPushButton::clicked, this, &MainWindow::redo);
    // In the free space of the row, beside Language.
    game_button_ = push_button("game_button", QRect(567, 6, 82, 17), this);
    // Language and About follow Game at 82 wide with 4-pixel gaps: 567+82+4 gives 653, 653+82+4
    // gives 739, and the row ends at 821, within 828.
    language_button_ = push_button("language_button", QRect(653, 6, 82, 17), this);
    about_button_ = push_button("about_button", QRect(739, 6, 82, 17), this);
    connect(panel_icon_button_, &QPushButton::clicked, this, &MainWindow::open_panel_icon_dialog);
    connect(song_button_, &QPushButton::clicked, this, &MainWindow::open_song_dialog);
    connect(language_button_, &QPushButton::clicked, this, &MainWindow::open_language_dialog);
    connect(about_button_, &QPushButton::clicked, this, &MainWindow::open_about_dialog);
    connect(game_button_, &QPushButton::clicked, this, &MainWindow::open_game_dialog);
}

void MainWindow::build_bottom_row() {
    // The bottom buttons are 110 wide at a step of 114, except for the 15-pixel gaps around
    // History: 234+110+15 gives 359, and 359+110+15 gives 484.
    run_game_button_ = push_button("run_game_button", QRect(6, 714, 110, 23), this);
    // Import lives in the Themes window, beside the themes it adds to.
    themes_button_ = push_button("themes_button", QRect(120, 714, 110, 23), this);
    connect(themes_button_, &QPushButton::clicked, this, &MainWindow::show_themes);
    export_button_ = push_button("export_button", QRect(234, 714, 110, 23), this);
    connect(export_button_, &QPushButton::clicked, this,
            [this] { export_theme(context(), document().model(), *preview_); });
    // In the free space of the row, between Export and Factory Default.
    history_button_ = push_button("history_button", QRect(359, 714, 110, 23), this);
    connect(history_button_, &QPushButton::clicked, this, &MainWindow::show_history);
    factory_default_button_ = push_button("factory_default_button", QRect(484, 714, 110, 23), this);
    save_button_ = push_button("save_button", QRect(598, 714, 110, 23), this);
    load_button_ = push_button("load_button", QRect(712, 714, 110, 23), this);
    // These four buttons hand straight over to the session's own actions.
    connect(run_game_button_, &QPushButton::clicked, this, [this] { session_.run_game(); });
    connect(factory_default_button_, &QPushButton::clicked, this,
            [this] { session_.restore_factory_scheme(); });
    connect(save_button_, &QPushButton::clicked, this, [this] { session_.save_scheme(); });
    connect(load_button_, &QPushButton::clicked, this, [this] { session_.load_scheme(); });
}

EditorSession::Start MainWindow::start() {
    // The installed fonts are listed and the window centered only on Go; any other result is
    // passed back untouched.
    const auto result = session_.start();
    if (result == EditorSession::Start::Go) {
        font_controller_->show_installed_fonts(session_.installed_fonts());
        // Centers on the primary screen's full geometry: with a 1920x1080 screen and the 828x741
        // client rect, 959-413 and 539-370 place the window at 546,169.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
    return result;
}

MenuScene* MainWindow::menu_scene() const {
    return preview_->menu_scene();
}

InGameScene* MainWindow::in_game_scene() const {
    return preview_->in_game_scene();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first activation runs from the event loop once the window is up, so its dialogs and
    // the scheme load never hold back the window's first frame.
    if (!activation_scheduled_) {
        // activation_scheduled_ keeps every later show from scheduling the activation again.
        activation_scheduled_ = true;
        QTimer::singleShot(0, this, &MainWindow::run_first_activation);
    }
}

void MainWindow::run_first_activation() {
    const auto result = session_.first_activation();
    // A Quit result marks the window as quitting, so that closeEvent lets it close.
    if (result == EditorSession::Start::Quit)
        quitting_ = true;
    // startup_finished_ is optional; when it is set, it receives the result either way.
    if (startup_finished_)
        startup_finished_(result);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // quitting_ is tested first, so a quitting window never asks the session; otherwise the
    // session's closing() decides, and false keeps the window open.
    if (!quitting_ && !session_.closing()) {
        event->ignore();
        return;
    }
    // A dialog left open would keep the program running with no main window.
    for (QWidget* dialog : dialogs())
        if (dialog)
            dialog->close();
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // The event is accepted so that it goes no further up the parent chain.
    event->accept();
    preview_->leave_controls();
}

// ---- the strips and the preview ----------------------------------------------------------------------

void MainWindow::show_item_lists() {
    // Both controllers refill their item lists; show_scheme adds the preview repaints on top of
    // this.
    color_controller_->show_labels();
    font_controller_->show_labels();
}

void MainWindow::show_scheme() {
    show_item_lists();
    repaint_preview_colors();
    repaint_preview_fonts();
}

void MainWindow::select_color_item(int list_index) {
    // Goes through the controller, so a pick from the preview or the mark acts like a choice made
    // in the list.
    color_controller_->select(list_index);
}

void MainWindow::select_font_item(int list_index) {
    font_controller_->select(list_index);
}

void MainWindow::repaint_preview_colors() {
    preview_->repaint_colors(document().model());
}

void MainWindow::repaint_preview_fonts() {
    // Font painting is left to the font controller, while colors are painted by the preview
    // straight from the model.
    font_controller_->repaint_preview();
}

void MainWindow::load_panel_icon() {
    // The icon is read from the folder of the game executable named in the settings.
    preview_->load_panel_icon(platform(), game_folder(context().settings.game_executable));
}

void MainWindow::show_background_loader() {
    // The progress window composes the game's menu background into the menu scene; it closes
    // itself and gives this window back when it is done.
    BackgroundProgressWindow progress(context());
    // progress is a local, so it is destroyed when this method returns; the composed picture
    // reaches the preview only through the callback.
    open_dialog(*this, progress, DialogFrame::Borderless);
    progress.compose_background(*this,
                                [this](const QImage& background) { preview_->set_background(background); });
}

// ---- top row ----------------------------------------------------------------------------------------

void MainWindow::open_panel_icon_dialog() {
    const QString game = game_folder(context().settings.game_executable);
    const QString folder = panel_icon::folder_text(game);
    // The dialog is built only when the icon file exists; otherwise the message names the folder
    // it was looked for in.
    if (!platform().file_exists(native_path(panel_icon::icon_path_text(game)))) {
        context().show_message(
            context()
                .translate("MainWindow", "Cant find file icon_steam.tga should be in \"%1\"")
                .arg(native_path(folder)));
        return;
    }
    // Each press replaces and destroys any earlier dialog; its callback reloads the panel icon
    // into the preview.
    panel_icon_dialog_ = std::make_unique<PanelIconDialog>(context(), *this, [this] { load_panel_icon(); });
    // menu_scene() and its panel are dereferenced without a check, so the preview's menu scene
    // must already exist here.
    panel_icon_dialog_->show_for(menu_scene()->background(), *menu_scene()->panel());
}

void MainWindow::open_song_dialog() {
    // A fresh song dialog on each press, in the current language, for the game named in the
    // settings.
    song_dialog_ = std::make_unique<StartupSongDialog>(platform(), context().language(),
                                                       context().settings.game_executable);
    song_dialog_->open_over(*this);
}

void MainWindow::open_language_dialog() {
    // Recreated on each press, so its language_at_open() is the language that was current at this
    // press.
    language_dialog_ = std::make_unique<LanguageDialog>(session_, *this);
    language_dialog_->show_for(context().language());
}

void MainWindow::open_about_dialog() {
    about_dialog_ = std::make_unique<AboutDialog>(context().language());
    open_dialog(*this, *about_dialog_, DialogFrame::CloseBox);
}

void MainWindow::show_history() {
    // A visible History window is left as it is, while a hidden one is replaced with a fresh
    // window.
    if (history_window_ && history_window_->isVisible())
        return;
    history_window_ =
        std::make_unique<HistoryWindow>(session_, menu_scene()->background(), preview_->panel_icon());
    open_dialog(*this, *history_window_, DialogFrame::CloseBox);
}

void MainWindow::show_themes() {
    if (themes_window_ && themes_window_->isVisible())
        return;
    // theme_looks_ is made once and then shared by every later Themes window.
    if (!theme_looks_)
        theme_looks_ = std::make_unique<ThemeLooks>();
    // The callback repaints the preview from the document's model.
    themes_window_ = std::make_unique<ThemesWindow>(session_, *preview_, [this] { preview_->paint_scheme(document().model()); },
                                                    *theme_looks_, menu_scene()->background(),
                                                    preview_->panel_icon());
    open_dialog(*this, *themes_window_, DialogFrame::CloseBox);
    // Beside the main window where the screen has room, so that the preview it shows the
    // chosen theme in stays in view; else at the screen's right edge, over the least of it.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect main = frameGeometry();
        const QRect themes = themes_window_->frameGeometry();
        // top is the main window's top held within the room; std::max keeps the upper bound from
        // falling below room.top() when the Themes window is taller than the room, which
        // std::clamp requires.
        const int top = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - themes.height()));
        const int right = main.right() + 1;
        const int left = main.left() - themes.width();
        // Right of the main window if it fits, else left of it, else flush with the room's right
        // edge; with a room of 0-1919, a main window of 500-1339 and a 400-wide Themes window,
        // 1340+400 = 1740 ≤ 1920, so it goes right.
        if (right + themes.width() <= room.right() + 1)
            themes_window_->move(right, top);
        else if (left >= room.left())
            themes_window_->move(left, top);
        else
            themes_window_->move(room.right() + 1 - themes.width(), top);
    }
}

void MainWindow::open_game_dialog() {
    // A new game dialog on each press, replacing the old one.
    game_dialog_ = std::make_unique<GameDialog>(session_);
    open_dialog(*this, *game_dialog_, DialogFrame::CloseBox);
}

// ---- texts --------------------------------------------------------------------------------------------

void MainWindow::apply_language_texts() {
    // Each button's caption and tooltip.
    struct ButtonTexts {
        QPushButton* button;
        const char* caption;
        const char* tooltip;
    };
    // QT_TRANSLATE_NOOP only marks these strings for extraction; the loop below translates them
    // through context().
    const ButtonTexts buttons[] = {
        {panel_icon_button_, QT_TRANSLATE_NOOP("MainWindow", "Panel Icon"),
         QT_TRANSLATE_NOOP("MainWindow", "Change The Panels Steam Icon")},
        {song_button_, QT_TRANSLATE_NOOP("MainWindow", "Background Music"),
         QT_TRANSLATE_NOOP("MainWindow", "Change Your In Game Background Music")},
        {language_button_, QT_TRANSLATE_NOOP("MainWindow", "Language"),
         QT_TRANSLATE_NOOP("MainWindow", "Change Programs Language")},
        {about_button_, QT_TRANSLATE_NOOP("MainWindow", "About"),
         QT_TRANSLATE_NOOP("MainWindow", "See The Developer Notes")},
        {game_button_, QT_TRANSLATE_NOOP("MainWindow", "Game..."),
         QT_TRANSLATE_NOOP("MainWindow", "Choose The Game To Edit")},
        {run_game_button_, QT_TRANSLATE_NOOP("MainWindow", "Run Cs"),
         QT_TRANSLATE_NOOP("MainWindow", "Run The Game")},
        {themes_button_, QT_TRANSLATE_NOOP("MainWindow", "Themes..."),
         QT_TRANSLATE_NOOP("MainWindow", "Start From A Theme: Those Of Paletrix And Those You Imported Or Exported")},
        {export_button_, QT_TRANSLATE_NOOP("MainWindow", "Export..."),
         QT_TRANSLATE_NOOP("MainWindow", "Share This Scheme As A Zip With Pictures Of The Preview")},
        {history_button_, QT_TRANSLATE_NOOP("MainWindow", "History..."),
         QT_TRANSLATE_NOOP("MainWindow", "See The Scheme Files Kept At Each Save And Restore One")},
        {factory_default_button_, QT_TRANSLATE_NOOP("MainWindow", "Factory Default"),
         QT_TRANSLATE_NOOP("MainWindow", "Go Back To Cs Factory Defaults")},
        {save_button_, QT_TRANSLATE_NOOP("MainWindow", "Save Cs Scheme"),
         QT_TRANSLATE_NOOP("MainWindow", "Save The Current Cs Scheme")},
        {load_button_, QT_TRANSLATE_NOOP("MainWindow", "Load Cs Scheme"),
         QT_TRANSLATE_NOOP("MainWindow", "Load Your Actual Cs Scheme")},
    };
    for (const ButtonTexts& texts : buttons) {
        texts.button->setText(context().translate("MainWindow", texts.caption));
        texts.button->setToolTip(context().translate("MainWindow", texts.tooltip));
    }
    color_strip_->item_caption()->setText(context().translate("MainWindow", "Color Label"));
    color_strip_->swatch_caption()->setText(context().translate("MainWindow", "Color"));
    color_strip_->factory_color_button()->setToolTip(
        context().translate("MainWindow", "Set The Default Color For This Item"));
    font_strip_->item_caption()->setText(context().translate("MainWindow", "Font Label"));
    font_strip_->size_caption()->setText(context().translate("MainWindow", "Size"));
    font_strip_->typeface_caption()->setText(context().translate("MainWindow", "Font"));
    font_strip_->style_caption()->setText(context().translate("MainWindow", "Style"));
    // The style toggles' tooltips are English in the Spanish interface too.
    font_strip_->italic_toggle()->setToolTip(context().translate("MainWindow", "Italic"));
    font_strip_->underline_toggle()->setToolTip(context().translate("MainWindow", "Underlined"));
    font_strip_->antialias_toggle()->setToolTip(context().translate("MainWindow", "Antialias"));
    font_strip_->drop_shadow_toggle()->setToolTip(context().translate("MainWindow", "Drop Shadow"));
    transparency_strip_->caption()->setText(context().translate("MainWindow", "Transparency"));
    preview_->setTitle(context().translate("MainWindow", "Preview"));
    // The mark is shown again for the current model once the texts have changed.
    readability_mark_->show_for(document().model());
    undo_button_->setText(context().translate("MainWindow", "Undo"));
    redo_button_->setText(context().translate("MainWindow", "Redo"));
    // Redoes the undo and redo tooltips, which depend on both the history and the language.
    update_undo_buttons();
}

void MainWindow::end_program() {
    // Nothing is offered for saving: the program cannot go on.
    quitting_ = true;
    // quitting_ is set before close() so that closeEvent accepts without asking the session;
    // exit(0) then stops the event loop.
    close();
    QCoreApplication::exit(0);
}

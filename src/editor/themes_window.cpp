// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/themes_window.h"

#include "editor/editor_session.h"
#include "editor/history_window.h"
#include "editor/preview_pane.h"
#include "editor/readability.h"
#include "editor/scheme_fault_text.h"
#include "platform/platform.h"
#include "themes/theme_reader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

const ThemeLook* ThemeLooks::find(const QString& key) const {
    const auto found = looks_.constFind(key);
    return found == looks_.constEnd() ? nullptr : &*found;
}

// An existing look under the same key is replaced, and drawn_ counts every store, replacements
// included.
void ThemeLooks::store(const QString& key, ThemeLook look) {
    looks_.insert(key, std::move(look));
    ++drawn_;
}

namespace {

// The picture shown until a theme's own is drawn, and for a theme that cannot be used.
QPixmap blank_picture(QColor color) {
    // The picture has the list's icon size, filled with one flat colour.
    QPixmap picture(ThemesWindow::kPictureSize);
    picture.fill(color);
    return picture;
}

// Used for the text of a theme that is hard to read or cannot be used.
const QColor kHardToReadColor(0xa0, 0x00, 0x00);

} // namespace

ThemesWindow::ThemesWindow(EditorSession& session, PreviewPane& preview, std::function<void()> show_document,
                           ThemeLooks& looks, const QImage& background, const QImage& panel_icon)
    : session_(session), preview_(preview), show_document_(std::move(show_document)), looks_(looks),
      background_(background), panel_icon_(panel_icon) {
    const EditorContext& context = session_.context();
    setWindowTitle(context.translate("ThemesWindow", "Themes"));
    QFont dialog_font(QStringLiteral("Tahoma"));
    dialog_font.setPointSizeF(8.25);
    setFont(dialog_font);

    caption_ = new QLabel(context.translate("ThemesWindow", "Choose A Theme To See It In The Preview. Apply "
                                                            "Takes It Into The Editor; Nothing Is Written "
                                                            "Until You Save."),
                          this);
    caption_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("theme_list"));
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWrapping(true);
    list_->setIconSize(kPictureSize);
    // The grid is wider and taller than the picture to leave room for the two-line caption under
    // it.
    list_->setGridSize(QSize(kPictureSize.width() + 24, kPictureSize.height() + 46));
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    import_button_ = new QPushButton(context.translate("MainWindow", "Import..."), this);
    import_button_->setToolTip(
        context.translate("MainWindow", "Try A Scheme Shared As A Zip, A Folder Or A .res File"));
    remove_button_ = new QPushButton(context.translate("ThemesWindow", "Remove"), this);
    remove_button_->setToolTip(context.translate("ThemesWindow", "Remove This Theme Of Yours From The List"));
    apply_button_ = new QPushButton(context.translate("ThemesWindow", "Apply"), this);
    apply_button_->setToolTip(context.translate("ThemesWindow", "Take This Theme Into The Editor"));
    cancel_button_ = new QPushButton(context.translate("ThemesWindow", "Cancel"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import_button_);
    buttons->addWidget(remove_button_);
    buttons->addStretch(1);
    buttons->addWidget(apply_button_);
    buttons->addWidget(cancel_button_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // Two columns of pictures, three rows in view.
    resize(2 * list_->gridSize().width() + 60, 3 * list_->gridSize().height() + 110);

    // A change of row previews that theme; double-click, Apply and Enter all lead to apply_chosen.
    connect(list_, &QListWidget::currentRowChanged, this, &ThemesWindow::chosen_changed);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ThemesWindow::apply_chosen);
    connect(apply_button_, &QPushButton::clicked, this, &ThemesWindow::apply_chosen);
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);
    connect(remove_button_, &QPushButton::clicked, this, &ThemesWindow::remove_chosen);
    connect(import_button_, &QPushButton::clicked, this, &ThemesWindow::import_from_file);
    // Fills the list at once and starts drawing the pictures in the background.
    list_themes();
}

ThemesWindow::~ThemesWindow() = default;

QString ThemesWindow::shown_name(const ThemeEntry& theme) const {
    // A built-in theme's name is translated using its Latin-1 name as the source text; the
    // player's own themes show their stored name.
    return theme.built_in ? session_.context().translate("BuiltInTheme", theme.name.toLatin1().constData())
                          : theme.name;
}

// The key holds the folder, the folder's modification time for own themes (0 for built-in ones)
// and the cache keys of the background and the panel icon, so a change to any of them gives a new
// key and the picture is drawn again.
QString ThemesWindow::look_key(const ThemeEntry& theme) const {
    // An own theme's folder is made anew when a theme of that name is kept again.
    const qint64 made = theme.built_in ? 0 : QFileInfo(theme.folder).lastModified().toMSecsSinceEpoch();
    return theme.folder + u'\n' + QString::number(made) + u'\n' +
           QString::number(background_.cacheKey()) + u'\n' + QString::number(panel_icon_.cacheKey());
}

void ThemesWindow::list_themes() {
    // Bumping listing_ makes any draw already queued from an earlier listing do nothing.
    ++listing_;
    // The chosen theme is found again by its folder after the rebuild; when it is gone select
    // stays -1 and no row is current.
    const QString chosen_folder = chosen() ? chosen()->theme.folder : QString();
    // Signals of the list being rebuilt are not the player's choices.
    const QSignalBlocker blocker(list_);
    // Row i of list_ and entries_[i] always describe the same theme.
    entries_.clear();
    list_->clear();
    const QPixmap waiting = blank_picture(QColor(0x40, 0x40, 0x40));
    int select = -1;
    for (const ThemeEntry& theme : ThemeLibrary(session_.context().platform).list()) {
        // Two lines from the start: the second takes the readability mark once it is drawn.
        auto* item = new QListWidgetItem(QIcon(waiting), shown_name(theme) + QStringLiteral("\n "), list_);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        item->setToolTip(theme.built_in ? session_.context().translate("ThemesWindow", "Comes With Paletrix")
                                        : session_.context()
                                              .translate("ThemesWindow", "Your Theme, Kept In:\n%1")
                                              .arg(theme.folder));
        if (theme.folder == chosen_folder)
            select = list_->count() - 1;
        entries_.append(Entry{theme, look_key(theme), false, std::nullopt, QString()});
        // Looks drawn before, in this opening or an earlier one, are shown at once instead of the
        // grey picture.
        if (const ThemeLook* look = looks_.find(entries_.last().look_key))
            show_look(list_->count() - 1, *look);
    }
    // Signals are still blocked, so the reselection does not repaint the preview.
    list_->setCurrentRow(select);
    update_buttons();
    next_picture_ = 0;
    schedule_next_picture();
}

// Reads a theme at most once: loaded is set before the read, so a theme that fails is not read
// again and keeps its fault text.
ThemesWindow::Entry& ThemesWindow::load(int row) {
    Entry& entry = entries_[row];
    if (entry.loaded)
        return entry;
    entry.loaded = true;
    EditorContext& context = session_.context();
    const ThemeContents contents = read_theme(context.platform, entry.theme.folder);
    if (!contents.ok()) {
        entry.fault = theme_problem_text(contents, context.language());
        return entry;
    }
    // The theme is loaded against the document's model and the installed fonts; when no model
    // results, only the first fault is reported.
    LoadedScheme loaded = load_theme(contents, session_.document().model(), session_.installed_fonts());
    if (loaded.model)
        entry.model = std::move(loaded.model);
    else
        entry.fault = scheme_fault_text(loaded.faults.first(), context.language());
    // Carriage returns become line breaks so the fault reads properly as a tooltip.
    entry.fault.replace(u'\r', u'\n');
    return entry;
}

// One picture is drawn per pass of the event loop through a zero-delay timer, keeping the window
// responsive; all_pictures_drawn is emitted once no undrawn theme remains.
void ThemesWindow::schedule_next_picture() {
    // Skips the themes drawn already, in this opening or an earlier one.
    while (next_picture_ < entries_.size() && looks_.find(entries_[next_picture_].look_key))
        ++next_picture_;
    if (next_picture_ >= entries_.size()) {
        emit all_pictures_drawn();
        return;
    }
    const int listing = listing_;
    QTimer::singleShot(0, this, [this, listing] {
        if (listing == listing_)
            draw_next_picture();
    });
}

// Draws the theme at next_picture_, or marks it unusable, then queues the next one.
void ThemesWindow::draw_next_picture() {
    const int row = int(next_picture_);
    const Entry& entry = load(row);
    if (entry.model) {
        // One hidden pane is made on the first draw and reused, set up with the same background
        // and panel icon that are part of the look key.
        if (!pane_) {
            pane_ = std::make_unique<PreviewPane>();
            pane_->set_background(background_);
            pane_->show_panel_icon(panel_icon_);
        }
        ThemeLook look;
        look.picture = version_picture(*pane_, *entry.model, kPictureSize);
        // The texts as the picture's pane laid them out, over the same background.
        if (const auto least = least_readable(pane_readability(*pane_, *entry.model, background_)))
            look.least_contrast = least->ratio;
        looks_.store(entry.look_key, std::move(look));
        // The item is shown from the stored copy, because the local look has been moved into the
        // store.
        show_look(row, *looks_.find(entry.look_key));
    } else {
        show_fault(row);
    }
    ++next_picture_;
    schedule_next_picture();
}

// Rows that no longer exist in the list are ignored.
void ThemesWindow::show_look(int row, const ThemeLook& look) {
    QListWidgetItem* item = list_->item(row);
    if (!item)
        return;
    const EditorContext& context = session_.context();
    // The mark compares the theme's lowest contrast with kReadableContrast: at or above it reads
    // "Readable", below it "Hard To Read" in dark red.
    const bool readable = look.least_contrast >= kReadableContrast;
    item->setIcon(QIcon(QPixmap::fromImage(look.picture)));
    item->setText(shown_name(entries_[row].theme) + u'\n' +
                  (readable ? context.translate("ThemesWindow", "Readable (%1)")
                            : context.translate("ThemesWindow", "Hard To Read (%1)"))
                      .arg(contrast_text(look.least_contrast)));
    item->setForeground(readable ? list_->palette().text().color() : kHardToReadColor);
}

void ThemesWindow::show_fault(int row) {
    QListWidgetItem* item = list_->item(row);
    if (!item)
        return;
    // A dark red blank replaces the picture, and the fault text becomes the tooltip.
    item->setIcon(QIcon(blank_picture(QColor(0x80, 0x20, 0x20))));
    item->setText(shown_name(entries_[row].theme) + u'\n' +
                  session_.context().translate("ThemesWindow", "Cannot Be Used"));
    item->setToolTip(entries_[row].fault);
    item->setForeground(kHardToReadColor);
}

ThemesWindow::Entry* ThemesWindow::chosen() {
    const int row = list_ ? list_->currentRow() : -1;
    // Null when no row is current or the row is outside entries_.
    return row >= 0 && row < entries_.size() ? &entries_[row] : nullptr;
}

void ThemesWindow::chosen_changed() {
    const int row = list_->currentRow();
    if (row >= 0 && row < entries_.size()) {
        // Choosing a theme loads it if it is not loaded yet, then previews its model; a theme that
        // fails returns the preview to the document.
        const Entry& entry = load(row);
        if (entry.model) {
            preview_.paint_scheme(*entry.model);
            previewing_ = true;
        } else {
            show_fault(row);
            stop_previewing();
        }
    }
    update_buttons();
}

void ThemesWindow::stop_previewing() {
    // show_document_ is called only when a theme is in the preview, so repeated calls repaint the
    // document once.
    if (previewing_)
        show_document_();
    previewing_ = false;
}

void ThemesWindow::update_buttons() {
    const Entry* entry = chosen();
    // An entry not yet loaded keeps Apply enabled because its fault is not known yet; only a
    // loaded theme without a model disables it.
    apply_button_->setEnabled(entry && (!entry->loaded || entry->model));
    remove_button_->setEnabled(entry && !entry->theme.built_in);
}

void ThemesWindow::apply_chosen() {
    const Entry* entry = chosen();
    // applied_ blocks a second apply, for example Enter after a double-click has already applied.
    if (!entry || applied_ || (entry->loaded && !entry->model))
        return;
    // The theme's files go in as an import's do, from where the library keeps them: it is one of
    // the library's already, so no copy is kept again.
    applied_ = session_.import_theme(entry->theme.folder, EditorSession::KeepTheme::No);
    if (applied_) {
        // Clearing previewing_ before close() keeps hideEvent from painting the document back over
        // the theme just applied.
        previewing_ = false;
        close();
    }
}

void ThemesWindow::remove_chosen() {
    const Entry* entry = chosen();
    if (!entry || entry->theme.built_in)
        return;
    EditorContext& context = session_.context();
    // A copy, so the name and folder used below do not depend on entries_.
    const ThemeEntry theme = entry->theme;
    if (context.platform.message_box(
            context.translate("ThemesWindow", "Remove Your Theme \"%1\" From The List?\rIts Copy In %2 Is Deleted.")
                .arg(theme.name, theme.folder),
            Platform::Buttons::YesNo, context.translate("ThemesWindow", "Attention !!!")) != Platform::Answer::Yes)
        return;
    // A failed removal is reported, but the list is still rebuilt to show what the library holds.
    if (!ThemeLibrary(context.platform).remove(theme))
        context.show_message(context.translate("ThemesWindow", "Unable To Remove %1").arg(theme.folder));
    // The removed theme may be the one in the preview, so the document is shown again before the
    // rebuild.
    stop_previewing();
    list_themes();
}

void ThemesWindow::import_from_file() {
    EditorContext& context = session_.context();
    const QString path =
        context.platform.open_file_dialog(context.translate("MainWindow", "Import Theme"),
                                          context.translate("MainWindow", "Themes (*.zip *.res)|*.zip;*.res"));
    // Cancelling the dialog leaves the window and the preview as they were.
    if (path.isEmpty())
        return;
    stop_previewing();
    // When the import fails the window stays open and the list is rebuilt from the library.
    applied_ = session_.import_theme(path);
    if (applied_)
        close();
    else
        list_themes();
}

void ThemesWindow::keyPressEvent(QKeyEvent* event) {
    // Return and Enter apply the chosen theme instead of reaching the default key handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        apply_chosen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ThemesWindow::hideEvent(QHideEvent* event) {
    // After Apply nothing is previewed: the editor's scheme is the theme now.
    stop_previewing();
    QWidget::hideEvent(event);
}

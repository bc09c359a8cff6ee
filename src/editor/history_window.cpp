// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history_window.h"

#include "editor/editor_session.h"
#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "editor/scheme_fault_text.h"
#include "platform/platform.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

QImage version_picture(PreviewPane& pane, const SchemeModel& model, QSize size) {
    // The pane is left painted with `model`, so each call repaints all of it before the menu scene
    // is grabbed.
    pane.paint_scheme(model);
    return scene_picture(pane, PreviewScene::Menu)
        .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

namespace {

// The date and time `time` in the language's own format, with seconds (versions made within one
// minute differ in them) and without a time zone.
QString local_time_text(const QDateTime& time, Language language) {
    const QLocale locale(language_code(language));
    QString time_format = locale.timeFormat(QLocale::LongFormat);
    // Drops the time-zone field: runs of 't', optionally in parentheses, with the blanks before
    // them. For example "h:mm:ss AP t" becomes "h:mm:ss AP".
    time_format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
    return locale.toString(time.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(time.time(), time_format.trimmed());
}

// The picture shown until a version's own is drawn, and for a version that no longer reads.
QPixmap blank_picture(QColor color) {
    // The same size as the list's icons, so placeholders and drawn pictures take the same room.
    QPixmap picture(HistoryWindow::kPictureSize);
    picture.fill(color);
    return picture;
}

} // namespace

HistoryWindow::HistoryWindow(EditorSession& session, const QImage& background, const QImage& panel_icon)
    : session_(session), background_(background), panel_icon_(panel_icon) {
    const EditorContext& context = session_.context();
    setWindowTitle(context.translate("HistoryWindow", "History"));
    QFont dialog_font(QStringLiteral("Tahoma"));
    dialog_font.setPointSizeF(8.25);
    setFont(dialog_font);

    caption_ =
        new QLabel(context.translate("HistoryWindow",
                                     "The Scheme Files Of This Game As Paletrix Kept Them, Newest First:"),
                   this);
    caption_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("version_list"));
    list_->setIconSize(kPictureSize);
    list_->setSpacing(2);
    // Each row has an icon of kPictureSize and a few lines of text, so one size fits all rows.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(true);

    restore_button_ = new QPushButton(context.translate("HistoryWindow", "Restore"), this);
    restore_button_->setToolTip(
        context.translate("HistoryWindow", "Put These Scheme Files Back Into The Game And Load Them"));
    open_folder_button_ = new QPushButton(context.translate("HistoryWindow", "Open Folder"), this);
    open_folder_button_->setToolTip(
        context.translate("HistoryWindow", "Show The Folder Of This Version In The File Manager"));
    close_button_ = new QPushButton(context.translate("HistoryWindow", "Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restore_button_);
    buttons->addWidget(open_folder_button_);
    buttons->addStretch(1);
    buttons->addWidget(close_button_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // Room for three versions with their pictures and texts.
    resize(520, 600);

    // The buttons follow the current row, because Restore needs a readable version and Open Folder
    // needs any version.
    connect(list_, &QListWidget::currentRowChanged, this, &HistoryWindow::update_buttons);
    connect(list_, &QListWidget::itemDoubleClicked, this, &HistoryWindow::restore_chosen);
    connect(restore_button_, &QPushButton::clicked, this, &HistoryWindow::restore_chosen);
    connect(open_folder_button_, &QPushButton::clicked, this, &HistoryWindow::open_chosen_folder);
    connect(close_button_, &QPushButton::clicked, this, &QWidget::close);
    // Listing at construction fills the window before it is shown. The pictures follow through the
    // event loop.
    list_versions();
}

HistoryWindow::~HistoryWindow() = default;

QString HistoryWindow::entry_text(const Entry& entry) const {
    const EditorContext& context = session_.context();
    QString text = local_time_text(entry.version.kept_at, context.language());
    // The original version gets an extra line marking it.
    if (entry.version.original)
        text +=
            u'\n' + context.translate("HistoryWindow", "Original: The Files As Paletrix First Found Them");
    // An unreadable version shows its fault under the date instead of a picture.
    if (!entry.model)
        text += u'\n' + context.translate("HistoryWindow", "Cannot Be Restored:") + u'\n' + entry.fault;
    return text;
}

void HistoryWindow::list_versions() {
    // Raised before anything else, so a picture queued for the previous list fails the check in
    // schedule_next_picture and is dropped.
    ++listing_;
    // The chosen folder is kept before the list is cleared, so the same version stays selected
    // after a relist, even when a restore added a newer row and shifted the rows.
    const QString chosen_folder = chosen() ? chosen()->version.folder : QString();
    entries_.clear();
    list_->clear();
    const QPixmap waiting = blank_picture(QColor(0x40, 0x40, 0x40));
    const QPixmap unreadable = blank_picture(QColor(0x80, 0x20, 0x20));
    // Row 0, the newest version, is used when the previous choice is gone or there was none.
    int select = 0;
    for (const SchemeVersion& version : session_.context().scheme_versions().list()) {
        Entry entry{version, std::nullopt, QString()};
        // Reading the text of a pair is quick; only drawing it waits for its turn.
        LoadedScheme loaded = load_version(version.files, session_.installed_fonts());
        if (loaded.model)
            entry.model = std::move(loaded.model);
        else
            entry.fault =
                scheme_fault_text(loaded.faults.first(), session_.context().language()).replace(u'\r', u'\n');
        auto* item = new QListWidgetItem(QIcon(entry.model ? waiting : unreadable), entry_text(entry), list_);
        if (!entry.model)
            item->setForeground(QColor(0xa0, 0x00, 0x00));
        // The item was just added, so its row is count-1. Rows of list_ and indexes of entries_
        // stay aligned, which chosen() and draw_next_picture depend on.
        if (version.folder == chosen_folder)
            select = list_->count() - 1;
        entries_.append(std::move(entry));
    }
    // With no versions, a placeholder row without flags can be neither selected nor chosen.
    // entries_ stays empty, so chosen() returns null and both buttons are disabled.
    if (entries_.isEmpty()) {
        auto* item = new QListWidgetItem(
            session_.context().translate("HistoryWindow", "No Versions Yet: One Is Kept At Each Save."),
            list_);
        item->setFlags(Qt::NoItemFlags);
    } else {
        list_->setCurrentRow(select);
    }
    update_buttons();
    // Pictures restart from the first entry. If no entry is readable, all_pictures_drawn is
    // emitted before list_versions returns.
    next_picture_ = 0;
    schedule_next_picture();
}

void HistoryWindow::schedule_next_picture() {
    // Skips the versions that no longer read: they have no picture to draw.
    while (next_picture_ < entries_.size() && !entries_[next_picture_].model)
        ++next_picture_;
    if (next_picture_ >= entries_.size()) {
        emit all_pictures_drawn();
        return;
    }
    // The listing number is captured so that a turn queued before a relist does nothing. Using
    // `this` as the timer's context drops the call if the window is destroyed first.
    const int listing = listing_;
    QTimer::singleShot(0, this, [this, listing] {
        if (listing == listing_)
            draw_next_picture();
    });
}

void HistoryWindow::draw_next_picture() {
    // The pane is made only when the first picture is drawn, with the same background and panel
    // icon as the main window's preview.
    if (!pane_) {
        pane_ = std::make_unique<PreviewPane>();
        pane_->set_background(background_);
        pane_->show_panel_icon(panel_icon_);
    }
    const Entry& entry = entries_[next_picture_];
    // next_picture_ always points at a readable entry here, because schedule_next_picture skipped
    // the others.
    const QImage picture = version_picture(*pane_, *entry.model, kPictureSize);
    if (QListWidgetItem* item = list_->item(int(next_picture_)))
        item->setIcon(QIcon(QPixmap::fromImage(picture)));
    ++next_picture_;
    schedule_next_picture();
}

const HistoryWindow::Entry* HistoryWindow::chosen() const {
    // The list may not exist yet, so this guards the call while the window is still being built.
    const int row = list_ ? list_->currentRow() : -1;
    return row >= 0 && row < entries_.size() ? &entries_[row] : nullptr;
}

void HistoryWindow::update_buttons() {
    const Entry* entry = chosen();
    // Restore needs a readable model, while Open Folder works for any listed version.
    restore_button_->setEnabled(entry && entry->model);
    open_folder_button_->setEnabled(entry != nullptr);
}

void HistoryWindow::restore_chosen() {
    const Entry* entry = chosen();
    if (!entry || !entry->model)
        return;
    // The pair it replaced is a version now: the list shows it, so the restore can be taken back.
    if (session_.restore_version(entry->version.folder))
        list_versions();
}

void HistoryWindow::open_chosen_folder() {
    const Entry* entry = chosen();
    if (!entry)
        return;
    EditorContext& context = session_.context();
    const QString folder = QDir::toNativeSeparators(entry->version.folder);
    // If the folder cannot be shown, a message names it after a "\r" line break.
    if (!context.platform.show_folder(folder))
        context.show_message(
            context.translate("HistoryWindow", "Unable To Show The Folder:\r%1").arg(folder));
}

#include "editor/editing_strips.h"

#include "editor/plain_label.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

namespace {

QLabel* strip_label(const char* name, const char* text, const QRect& geometry, QWidget* parent,
                    Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

template <typename Combo = QComboBox>
Combo* strip_combo(const char* name, const QRect& geometry, QWidget* parent) {
    auto* combo = new Combo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setGeometry(geometry);
    combo->setEditable(false);
    combo->setMaxVisibleItems(16);
    return combo;
}

void prepare_frame(QGroupBox& frame, const char* name) {
    frame.setObjectName(QString::fromLatin1(name));
    frame.setTitle(QString());
}

} // namespace

void DropDownCombo::showPopup() {
    emit DropDown();
    QComboBox::showPopup();
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    emit released(event->button());
}

SwatchBox::SwatchBox(QWidget* parent) : PictureBox(parent) {
    setBorderWidth(2);
}

void SwatchBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void SwatchBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

ColorStrip::ColorStrip(QWidget* parent) : FrameBox(parent) {
    prepare_frame(*this, "Frame2");
    Label1 = strip_label("Label1", "Color Label", QRect(8, 12, 154, 15), this);
    Combo1 = strip_combo("Combo1", QRect(8, 29, 160, 21), this);
    Label4 = strip_label("Label4", "Color", QRect(173, 12, 42, 15), this);
    Picture1 = new SwatchBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(172, 29);
    Picture1->setOuterSize(QSize(42, 20));
    Picture1->set_back_color(Qt::black);
    Picture1->clear();
    Command5 = new QPushButton(QStringLiteral("D"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(218, 30, 20, 18);
}

FontStrip::FontStrip(QWidget* parent) : FrameBox(parent) {
    prepare_frame(*this, "Frame1");
    Label2 = strip_label("Label2", "Font Label", QRect(7, 12, 158, 15), this);
    Combo2 = strip_combo("Combo2", QRect(8, 29, 160, 21), this);
    Label3_2 = strip_label("Label3(2)", "Font", QRect(174, 12, 92, 15), this);
    Combo3 = strip_combo<DropDownCombo>("Combo3", QRect(174, 29, 128, 21), this);
    Label3_0 = strip_label("Label3(0)", "Size", QRect(305, 12, 54, 15), this);
    Combo4 = strip_combo<DropDownCombo>("Combo4", QRect(305, 29, 55, 21), this);
    for (int size = 12; size <= 24; ++size)
        Combo4->addItem(QString::number(size));
    Combo4->setCurrentIndex(-1);
    Label3_3 = strip_label("Label3(3)", "Style", QRect(363, 12, 76, 15), this, Qt::AlignHCenter);

    const auto toggle = [this](const char* name, const char* caption, int x, const char* tooltip) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 30, 18, 18);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setFont(preview_font(QStringLiteral("Times New Roman"), 8.25));
        // The style toggles' tooltips are the same in both languages.
        button->setToolTip(QString::fromLatin1(tooltip));
        return button;
    };
    Check2 = toggle("Check2", "I", 364, "Italic");
    Check3 = toggle("Check3", "U", 383, "Underlined");
    Check1 = toggle("Check1", "A", 402, "Antialias");
    Check4 = toggle("Check4", "S", 421, "Drop Shadow");
    QFont italic = Check2->font();
    italic.setItalic(true);
    Check2->setFont(italic);
    QFont underlined = Check3->font();
    underlined.setUnderline(true);
    Check3->setFont(underlined);
}

TransparencyStrip::TransparencyStrip(QWidget* parent) : FrameBox(parent) {
    prepare_frame(*this, "Frame4");
    Label3_1 = strip_label("Label3(1)", "Transparency", QRect(9, 12, 74, 15), this);
    Label6 = strip_label("Label6", "0 %", QRect(83, 15, 29, 11), this);
    // "MS Serif" is a Windows bitmap face; elsewhere the nearest small serif face stands in.
    QFont small_serif;
    small_serif.setFamilies(
        {QStringLiteral("MS Serif"), QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Serif")});
    small_serif.setPointSizeF(6);
    Label6->setFont(small_serif);
    Slider1 = new TrackBar(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(5, 29, 102, 19);
    Slider1->setRange(0, 255);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(15);
}

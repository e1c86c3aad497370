/*
 * Builds a fixed-size dialog from the build's texts and opens its two addresses through the
 * desktop object. The constructor places the widgets by pixel position and installs the dialog as
 * event filter on both address labels. A left-button release on one of them arrives in
 * eventFilter, which calls the matching click method. The desktop pointer is stored without being
 * owned or checked, so it must be valid whenever an address is clicked.
 */
#include "ui/about_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/version.h"
#include "ui/build_texts.h"
#include "ui/desktop.h"

namespace pindrel {
namespace {

// The size is in pixels, not points, so that the text keeps in step with the pixel positions of
// the layout.
QFont font_of_height(const char* family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    // A widget created outside a layout does not take its text's size by itself, so the label is
    // sized here with the font it has now.
    l->adjustSize();
    return l;
}

// An address drawn as a link: blue, with a pointing hand.
QLabel* link_label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    QLabel* l = label(parent, name, text, x, y);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(palette);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

// The notice a build is configured with by default has its translations; another stays as given.
[[maybe_unused]] const char* const kDefaultNotice =
    QT_TRANSLATE_NOOP("pindrel::TFormAbout", "Provided as is, without warranty of any kind.");

AboutTexts build_about_texts() {
    // Only the second notice line is looked up in the translations; a text without an entry comes
    // back unchanged.
    return {QString::fromUtf8(PINDREL_NOTICE_LINE1),
            QCoreApplication::translate("pindrel::TFormAbout", PINDREL_NOTICE_LINE2),
            QString::fromUtf8(PINDREL_SUPPORT_EMAIL), QString::fromUtf8(PINDREL_HOMEPAGE)};
}

QIcon program_icon() {
    // The bundled picture is the fallback when the icon theme has no icon under the program's id.
    return QIcon::fromTheme(PINDREL_APP_ID, QIcon(":/icons/pindrel.png"));
}

TFormAbout::TFormAbout(const AboutTexts& texts, Desktop* desktop, QWidget* parent)
    : QDialog(parent), texts_(texts), desktop_(desktop) {
    setObjectName("TFormAbout");
    setWindowTitle(tr("About Pindrel"));
    setFixedSize(406, 293);
    // Set before the labels are made: they inherit this font, and label() measures each text with
    // it.
    setFont(font_of_height("Arial", 12));

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(16, 16, 34, 34);
    // QIcon may hand back a pixmap smaller than the size asked for, so it is scaled to fill the
    // 34-pixel square.
    Image1->setPixmap(QIcon(":/icons/pindrel.png")
                          .pixmap(34, 34)
                          .scaled(34, 34, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label1 = label(this, "Label1", "Pindrel", 64, 18);
    Label1->setFont(font_of_height("Tahoma", 13));
    // The label was measured in the dialog's font, so the change of font calls for a second
    // measurement; otherwise the name could be cut off.
    Label1->adjustSize();
    Labelv = label(this, "Labelv", tr("Version %1").arg(kProgramVersion), 64, 42);
    Label3 = label(this, "Label3", texts_.notice_line1, 64, 80);
    Label4 = label(this, "Label4", texts_.notice_line2, 64, 100);
    LabelLicense = label(this, "LabelLicense",
                         tr("Free software under the GNU GPL, version 3 or later."), 64, 120);
    Label6 = label(this, "Label6", tr("E-mail:"), 64, 140);
    Labelmail = link_label(this, "Labelmail", texts_.email, 140, 140);
    Label5 = label(this, "Label5", tr("Homepage:"), 64, 164);
    Labelwww = link_label(this, "Labelwww", texts_.homepage, 140, 164);
    ButtonCl = new QPushButton(tr("Close"), this);
    ButtonCl->setObjectName("ButtonCl");
    ButtonCl->setGeometry(306, 252, 84, 26);
    ButtonCl->setDefault(true);

    // QLabel has no clicked signal, so the dialog watches the mouse events of both address labels
    // itself.
    Labelmail->installEventFilter(this);
    Labelwww->installEventFilter(this);
    connect(ButtonCl, &QPushButton::clicked, this, [this] { ButtonClClick(); });
}

void TFormAbout::LabelmailClick() {
    // The address is the build's, not the label's text; the desktop's answer is not looked at.
    (void)desktop_->open("mailto:" + texts_.email);
}

void TFormAbout::LabelwwwClick() {
    (void)desktop_->open(texts_.homepage);
}

void TFormAbout::ButtonClClick() {
    accept();
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Labelmail) LabelmailClick();
        if (watched == Labelwww) LabelwwwClick();
    }
    // The event is passed on even after a click has been handled, so the label still gets its
    // normal processing.
    return QDialog::eventFilter(watched, event);
}

}  // namespace pindrel

// A dark theme: the task colours and the list keep readable text, measured on the drawn pixels
// with the contrast the Web Content Accessibility Guidelines ask for (4.5:1). And a screen at
// 200%: the tool bar's pictures are drawn for it, not scaled up.
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "ui/status_colours.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

QPalette dark_palette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, window);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    return p;
}

// The background of a drawn area (its first pixel, in the padding) and the contrast of the
// text pixel that stands out most from it.
struct Drawn {
    QColor background;
    double text_contrast = 1;
};
Drawn measure(const QImage& image, const QRect& area) {
    Drawn d;
    d.background = image.pixelColor(area.left() + 1, area.top() + 1);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            d.text_contrast =
                std::max(d.text_contrast, contrast_ratio(d.background, image.pixelColor(x, y)));
    return d;
}

class DarkTheme : public WindowTest {
  protected:
    QPalette light = QApplication::palette();
    void SetUp() override { QApplication::setPalette(dark_palette()); }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(light);
    }
    void check_the_drawn_lists();
};

// With the list font's default black, and with a light font colour chosen for the dark theme.
TEST_F(DarkTheme, EveryTaskColourAndTheNotesListKeepReadableText) {
    for (const char* font_colour : {"0", "15132390"}) {
        SCOPED_TRACE(std::string("font colour ") + font_colour);
        write("pdl.ini", std::string("[Misc]\ntask_mode=1\n[Search]\nColor=") + font_colour + "\n");
        check_the_drawn_lists();
        window.reset();
    }
}

void DarkTheme::check_the_drawn_lists() {
    // Two tasks of each colour on 15 May 2024, the first row being selected (shown).
    std::string tasks;
    for (const char* options : {"20240601,,,5,1,0,0,0,0,0", "20240518,,,5,1,0,0,0,0,0",
                                "20240510,,,5,1,0,0,0,0,0", "20240520,,,5,1,0,0,1,0,0"})
        for (const char* name : {"first of its colour WWW", "second of its colour MMM"})
            tasks += std::string("~^~^~^~") + name + " " + options + "~-~-~-~" + options +
                     ",,,,,,\r\ntext\r\n";
    write("tasks.pdlt", tasks);
    write("notes.pdln", "~^~^~^~a note in the dark\r\ntext\r\n~^~^~^~another note\r\n");
    start();
    const QImage image = list()->viewport()->grab().toImage();
    const std::size_t shown = selected_row();
    int measured[4] = {};
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        if (static_cast<std::size_t>(row) == shown) continue;
        const QRect keys = list()->visualRect(list()->model()->index(row, 1));
        const Drawn d = measure(image, keys);
        SCOPED_TRACE(cell(row, 1).toStdString());
        EXPECT_EQ(d.background, row_background(row));
        EXPECT_GE(d.text_contrast, 4.5);
        for (int c = 0; c < 4; ++c)
            if (d.background == status_qcolour(static_cast<StatusColour>(c),
                                               QApplication::palette().color(QPalette::Base)))
                ++measured[c];
    }
    for (int c = 0; c < 4; ++c) EXPECT_GE(measured[c], 1) << "colour " << c;

    // The task panel's status swatch of the shown (green) task.
    auto* swatch = find<QLabel>("LabelStatus_by_color");
    EXPECT_GE(measure(swatch->grab().toImage(), swatch->rect().adjusted(0, 0, -1, -1)).text_contrast,
              4.5);

    // The notes, drawn on the theme's dark base with the font's default black.
    click("SpeedButtonNotes_Tasks");
    const QImage notes = list()->viewport()->grab().toImage();
    ASSERT_EQ(list()->model()->rowCount(), 2);
    const int other = selected_row() == 0 ? 1 : 0;
    const Drawn note = measure(notes, list()->visualRect(list()->model()->index(other, 1)));
    EXPECT_EQ(note.background, QApplication::palette().color(QPalette::Base));
    EXPECT_GE(note.text_contrast, 4.5);
}

// At 200% a 24-pixel picture is asked for at 48 pixels: each tool and filter button has one drawn
// at that size (a picture scaled up from 24 would blur its lines), enabled and disabled.
TEST_F(WindowTest, TheToolBarsPicturesAreDrawnForAScreenAt200Percent) {
    start();
    const QList<QToolButton*> buttons = window->findChildren<QToolButton*>();
    int with_pictures = 0;
    for (QToolButton* button : buttons) {
        if (!button->objectName().startsWith("SpeedButton")) continue;  // not Qt's own
        ++with_pictures;
        SCOPED_TRACE(button->objectName().toStdString());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QList<QSize> sizes = button->icon().availableSizes(mode);
            EXPECT_TRUE(sizes.contains(QSize(24, 24)));
            EXPECT_TRUE(sizes.contains(QSize(48, 48)));
        }
        EXPECT_EQ(button->icon().pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48));
    }
    EXPECT_GE(with_pictures, 12);  // seven tools and five filters
}

}  // namespace
}  // namespace pindrel

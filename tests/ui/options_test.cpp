// Service > Options: every change reaches the window at once, fonts and colours never mark the
// shown record changed, a cancelled chooser changes nothing, the choosers remember their last
// value since start, and the choices reach the settings file at close. Help > Help opens the
// manual through the desktop.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/ini_file.h"
#include "ui/font_chooser.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

class OptionsTest : public WindowTest {
  protected:
    // Opens Service > Options and does the user's actions while it is shown.
    void options(const std::function<void(QDialog*)>& actions) {
        prompts.while_shown = [&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Options");
            actions(dialog);
            QTest::mouseClick(test::find_child<QPushButton>(*dialog, "ButtonOptClose"),
                              Qt::LeftButton);
            EXPECT_FALSE(dialog->isVisible());
        };
        trigger("MenuOptions");
        prompts.while_shown = nullptr;
    }
    static void press(QDialog* dialog, const char* button) {
        QTest::mouseClick(test::find_child<QPushButton>(*dialog, button), Qt::LeftButton);
    }
    static QString label(QDialog* dialog, const char* name) {
        return test::find_child<QLabel>(*dialog, name)->text();
    }
};

TEST_F(OptionsTest, AutosaveIsTickedAndClearedAtOnce) {
    write("pdl.ini", "[Misc]\nautosave=1\n");
    write("notes.pdln", "~^~^~^~alpha\r\none\r\n~^~^~^~beta\r\n");
    start();
    options([&](QDialog* dialog) {
        auto* box = test::find_child<QCheckBox>(*dialog, "CheckBoxAutosave");
        EXPECT_EQ(box->text(), "Save the changes without asking ");
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(static_cast<int>(window->workspace().autosave()), 1);  // showing the box changed nothing
        box->click();
        EXPECT_EQ(static_cast<int>(window->workspace().autosave()), 0);  // before the dialog closes
    });
    // Leaving a changed record now asks.
    click_row("alpha");
    type_text("changed");
    prompts.answers = {Press::no};
    click_row("beta");
    EXPECT_EQ(prompts.questions.size(), 1u);

    options([&](QDialog* dialog) {
        test::find_child<QCheckBox>(*dialog, "CheckBoxAutosave")->click();
    });
    click_row("alpha");
    type_text("saved unasked");
    click_row("beta");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~beta\r\n\r\n~^~^~^~alpha\r\nsaved unasked\r\n");
    close();
    EXPECT_EQ(IniFile(path("pdl.ini")).read_integer("Misc", "autosave", -1), 1);
}

TEST_F(OptionsTest, ASearchFontGoesToTheListAndOnlyItsNameAndSizeToTheSearchBox) {
    write("pdl.ini", "[Search]\nFontName=Arial\nSize=9\n");
    start();
    const FontSetting red_bold{"DejaVu Serif", 0x0000FF, 161, 14, 1};
    prompts.chosen_fonts = {red_bold};
    options([&](QDialog* dialog) {
        EXPECT_EQ(label(dialog, "LabelFontSearch"), "Arial,9");
        press(dialog, "ButtonFontSearch");
        EXPECT_EQ(label(dialog, "LabelFontSearch"), "DejaVu Serif,14");
        // At once, while the dialog is open.
        EXPECT_TRUE(list()->font().bold());
    });
    EXPECT_EQ(list()->font().family(), "DejaVu Serif");
    EXPECT_EQ(list()->font().pointSize(), 14);
    EXPECT_EQ(list()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(search_box()->font().family(), "DejaVu Serif");
    EXPECT_EQ(search_box()->font().pointSize(), 14);
    EXPECT_FALSE(search_box()->font().bold());
    EXPECT_NE(search_box()->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The chooser opened with its first value, not with the font it replaced.
    ASSERT_EQ(prompts.font_openings.size(), 1u);
    EXPECT_EQ(prompts.font_openings[0].name, "Tahoma");
    EXPECT_EQ(prompts.font_openings[0].size, 10);
    close();
    const IniFile ini(path("pdl.ini"));
    EXPECT_EQ(ini.read_string("Search", "FontName", ""), "DejaVu Serif");
    EXPECT_EQ(ini.read_integer("Search", "Color", -1), 255);
    EXPECT_EQ(ini.read_integer("Search", "CharSet", -1), 161);
    EXPECT_EQ(ini.read_integer("Search", "Size", -1), 14);
    EXPECT_EQ(ini.read_integer("Search", "Style", -1), 1);
    // The editor's font is written as it was.
    EXPECT_EQ(ini.read_string("Editor", "FontName", ""), "Ariel");
}

TEST_F(OptionsTest, EditorFontAndBackgroundKeepTheSaveButtonsState) {
    write("notes.pdln", "~^~^~^~alpha\r\none\r\n");
    start();
    click_row("alpha");
    const FontSetting search{"DejaVu Sans", 0, 204, 11, 0};
    const FontSetting editor_font{"DejaVu Sans Mono", 0x008000, 0, 12, 2 | 4};
    prompts.chosen_fonts = {search, editor_font};
    prompts.chosen_colours = {QColor(255, 255, 204), QColor(0, 0, 128)};
    options([&](QDialog* dialog) {
        press(dialog, "ButtonFontSearch");
        // No pending change: Save stays disabled.
        press(dialog, "ButtonFontArt");
        EXPECT_FALSE(save_enabled());
        EXPECT_EQ(label(dialog, "LabelFontArt"), "DejaVu Sans Mono,12");
        press(dialog, "ButtonColorArt");
        EXPECT_FALSE(save_enabled());
        EXPECT_EQ(
            test::find_child<QLabel>(*dialog, "LabelColor")->palette().color(QPalette::Window),
            QColor(255, 255, 204));
    });
    // The editor chooser starts with the search font chosen just before.
    ASSERT_EQ(prompts.font_openings.size(), 2u);
    EXPECT_EQ(prompts.font_openings[1].name, "DejaVu Sans");
    EXPECT_EQ(prompts.font_openings[1].size, 11);
    EXPECT_EQ(prompts.colour_openings.front(), QColor(Qt::black));
    EXPECT_EQ(editor()->font().family(), "DejaVu Sans Mono");
    EXPECT_TRUE(editor()->font().italic() && editor()->font().underline());
    EXPECT_EQ(editor()->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(255, 255, 204));
    EXPECT_EQ(keys_field()->font().family(), "DejaVu Sans Mono");
    EXPECT_FALSE(keys_field()->font().italic());

    // A pending change stays pending, and its text is untouched.
    type_text("typed");
    prompts.chosen_fonts = {editor_font};
    options([&](QDialog* dialog) {
        press(dialog, "ButtonFontArt");
        press(dialog, "ButtonColorArt");
        // The colour chooser opens with the colour last chosen in it.
        EXPECT_EQ(prompts.colour_openings.back(), QColor(255, 255, 204));
    });
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(editor()->toPlainText(), "typed");
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\none\r\n");
    prompts.answers = {Press::no};
    close();
    const IniFile ini(path("pdl.ini"));
    EXPECT_EQ(ini.read_integer("Editor", "BGColor", -1), 0x800000);
    EXPECT_EQ(ini.read_integer("Editor", "Style", -1), 6);
    EXPECT_EQ(ini.read_integer("Editor", "Color", -1), 0x008000);
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\none\r\n");

    // The next start shows the chosen fonts again.
    start();
    EXPECT_EQ(editor()->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(list()->font().pointSize(), 11);
}

TEST_F(OptionsTest, CancelledChoosersChangeNothing) {
    start();
    const QFont list_font = list()->font(), editor_font = editor()->font();
    const QColor background = editor()->palette().color(QPalette::Base);
    prompts.chosen_fonts = {std::nullopt, std::nullopt};
    prompts.chosen_colours = {std::nullopt};
    options([&](QDialog* dialog) {
        press(dialog, "ButtonFontSearch");
        press(dialog, "ButtonFontArt");
        press(dialog, "ButtonColorArt");
        EXPECT_EQ(label(dialog, "LabelFontSearch"), "Ariel,9");
    });
    EXPECT_EQ(list()->font(), list_font);
    EXPECT_EQ(editor()->font(), editor_font);
    EXPECT_EQ(editor()->palette().color(QPalette::Base), background);
    EXPECT_FALSE(save_enabled());
    // A cancel leaves the chooser's remembered value as it was.
    ASSERT_EQ(prompts.font_openings.size(), 2u);
    EXPECT_EQ(prompts.font_openings[1].name, "Tahoma");
}

TEST(FontChooser, ReturnsWhatItShowsAndKeepsAnUnknownCharacterSet) {
    const FontSetting odd{"Ariel", 0x123456, 99, 17, 1 | 8};
    FontChooser chooser(odd);
    const FontSetting back = chooser.value();
    EXPECT_EQ(back.name, "Ariel");  // no such font, kept as named
    EXPECT_EQ(back.color, 0x123456);
    EXPECT_EQ(back.charset, 99);
    EXPECT_EQ(back.size, 17);
    EXPECT_EQ(back.style, 9);

    test::find_child<QCheckBox>(chooser, "FontItalic")->click();
    test::find_child<QCheckBox>(chooser, "FontBold")->click();
    EXPECT_EQ(chooser.value().style, 2 | 8);
    auto* sample = test::find_child<QLabel>(chooser, "FontSample");
    EXPECT_TRUE(sample->font().italic());
    EXPECT_FALSE(sample->font().bold());
}

TEST_F(WindowTest, HelpOpensTheManualBesideTheProgramAndNothingWithoutOne) {
    start();
    trigger("menuhelp1");
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(save_enabled());

    write("pindrel_eng.html", "<html></html>");
    trigger("menuhelp1");
    EXPECT_EQ(desktop.opened,
              (std::vector<QString>{QString::fromStdString(path("pindrel_eng.html"))}));
}

}  // namespace
}  // namespace pindrel

// The window in the user's language: English is the texts' own and needs no translation; each
// language built in translates every text the window, its dialogs and its reminder show, and
// the translated texts fit the fixed places the window gives them.
#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QTranslator>

#include "ui/font_chooser.h"
#include "ui/headline_list_model.h"
#include "ui/message_texts.h"
#include "ui/reminder_text.h"
#include "ui/search_provider.h"
#include "ui/status_words.h"
#include "ui/translations.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// The languages built into the program: pindrel_de.qm and so on.
QStringList built_in_languages() {
    QStringList languages;
    for (const QString& file : QDir(":/i18n").entryList({"pindrel_*.qm"}))
        languages << file.mid(8).chopped(3);
    return languages;
}

Reminder reminder_of(std::size_t count) {
    Reminder r;
    r.count = count;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, kReminderNames); ++i)
        r.names.push_back("task " + std::to_string(i + 1));
    return r;
}

// One text a user may read or hear, and where it is.
struct Shown {
    QString where;
    QString text;
};

void add(std::vector<Shown>& texts, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) texts.push_back({where, text});
}

// The date pickers' calendars are Qt's, in the words of the user's locale.
bool in_calendar(const QObject* o) {
    for (; o; o = o->parent())
        if (qobject_cast<const QCalendarWidget*>(o)) return true;
    return false;
}

// Every text of a widget and the widgets in it, in the order they were made.
void gather(QWidget* top, std::vector<Shown>& texts) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (in_calendar(w)) continue;
        const QString where = QString(w->metaObject()->className()) + " " + w->objectName();
        add(texts, where + " title", w->windowTitle());
        add(texts, where + " hint", w->toolTip());
        add(texts, where + " name", w->accessibleName());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(texts, where, b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) add(texts, where, l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(texts, where, g->title());
    }
    for (QAction* a : top->findChildren<QAction*>())
        if (!in_calendar(a)) add(texts, "action " + a->objectName(), a->text());
}

class Translations : public WindowTest {
  protected:
    void SetUp() override {
        write("pdl.ini", "[Misc]\ntask_mode=1\n");
        write("tasks.pdlt", "~^~^~^~pay rent~-~-~-~20240510,,,3,1,0,0,0,0,0,,,,,,\r\nlate\r\n");
    }
    void TearDown() override {
        if (window) close();
        speak(nullptr);
    }
    // Installs the language's translations (none for nullptr), as the program's start does.
    bool speak(const char* language) {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        return language && install_translations(*qApp, QLocale(language));
    }
    // The texts of the window, its options and about boxes, the font dialog and the reminder.
    std::vector<Shown> everything_shown() {
        start();
        std::vector<Shown> texts;
        gather(window.get(), texts);
        for (int c = 0; c < 2; ++c)
            add(texts, QString("column %1").arg(c),
                list()->model()->headerData(c, Qt::Horizontal).toString());
        prompts.while_shown = [&](QDialog* dialog) { gather(dialog, texts); };
        find<QAction>("MenuOptions")->trigger();
        find<QAction>("menuabout")->trigger();
        FontChooser fonts(FontSetting{});
        gather(&fonts, texts);
        add(texts, "reminder", reminder_summary(reminder_of(1)));
        add(texts, "reminder", reminder_summary(reminder_of(7)));
        add(texts, "reminder", reminder_body(reminder_of(7)).section('\n', -1));
        close();
        return texts;
    }
    // Each caption fits its control, and no control of the task panel covers another.
    void expect_everything_fits() {
        start();
        for (QToolButton* b : window->findChildren<QToolButton*>())
            if (!b->text().isEmpty())
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        // A column's caption needs no more room than the English one or the column has.
        const QHeaderView* header = list()->horizontalHeader();
        for (const auto& [column, english] :
             {std::pair{HeadlineListModel::kKeywordsColumn, "Keywords"},
              std::pair{HeadlineListModel::kDaysColumn, "Days left"}}) {
            const QString caption = list()->model()->headerData(column, Qt::Horizontal).toString();
            const QFontMetrics metrics = header->fontMetrics();
            EXPECT_LE(metrics.horizontalAdvance(caption),
                      std::max(metrics.horizontalAdvance(english), header->sectionSize(column) - 8))
                << caption.toStdString();
        }
        const QWidget* panel = find<QGroupBox>("GroupBox1");
        const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* w : controls) {
            const std::string text = w->property("text").toString().toStdString();
            if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w))
                EXPECT_LE(w->sizeHint().width(), w->width()) << text;
            EXPECT_LE(w->x() + w->width(), panel->width()) << text;
            for (const QWidget* other : controls)
                if (other != w && w->isVisible() && other->isVisible())
                    // Lines of text stacked closely may share a pixel of their boxes.
                    EXPECT_FALSE(w->geometry()
                                     .adjusted(0, 2, 0, -2)
                                     .intersects(other->geometry().adjusted(0, 2, 0, -2)))
                        << text << " covers " << other->property("text").toString().toStdString()
                        << other->objectName().toStdString();
        }
        close();
    }
};

TEST_F(Translations, EnglishIsTheTextsOwnLanguageAndNeedsNoTranslation) {
    EXPECT_FALSE(speak("en_US"));
    EXPECT_FALSE(speak("C"));
    EXPECT_EQ(reminder_summary(reminder_of(1)), "1 task needs attention");
    EXPECT_EQ(reminder_summary(reminder_of(7)), "7 tasks need attention");
    EXPECT_EQ(reminder_body(reminder_of(7)),
              "• task 1\n• task 2\n• task 3\n• task 4\n• task 5\n… and 2 more");
    EXPECT_EQ(reminder_body(reminder_of(2)), "• task 1\n• task 2");
    start();
    EXPECT_EQ(window->menuBar()->actions().front()->text(), "&File");
    EXPECT_EQ(find<QToolButton>("SpeedButtonOpen")->text(), "Open");
}

// A German user's window, a question it asks, and Qt's own buttons in the same language.
TEST_F(Translations, AGermanUserReadsGerman) {
    ASSERT_TRUE(speak("de_DE"));
    start();
    EXPECT_EQ(window->menuBar()->actions().front()->text(), "&Datei");
    EXPECT_EQ(find<QToolButton>("SpeedButtonOpen")->text(), "Öffnen");
    EXPECT_EQ(find<QToolButton>("SpeedButtonR")->accessibleName(), "Rote Aufgaben");
    EXPECT_EQ(list()->model()->headerData(1, Qt::Horizontal).toString(), "Stichwörter");
    click_row("pay rent");
    prompts.answers = {Press::no};
    click(find<QToolButton>("SpeedButtonDel"));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], "Die Aufgabe „pay rent“ löschen?");
    EXPECT_EQ(reminder_summary(reminder_of(3)), "3 Aufgaben erfordern Aufmerksamkeit");
    // What the desktop's search shows under a task.
    DesktopResult task;
    task.task = true;
    task.days_left = "-3";
    task.colour = StatusColour::red;
    EXPECT_EQ(result_description(task), "3 Tage überfällig, rot");
    task.days_left = "";
    task.colour = StatusColour::window;
    EXPECT_EQ(result_description(task), "kein Datum, weiß");

    // Qt's own buttons come from the system's translations (qt6-translations-l10n).
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translations are not installed";
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
}

// Russian has three plural forms; the count chooses them, not English's one-or-many.
TEST_F(Translations, TheCountChoosesTheLanguagesPluralForm) {
    ASSERT_TRUE(speak("ru_RU"));
    EXPECT_EQ(reminder_summary(reminder_of(1)), "1 задача требует внимания");
    EXPECT_EQ(reminder_summary(reminder_of(3)), "3 задачи требуют внимания");
    EXPECT_EQ(reminder_summary(reminder_of(5)), "5 задач требуют внимания");
    EXPECT_EQ(reminder_summary(reminder_of(21)), "21 задача требует внимания");
    // What a screen reader reads of a task's days left.
    EXPECT_EQ(days_left_words("1"), "остался 1 день");
    EXPECT_EQ(days_left_words("3"), "осталось 3 дня");
    EXPECT_EQ(days_left_words("5"), "осталось 5 дней");
    EXPECT_EQ(days_left_words("21"), "остался 21 день");
    EXPECT_EQ(status_colour_word(StatusColour::red), "красная");
}

// A menu item's caption as the tool bar shows it: without its keyboard letter, nor the "(&S)"
// Chinese and Japanese add for it.
QString without_letter(QString caption) {
    caption.remove(QRegularExpression(R"(\(&[^&\s]\))"));
    return caption.remove('&');
}

// The words a native reader of each language mended, where the window shows them: the box that
// also searches the records' text says what it does, the tool bar's Undo and Save read as the
// language's programs and the menu do, the days column reads as a heading, and the
// desktop's search and a screen reader name a yellow task's colour as the task panel does.
TEST_F(Translations, EachLanguageReadsTheWordsItsNativeReaderChose) {
    struct Reviewed {
        const char* language;
        const char* search_text;
        const char* undo;
        const char* days_column;
        const char* yellow_task;  // what the desktop's search shows under it
        const char* yellow;       // what a screen reader reads of its colour
    };
    const Reviewed languages[] = {
        {"de", "Im Text suchen", "Rückgängig", "Resttage", "noch 3 Tage, gelb", "gelb"},
        {"fr", "Dans le texte", "Annuler", "Jours", "3 jours restants, jaune", "jaune"},
        {"es", "Buscar en el texto", "Deshacer", "Días", "quedan 3 días, amarilla", "amarilla"},
        {"ru", "Искать в тексте", "Отменить", "Дни", "осталось 3 дня, жёлтая", "жёлтая"},
        {"ja", "本文も検索", "元に戻す", "残り日数", "残り 3 日、黄色", "黄色"},
        {"zh_CN", "搜索文本", "撤销", "剩余天数", "剩余 3 天，黄色", "黄色"},
    };
    for (const Reviewed& r : languages) {
        SCOPED_TRACE(r.language);
        ASSERT_TRUE(speak(r.language));
        start();
        const QCheckBox* search_text = find<QCheckBox>("CheckBoxArtSearch");
        EXPECT_EQ(search_text->text(), QString::fromUtf8(r.search_text));
        EXPECT_LE(search_text->x() + search_text->sizeHint().width(),
                  search_text->parentWidget()->width());
        EXPECT_EQ(find<QToolButton>("SpeedButtonUndo")->text(), QString::fromUtf8(r.undo));
        EXPECT_EQ(
            list()->model()->headerData(HeadlineListModel::kDaysColumn, Qt::Horizontal).toString(),
            QString::fromUtf8(r.days_column));
        EXPECT_EQ(find<QToolButton>("SpeedButtonSaveArt")->text(),
                  without_letter(find<QAction>("MenuSave")->text()));
        EXPECT_EQ(find<QToolButton>("SpeedButtonOpen")->text(),
                  without_letter(find<QAction>("MenuOpen")->text()));
        close();
        DesktopResult task;
        task.task = true;
        task.days_left = "3";
        task.colour = StatusColour::yellow;
        EXPECT_EQ(result_description(task), QString::fromUtf8(r.yellow_task));
        EXPECT_EQ(status_colour_word(StatusColour::yellow), QString::fromUtf8(r.yellow));
    }
    // Chinese says a code page does not support the characters, not that it has no place for
    // them.
    ASSERT_TRUE(speak("zh_CN"));
    EXPECT_EQ(
        MessageTexts::lacking("€", true, CodePage::latin1()),
        QString("代码页 %1 不支持以下字符，它们被粘贴为“?”：€").arg(CodePage::latin1().number()));
}

// Each language translates every text English shows, in the same places, and each text fits
// the fixed width the window gives it.
TEST_F(Translations, EachLanguageTranslatesEveryTextAndEachFits) {
    const std::vector<Shown> english = everything_shown();
    ASSERT_GT(english.size(), 100u);
    expect_everything_fits();
    const QStringList languages = built_in_languages();
    EXPECT_EQ(languages, (QStringList{"de", "es", "fr", "ja", "ru", "zh_CN"}));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(speak(language.toUtf8().constData()));
        const std::vector<Shown> translated = everything_shown();
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            ASSERT_EQ(translated[i].where, english[i].where);
            // The program's name, its version, the font names and samples, the paths and the
            // addresses are no words; a few words are the same in some languages.
            const QString& text = english[i].text;
            if (text == "Pindrel" || text.contains(QString::fromStdString(prog_dir())) ||
                text.startsWith("ABCDE") || text.startsWith("AaBb") || text.startsWith("Ariel,") ||
                text.contains('@') || text.contains("://") || text.startsWith("Copyright"))
                continue;
            if (translated[i].text == text &&
                QStringList{"OK", "Options", "&Options", "Version 1.03"}.contains(text))
                continue;
            EXPECT_NE(translated[i].text, text) << english[i].where.toStdString();
        }

        expect_everything_fits();
    }
}

}  // namespace
}  // namespace pindrel

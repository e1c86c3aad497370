/*
 * Builds the window over a notes file in a temporary folder and reads its list back through the
 * list's model, once with two stored records and once with no file.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::TempDir;
using test::write_bytes;

QStringList listed(const TForm1& window) {
    QStringList texts;
    const QAbstractItemModel* model = window.headlineList()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, 0).data().toString();
    return texts;
}

TEST(MainWindow, ListsTheNotesFileThroughTheRating) {
    TempDir dir;
    write_bytes(dir.file("notes.pdln"), "~^~^~^~alpha\r\ntext\r\n~^~^~^~Zeta \xe9t\xe9\r\n");
    TForm1 window(dir.file("notes.pdln"), *CodePage::load(1252));
    EXPECT_EQ(window.windowTitle(), "Pindrel 1.03");
    // Zeta is stored second but listed first, and its byte E9 comes out as é through code page
    // 1252.
    EXPECT_EQ(listed(window), (QStringList{QString::fromUtf8("Zeta été"), "alpha"}));
    window.show();
    window.close();
}

TEST(MainWindow, AMissingNotesFileShowsTheDefaultRecord) {
    TempDir dir;
    TForm1 window(dir.file("notes.pdln"), *CodePage::load(1252));
    EXPECT_EQ(listed(window), QStringList{"keyword1 keyword2"});
}

}  // namespace
}  // namespace pindrel

int main(int argc, char** argv) {
    // Window tests never need a screen, also when ctest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is loaded while QApplication is constructed, so the variable must be set
    // before this line.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

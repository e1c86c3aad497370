// The about box (TFormAbout): the program's name and version, the maker's notice, and the support
// e-mail address and homepage, which open in the desktop's mail program and browser when
// clicked. The notice and the addresses are fixed texts of the build.
#pragma once

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;

namespace pindrel {

class Desktop;

// The build's texts; a build without its own takes the project's placeholders.
struct AboutTexts {
    QString notice_line1;
    QString notice_line2;
    QString email;
    QString homepage;
};
AboutTexts build_about_texts();

// The program's icon: the desktop theme's when the program is installed, else its own copy.
QIcon program_icon();

class TFormAbout : public QDialog {
    Q_OBJECT
  public:
    TFormAbout(const AboutTexts& texts, Desktop* desktop, QWidget* parent = nullptr);

  private:
    void LabelmailClick();
    void LabelwwwClick();
    void ButtonClClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    AboutTexts texts_;
    Desktop* desktop_;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Labelv = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LabelLicense = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Labelmail = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Labelwww = nullptr;
    QPushButton* ButtonCl = nullptr;
};

}  // namespace pindrel

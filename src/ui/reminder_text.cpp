#include "ui/reminder_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace pindrel {
namespace {

const QString kBullet = QStringLiteral("\u2022 ");
const QString kEllipsis = QStringLiteral("\u2026 ");

// One line of the body: a name's own line breaks would make two entries of it, and a control
// character is no text a markup reader takes (it would refuse the whole body).
QString one_line(const std::string& name) {
    QString text = QString::fromStdString(name);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = u' ';
    return text.simplified();
}

}  // namespace

QString reminder_summary(const Reminder& reminder) {
    const int count = static_cast<int>(reminder.count);
    // English has a word for one; other languages choose their plural forms by the count.
    if (count == 1)
        return QCoreApplication::translate("pindrel::Reminder", "1 task needs attention");
    return QCoreApplication::translate("pindrel::Reminder", "%n tasks need attention", nullptr,
                                       count);
}

QString reminder_body(const Reminder& reminder, BodyForm form) {
    QStringList lines;
    for (const std::string& name : reminder.names)
        lines << kBullet + one_line(name);
    const int more = static_cast<int>(reminder.count - reminder.names.size());
    if (more > 0)
        lines << kEllipsis +
                     QCoreApplication::translate("pindrel::Reminder", "and %n more", nullptr, more);
    const QString body = lines.join('\n');
    // A task named "<b>" or "Müller & Co" is shown as written, not read as markup.
    return form == BodyForm::markup ? body.toHtmlEscaped() : body;
}

}  // namespace pindrel

/*
 * Turns a Reminder into the two texts of its notification: a heading made from the count, and a
 * body that lists the names it carries.
 */
#include "ui/reminder_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace pindrel {

QString reminder_summary(const Reminder& reminder) {
    const int count = static_cast<int>(reminder.count);
    // English has a word for one; other languages choose their plural forms by the count.
    if (count == 1)
        return QCoreApplication::translate("pindrel::Reminder", "1 task needs attention");
    return QCoreApplication::translate("pindrel::Reminder", "%n tasks need attention", nullptr,
                                       count);
}

QString reminder_body(const Reminder& reminder) {
    QStringList lines;
    for (const std::string& name : reminder.names)
        lines << QString::fromStdString(name);
    // With a count of 5 and 3 names the last line reads "and 2 more"; when every task is named the
    // difference is 0 and no line is added.
    const int more = static_cast<int>(reminder.count - reminder.names.size());
    if (more > 0)
        lines << QCoreApplication::translate("pindrel::Reminder", "and %n more", nullptr, more);
    return lines.join('\n');
}

}  // namespace pindrel

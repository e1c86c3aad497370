// The reminder's notification text: each name on a line of its own after a bullet, so that a
// desktop joining the lines into one (GNOME's banner) still shows where one name ends, and the
// names shown as written by a service that reads markup and by one that does not.
#include <gtest/gtest.h>

#include "ui/reminder_text.h"

namespace pindrel {
namespace {

TEST(ReminderBody, NamesStandApartAndAsWritten) {
    const struct {
        const char* name;
        Reminder reminder;
        const char* summary;
        const char* plain;
        const char* markup;
    } cases[] = {
        {"one task", {1, {"pay rent"}, ""}, "1 task needs attention", "• pay rent", "• pay rent"},
        {"several",
         {3, {"pay rent", "file taxes", "book dentist"}, ""},
         "3 tasks need attention",
         "• pay rent\n• file taxes\n• book dentist",
         "• pay rent\n• file taxes\n• book dentist"},
        {"markup characters",
         {2, {"invoice Müller & Co <draft>", "<b>bold</b> \"quoted\" 'single'"}, ""},
         "2 tasks need attention",
         "• invoice Müller & Co <draft>\n• <b>bold</b> \"quoted\" 'single'",
         "• invoice Müller &amp; Co &lt;draft&gt;\n"
         "• &lt;b&gt;bold&lt;/b&gt; &quot;quoted&quot; 'single'"},
        {"an entity as written",
         {1, {"&amp; &lt;"}, ""},
         "1 task needs attention",
         "• &amp; &lt;",
         "• &amp;amp; &amp;lt;"},
        // A name's own line breaks would read as two tasks.
        {"line breaks in names",
         {2, {"call\nthe bank", " first line\r\nsecond\u2028third \t"}, ""},
         "2 tasks need attention",
         "• call the bank\n• first line second third",
         "• call the bank\n• first line second third"},
        {"control characters",
         {1, {std::string("bell\abell\x1b[1m\x7f\0end", 18)}, ""},
         "1 task needs attention",
         "• bell bell [1m end",
         "• bell bell [1m end"},
        {"more than are listed",
         {7, {"a", "b", "c", "d", "e"}, ""},
         "7 tasks need attention",
         "• a\n• b\n• c\n• d\n• e\n… and 2 more",
         "• a\n• b\n• c\n• d\n• e\n… and 2 more"},
        {"one more than listed",
         {6, {"a & b", "c", "d", "e", "f"}, ""},
         "6 tasks need attention",
         "• a & b\n• c\n• d\n• e\n• f\n… and 1 more",
         "• a &amp; b\n• c\n• d\n• e\n• f\n… and 1 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reminder_summary(c.reminder).toStdString(), c.summary);
        EXPECT_EQ(reminder_body(c.reminder, BodyForm::plain).toStdString(), c.plain);
        EXPECT_EQ(reminder_body(c.reminder, BodyForm::markup).toStdString(), c.markup);
        // Every listed name, joined as a banner joins the lines, still begins after a bullet.
        const QString joined = reminder_body(c.reminder).replace('\n', ' ');
        EXPECT_EQ(joined.count(QStringLiteral("• ")), static_cast<int>(c.reminder.names.size()));
    }
}

}  // namespace
}  // namespace pindrel

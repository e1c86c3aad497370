// The desktop's search served on the session bus: the answers GNOME Shell and KRunner ask for,
// and the process that serves them until it has gone a minute without a call.
#include "ui/search_provider.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMetaType>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "store/record_index.h"
#include "workspace/command_line.h"

namespace pindrel {
namespace {

std::vector<std::string> utf8_terms(const QStringList& terms) {
    std::vector<std::string> out;
    for (const QString& t : terms)
        out.push_back(t.toStdString());
    return out;
}

// Turns a request into the command line that a newly started window process is given.
QStringList arguments_of(const WindowRequest& request) {
    QStringList arguments;
    for (const std::string& a : request.arguments())
        arguments << QString::fromStdString(a);
    return arguments;
}

// KRunner's match types: a possible match, or the exact keywords.
constexpr int kPossibleMatch = 30;
constexpr int kExactMatch = 100;

}  // namespace

// Describes a plain record by its own text and a task by its days and colour: "3" with yellow
// gives "3 days left, yellow", "-2" with red gives "2 days overdue, red", and "0" gives "0 days
// left".
QString result_description(const DesktopResult& r) {
    if (!r.task) return QString::fromStdString(r.description);
    QString days;
    bool number = false;
    // Text that is no number leaves n at 0, so the branches below test the flag before they
    // compare n. The completed text and the empty text are tested earlier still, since they have
    // wordings of their own.
    const int n = QString::fromStdString(r.days_left).toInt(&number);
    if (r.days_left == kCompletedDaysText)
        days = QCoreApplication::translate("pindrel::DesktopSearch", "completed");
    else if (r.days_left.empty())
        days = QCoreApplication::translate("pindrel::DesktopSearch", "no date");
    else if (!number)
        days = QString::fromStdString(r.days_left);
    else if (n == 1)
        days = QCoreApplication::translate("pindrel::DesktopSearch", "1 day left");
    else if (n == -1)
        days = QCoreApplication::translate("pindrel::DesktopSearch", "1 day overdue");
    else if (n < 0)
        days =
            QCoreApplication::translate("pindrel::DesktopSearch", "%n days overdue", nullptr, -n);
    else
        days = QCoreApplication::translate("pindrel::DesktopSearch", "%n days left", nullptr, n);
    QString colour;
    // There is no default case: a colour added to StatusColour needs a case here, or its name
    // stays empty.
    switch (r.colour) {
        case StatusColour::yellow:
            colour = QCoreApplication::translate("pindrel::DesktopSearch", "yellow");
            break;
        case StatusColour::red:
            colour = QCoreApplication::translate("pindrel::DesktopSearch", "red");
            break;
        case StatusColour::green:
            colour = QCoreApplication::translate("pindrel::DesktopSearch", "green");
            break;
        case StatusColour::window:
            colour = QCoreApplication::translate("pindrel::DesktopSearch", "white");
            break;
    }
    // Both values go in with one arg() call, so a "%2" inside days, which may be the record's own
    // text, is not taken for a placeholder.
    return QCoreApplication::translate("pindrel::DesktopSearch", "%1, %2").arg(days, colour);
}

// The order of the fields is the structure's layout on the bus. The reading operator below must
// follow the same order, and a change to either breaks KRunner's reading of the reply.
QDBusArgument& operator<<(QDBusArgument& out, const RunnerMatch& m) {
    out.beginStructure();
    out << m.id << m.text << m.icon << m.type << m.relevance << m.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RunnerMatch& m) {
    in.beginStructure();
    in >> m.id >> m.text >> m.icon >> m.type >> m.relevance >> m.properties;
    in.endStructure();
    return in;
}

// Needed although Actions() returns an empty list: QtDBus derives the list's signature from its
// element type.
QDBusArgument& operator<<(QDBusArgument& out, const RunnerAction& a) {
    out.beginStructure();
    out << a.id << a.text << a.icon;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RunnerAction& a) {
    in.beginStructure();
    in >> a.id >> a.text >> a.icon;
    in.endStructure();
    return in;
}

SearchProviderService::SearchProviderService(DesktopSearch& search, QString icon, OpenPindrel open,
                                             QObject* parent)
    : QObject(parent), search_(search), icon_(std::move(icon)), open_(std::move(open)) {
    // QtDBus can carry these types only once they are registered, so it is done here, before
    // serve() can export the adaptors that use them.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
}

// Returns ids alone, in the order the search gave them; the shell asks for names and descriptions
// afterwards through result_metas(). As in the other calls answered here, touched() comes first,
// before the work.
QStringList SearchProviderService::initial_results(const QStringList& terms) {
    touched();
    QStringList ids;
    for (const DesktopResult& r : search_.search(utf8_terms(terms)))
        ids << QString::fromStdString(r.id);
    return ids;
}

QList<QVariantMap> SearchProviderService::result_metas(const QStringList& ids) {
    touched();
    std::vector<std::string> wanted;
    for (const QString& id : ids)
        wanted.push_back(id.toStdString());
    QList<QVariantMap> metas;
    // The reply follows what describe() returns and does not assume one entry for each id asked
    // for; each entry carries its own id, by which the caller matches it.
    for (const DesktopResult& r : search_.describe(wanted)) {
        QVariantMap meta;
        // These keys are the ones GNOME Shell's search provider interface defines, so they are not
        // to be translated or renamed.
        meta["id"] = QString::fromStdString(r.id);
        meta["name"] = QString::fromStdString(r.name);
        meta["description"] = result_description(r);
        meta["gicon"] = icon_;
        metas << meta;
    }
    return metas;
}

void SearchProviderService::activate(const QString& id) {
    touched();
    // The id comes from another process, so it is checked before a window is started; one that
    // result_target() does not accept is dropped without an error.
    if (result_target(id.toStdString()))
        open_(arguments_of({WindowRequest::Kind::show_record, id.toStdString()}));
}

void SearchProviderService::launch_search(const QStringList& terms) {
    touched();
    open_(
        arguments_of({WindowRequest::Kind::search, DesktopSearch::search_text(utf8_terms(terms))}));
}

// KRunner sends the query as one string and wants complete matches in one reply, so this does the
// work of initial_results() and result_metas() together. Splitting skips empty parts: "  pay  rent
// " gives "pay" and "rent".
QList<RunnerMatch> SearchProviderService::match(const QString& query) {
    touched();
    QList<RunnerMatch> matches;
    const std::vector<std::string> terms = utf8_terms(query.split(' ', Qt::SkipEmptyParts));
    for (const DesktopResult& r : search_.search(terms)) {
        RunnerMatch m;
        m.id = QString::fromStdString(r.id);
        m.text = QString::fromStdString(r.name);
        m.icon = icon_;
        // The whole query is compared with the name, ignoring case and outer spaces: for "pay
        // rent", the query "Pay Rent " is exact and "pay" is only possible.
        m.type = m.text.compare(query.trimmed(), Qt::CaseInsensitive) == 0 ? kExactMatch
                                                                           : kPossibleMatch;
        m.relevance = r.relevance;
        m.properties["subtext"] = result_description(r);
        matches << m;
    }
    return matches;
}

// Each adaptor sits on an object of its own, so that each path shows one interface; the objects
// belong to this service. The name is claimed last, so a caller that waits for it finds both paths
// in place. The first step that fails ends the sequence and gives false.
bool SearchProviderService::serve(QDBusConnection bus, const QString& service_name) {
    auto* gnome = new QObject(this);
    new GnomeSearchAdaptor(gnome, *this);
    auto* runner = new QObject(this);
    new KRunnerAdaptor(runner, *this);
    return bus.registerObject("/SearchProvider", gnome) && bus.registerObject("/runner", runner) &&
           bus.registerService(service_name);
}

void quit_when_idle(SearchProviderService& service, std::chrono::milliseconds idle) {
    auto* timer = new QTimer(&service);
    timer->setSingleShot(true);
    timer->setInterval(idle);
    QObject::connect(timer, &QTimer::timeout, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    // Starting a running timer begins its interval again. With an idle time of 60 seconds, a use
    // at second 50 moves the exit to second 110.
    QObject::connect(&service, &SearchProviderService::used, timer, qOverload<>(&QTimer::start));
    // Started at once, so a process that is never called ends too.
    timer->start();
}

int serve_desktop_search(Lookup& lookup, const QString& app_id) {
    DesktopSearch search(lookup);
    // Detached, so the window lives on when this process quits for being idle. The same executable
    // is started, with the request as its arguments.
    SearchProviderService service(search, app_id, [](const QStringList& arguments) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!service.serve(bus, app_id + ".SearchProvider")) {
        std::fprintf(stderr, "Pindrel: the session bus refused the search provider: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // The countdown starts only after the service is on the bus; its quit() ends the exec() below,
    // whose result becomes the exit code.
    quit_when_idle(service, std::chrono::minutes(1));
    return QCoreApplication::exec();
}

GnomeSearchAdaptor::GnomeSearchAdaptor(QObject* object, SearchProviderService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

// The adaptors' method names and parameters are the D-Bus interface itself, so they must stay as
// the desktop calls them. The work is left to the service.
QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) {
    return service_.initial_results(terms);
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList&,
                                                      const QStringList& terms) {
    // A new search over stores kept in memory costs no more than narrowing the old results.
    return service_.initial_results(terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& ids) {
    return service_.result_metas(ids);
}

// The search terms and the timestamp belong to the interface but are not used: the id alone says
// what to open.
void GnomeSearchAdaptor::ActivateResult(const QString& id, const QStringList&, uint) {
    service_.activate(id);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint) {
    service_.launch_search(terms);
}

KRunnerAdaptor::KRunnerAdaptor(QObject* object, SearchProviderService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

QList<RunnerAction> KRunnerAdaptor::Actions() {
    // No service method is called here to count the use, so it is done directly.
    service_.touched();
    return {};  // choosing a match is the one thing to do with it
}

QList<RunnerMatch> KRunnerAdaptor::Match(const QString& query) {
    return service_.match(query);
}

// The second argument would name an action; Actions() offers none, so a run opens the record.
void KRunnerAdaptor::Run(const QString& id, const QString&) {
    service_.activate(id);
}

}  // namespace pindrel

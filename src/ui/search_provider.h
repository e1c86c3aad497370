// Pindrel in the desktop's search: GNOME Shell's search provider (org.gnome.Shell.SearchProvider2)
// and KDE's KRunner runner (org.kde.krunner1), served on the session bus by a small process of
// the program (`pindrel --search-provider`) that the bus starts when a search needs it. The
// answers come from DesktopSearch; choosing a result opens Pindrel with that record shown.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <chrono>
#include <functional>

#include "workspace/desktop_search.h"

namespace pindrel {

// A KRunner match: (id, text, icon, type, relevance, properties).
struct RunnerMatch {
    QString id, text, icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
// A KRunner action: (id, text, icon).
struct RunnerAction {
    QString id, text, icon;
};

}  // namespace pindrel

Q_DECLARE_METATYPE(pindrel::RunnerMatch)
Q_DECLARE_METATYPE(pindrel::RunnerAction)

namespace pindrel {

QDBusArgument& operator<<(QDBusArgument& out, const RunnerMatch& m);
const QDBusArgument& operator>>(const QDBusArgument& in, RunnerMatch& m);
QDBusArgument& operator<<(QDBusArgument& out, const RunnerAction& a);
const QDBusArgument& operator>>(const QDBusArgument& in, RunnerAction& a);

// What the desktop shows under a result's keywords: a note's first line; a task's days left (or
// overdue, or "no date") and colour, in the user's language ("3 days left, red").
QString result_description(const DesktopResult& r);

// What choosing a result asks of the program: "--show-record ID" or "--search TEXT".
using OpenPindrel = std::function<void(const QStringList& arguments)>;

class SearchProviderService : public QObject {
    Q_OBJECT
  public:
    SearchProviderService(DesktopSearch& search, QString icon, OpenPindrel open,
                          QObject* parent = nullptr);

    // The answers, as the adaptors give them over the bus.
    QStringList initial_results(const QStringList& terms);
    QList<QVariantMap> result_metas(const QStringList& ids);
    void activate(const QString& id);
    void launch_search(const QStringList& terms);
    QList<RunnerMatch> match(const QString& query);

    // Registers the service's two objects (/SearchProvider and /runner) and takes the name.
    bool serve(QDBusConnection bus, const QString& service_name);

    // Each call counts as use: the process ends after a while without any.
    void touched() { emit used(); }

  signals:
    void used();

  private:
    DesktopSearch& search_;
    QString icon_;
    OpenPindrel open_;
};

// Ends the event loop once `idle` passes without a call to the service.
void quit_when_idle(SearchProviderService& service, std::chrono::milliseconds idle);

// `pindrel --search-provider`: the service on the session bus under the name APP_ID.SearchProvider,
// until a minute passes without a call; a chosen result starts this program with it. The exit
// status: 1 when the bus refuses the service.
int serve_desktop_search(Lookup& lookup, const QString& app_id);

class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
  public:
    explicit GnomeSearchAdaptor(QObject* object, SearchProviderService& service);

  public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previous, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& ids);
    void ActivateResult(const QString& id, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

  private:
    SearchProviderService& service_;
};

class KRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
  public:
    explicit KRunnerAdaptor(QObject* object, SearchProviderService& service);

  public slots:
    QList<pindrel::RunnerAction> Actions();
    QList<pindrel::RunnerMatch> Match(const QString& query);
    void Run(const QString& id, const QString& action);

  private:
    SearchProviderService& service_;
};

}  // namespace pindrel

Q_DECLARE_METATYPE(QList<pindrel::RunnerMatch>)
Q_DECLARE_METATYPE(QList<pindrel::RunnerAction>)

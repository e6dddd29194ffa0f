/*
 * Runs one xdg-mime query per link and decides from its output whether the link goes on to the
 * opener; a pending query stays in the list until its process ends.
 */
#include "HandledLinkOpener.h"

#include "ProcessLauncher.h"

using namespace Qt::StringLiterals;

HandledLinkOpener::HandledLinkOpener(ProcessLauncher &launcher, BrowserOpener &opener)
    : m_launcher(launcher)
    , m_opener(opener)
{}

HandledLinkOpener::~HandledLinkOpener() = default;

bool HandledLinkOpener::open(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    std::unique_ptr<PipedProcess> process =
        m_launcher.launch(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"x-scheme-handler/"_s + url.scheme()});
    if (!process)
        return false;
    PipedProcess *asked = process.get();
    // A std::list keeps its iterators valid while other queries come and go, so both lambdas can
    // hold this one.
    const auto query = m_queries.insert(m_queries.end(), Query{std::move(process), url, {}});
    QObject::connect(asked, &PipedProcess::received, asked,
                     [query](const QByteArray &bytes) { query->output.append(bytes); });
    QObject::connect(asked, &PipedProcess::ended, asked, [this, query] { answered(query); });
    return true;
}

void HandledLinkOpener::answered(std::list<Query>::iterator query)
{
    // xdg-mime names the handler's desktop entry, and prints nothing where none is set.
    if (!query->output.trimmed().isEmpty())
        m_opener.open(query->url);
    query->process.release()->deleteLater(); // this runs inside the program's own signal
    // With the pointer released above, erasing the entry destroys the url and output but not the
    // process.
    m_queries.erase(query);
}

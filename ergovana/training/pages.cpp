// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages.h"

#include "platform/text/text.h"

#include <QFile>

#include <cmath>

namespace pausaro::training {

namespace {

struct BuiltInPage
{
    const char *title;
    int picture;
    const char *slogan;
};

// Titles, pictures and slogan lines of the built-in training, in page order.
constexpr BuiltInPage BuiltIn[] = {
    {"Why is computer safety important to you?", 1, "Pausaro provides instant access to safety information"},
    {"Introduction", 2, "Pausaro guides you through this easy to use training"},
    {"Contents of this training program", 0, "Information gives you the power to change the way you work"},
    {"What is good posture?", 3, "Use Pausaro to stop the slide into bad posture"},
    {"How can you obtain a good posture?", 2, "Pausaro helps you obtain a good posture"},
    {"Changing the way you work improves your health", 2, "Pausaro helps you learn a new way of working"},
    {"Changing your work routine for better health", 7, "Pausaro reminds you to take regular breaks"},
    {"Make your computer screen more ergonomic", 1, "Pausaro provides instant access to safety information"},
    {"Make your keyboard more ergonomic", 4, "Pausaro protects you from keyboard injuries"},
    {"Make your chair more ergonomic", 2, "Pausaro protects you from postural pains"},
    {"Make your work space more ergonomic", 8, "Pausaro helps you help yourself"},
    {"Avoiding glare and reflections", 0, "Pausaro provides health and safety information to your screen"},
    {"Make your mouse more ergonomic", 8, "You can make Pausaro hide using your mouse or keyboard"},
    {"Computer injuries and how to avoid them", 1, "Pausaro helps you avoid computer related injuries"},
    {"Avoiding 'RSI' and 'WRULDs'", 4, "Pausaro protects you from RSI and WRULDs"},
    {"Avoiding back and neck pain", 1, "Pausaro protects you from back and neck pain"},
    {"Avoiding eye-strain, stress and headaches", 6, "Pausaro protects you from eye strain and stress"},
    {"Eye tests", 5, "Pausaro protects you from eye-strain"},
    {"How does Pausaro help you stay healthy?", 2, "Pausaro changes the way you work and keeps you healthy"},
    {"A brief guide to the UK regulations", 0, "This program gives access to relevant health && safety information"},
    {"Do you have any further questions or problems?", 0, "Pausaro reduces the risk of injuries into the future"},
};

const QString CrLf = QStringLiteral("\r\n");

QString body(int page)
{
    QFile file(QStringLiteral(":/ergovana/pages/%1.txt").arg(page, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll()).trimmed();
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

} // namespace

QList<TrainingPage> LoadTrainingPages()
{
    QList<TrainingPage> pages;
    int number = 1;
    for (const BuiltInPage &p : BuiltIn) {
        pages.append({QString::fromUtf8(p.title), body(number), p.picture, QString::fromUtf8(p.slogan)});
        ++number;
    }
    return pages;
}

Navigator::Navigator(QList<TrainingPage> pages)
    : m_pages(std::move(pages))
{
}

int Navigator::FillPageList()
{
    m_gotoEntries.clear();
    int k = 1;
    for (; k <= m_pages.size() && !m_pages.at(k - 1).title.isEmpty(); ++k) {
        m_gotoEntries.append(m_pages.at(k - 1).title);
        if (k >= FirstListedPage && m_pages.size() >= ContentsPage)
            m_pages[ContentsPage - 1].body += QStringLiteral(" -   ") + m_pages.at(k - 1).title + CrLf;
    }
    m_count = k - 1;
    if (m_count == 0)
        return 0;
    m_gotoEntries.append(QStringLiteral("End"));
    m_visited = QList<bool>(m_count + 2, false);
    m_current = 0;
    UpdateProgress();
    return m_count;
}

Navigator::Kind Navigator::kind() const
{
    if (m_current == 0)
        return Kind::Start;
    if (m_current > m_count)
        return Kind::End;
    return Kind::Content;
}

const TrainingPage &Navigator::page() const
{
    static const TrainingPage none;
    if (m_current < 1 || m_current > m_count)
        return none;
    return m_pages.at(m_current - 1);
}

QString Navigator::bodyText() const
{
    QString text = page().body;
    text.replace(QChar(0x00AC), CrLf);
    return text;
}

void Navigator::next(Step step)
{
    if (m_count == 0)
        return;
    switch (step) {
    case Previous:
        if (m_current > 0)
            --m_current;
        break;
    case Next:
    case Skip:
        if (m_current > m_count)
            return;
        m_visited[m_current] = step == Next;
        ++m_current;
        break;
    }
    if (m_current != 0)
        UpdateProgress();
}

void Navigator::jumpTo(int k)
{
    if (k < 0 || k > m_count)
        return;
    m_current = k;
    next(Next);
}

bool Navigator::AllPagesVisited() const
{
    for (int p = 1; p <= m_count; ++p) {
        if (!m_visited.value(p))
            return false;
    }
    return m_count > 0;
}

Progress Navigator::progressFor(int p, int n)
{
    Progress out;
    const double exact = double(p - 1) * 100.0 / double(n - 1);
    const std::optional<qint16> whole = text::toInt16(exact);
    if (!whole || *whole > 100) {
        out.gaugeTwips = GaugeTwips;
        out.caption = QStringLiteral("You are 100.0% through this training program.");
    } else if (*whole < 0) {
        out.gaugeTwips = 0;
        out.caption = QStringLiteral("You are 0.0% through this training program.");
    } else {
        out.gaugeTwips = *whole * 28.8;
        out.caption = *whole == 100
            ? QStringLiteral("You are 99.9% through this training program.")
            : QStringLiteral("You are ") + text::format0_0(exact) + QStringLiteral("% through this training program.");
    }
    return out;
}

void Navigator::UpdateProgress()
{
    // One page leaves nothing to divide by; the display then keeps what it shows.
    if (m_count < 2)
        return;
    m_progress = progressFor(m_current, m_count);
}

} // namespace pausaro::training

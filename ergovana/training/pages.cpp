// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages.h"

#include "platform/text/text.h"
#include "platform/text/translation.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace pausaro::training {

namespace {

// Joins a fixed table of titles, pictures and slogans with body texts read from numbered files,
// then walks the reader through the result. LoadTrainingPages() makes the list and Navigator takes
// it over; FillPageList() must run before any move, as it sets the page count and the visited
// marks that the other methods rely on. next() is the one place that steps between pages, and
// jumpTo() goes through it too, so marks and progress stay in line with the current page.
struct BuiltInPage
{
    // The English source text, which is also the lookup key for the translation.
    const char *title;
    int picture;
    const char *slogan;
};

// Titles, pictures and slogan lines of the built-in training, in page order.
constexpr BuiltInPage BuiltIn[] = {
    {QT_TRANSLATE_NOOP("TrainingPages", "Why is computer safety important to you?"), 1,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro provides instant access to safety information")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Introduction"), 2,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro guides you through this easy to use training")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Contents of this training program"), 0,
     QT_TRANSLATE_NOOP("TrainingPages", "Information gives you the power to change the way you work")},
    {QT_TRANSLATE_NOOP("TrainingPages", "What is good posture?"), 3,
     QT_TRANSLATE_NOOP("TrainingPages", "Use Pausaro to stop the slide into bad posture")},
    {QT_TRANSLATE_NOOP("TrainingPages", "How can you obtain a good posture?"), 2,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro helps you obtain a good posture")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Changing the way you work improves your health"), 2,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro helps you learn a new way of working")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Changing your work routine for better health"), 7,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro reminds you to take regular breaks")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Make your computer screen more ergonomic"), 1,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro provides instant access to safety information")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Make your keyboard more ergonomic"), 4,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro protects you from keyboard injuries")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Make your chair more ergonomic"), 2,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro protects you from postural pains")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Make your work space more ergonomic"), 8,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro helps you help yourself")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Avoiding glare and reflections"), 0,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro provides health and safety information to your screen")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Make your mouse more ergonomic"), 8,
     QT_TRANSLATE_NOOP("TrainingPages", "You can make Pausaro hide using your mouse or keyboard")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Computer injuries and how to avoid them"), 1,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro helps you avoid computer related injuries")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Avoiding 'RSI' and 'WRULDs'"), 4,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro protects you from RSI and WRULDs")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Avoiding back and neck pain"), 1,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro protects you from back and neck pain")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Avoiding eye-strain, stress and headaches"), 6,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro protects you from eye strain and stress")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Eye tests"), 5,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro protects you from eye-strain")},
    {QT_TRANSLATE_NOOP("TrainingPages", "How does Pausaro help you stay healthy?"), 2,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro changes the way you work and keeps you healthy")},
    {QT_TRANSLATE_NOOP("TrainingPages", "A brief guide to the UK regulations"), 0,
     QT_TRANSLATE_NOOP("TrainingPages", "This program gives access to relevant health && safety information")},
    {QT_TRANSLATE_NOOP("TrainingPages", "Do you have any further questions or problems?"), 0,
     QT_TRANSLATE_NOOP("TrainingPages", "Pausaro reduces the risk of injuries into the future")},
};

const QString CrLf = QStringLiteral("\r\n");

QString body(const QString &folder, const QString &language, int page)
{
    // The number is padded to two digits, so page 3 reads "03.txt".
    QFile file(text::localisedFile(folder, QStringLiteral("%1.txt").arg(page, 2, 10, QLatin1Char('0')), language));
    // A file that cannot be opened gives an empty body; the page itself stays in the list.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll()).trimmed();
    // Two passes, so that files with either line ending come out alike. Replacing the bare line
    // feed at once would turn CR LF into CR CR LF.
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

} // namespace

QList<TrainingPage> LoadTrainingPages(const QString &folder, const QString &language)
{
    QList<TrainingPage> pages;
    int number = 1;
    for (const BuiltInPage &p : BuiltIn) {
        // Translated at each call, so the translations must be installed before the pages are
        // loaded. The file number follows the row's position: inserting a row shifts the file of
        // every row after it.
        pages.append({QCoreApplication::translate("TrainingPages", p.title), body(folder, language, number), p.picture,
                      QCoreApplication::translate("TrainingPages", p.slogan)});
        ++number;
    }
    return pages;
}

Navigator::Navigator(QList<TrainingPage> pages)
    : m_pages(std::move(pages))
{
}

// Meant to run once for a Navigator: the jump list is cleared first, but the titles appended to
// the contents page stay in its body, and a second run would list them twice.
int Navigator::FillPageList()
{
    m_gotoEntries.clear();
    int k = 1;
    for (; k <= m_pages.size() && !m_pages.at(k - 1).title.isEmpty(); ++k) {
        m_gotoEntries.append(m_pages.at(k - 1).title);
        if (k >= FirstListedPage && m_pages.size() >= ContentsPage)
            m_pages[ContentsPage - 1].body += QStringLiteral(" -   ") + m_pages.at(k - 1).title + CrLf;
    }
    // The loop stops one past the last title: with the 21 built-in pages k ends at 22 and the
    // count is 21.
    m_count = k - 1;
    if (m_count == 0)
        return 0;
    m_gotoEntries.append(QCoreApplication::translate("Training", "End"));
    // One mark for each position from the start screen, 0, to the end page, N+1: 23 for 21 pages.
    m_visited = QList<bool>(m_count + 2, false);
    m_current = 0;
    // Called while still on the start screen, so that the display begins at 0.0 when there are two
    // pages or more.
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
    // Static, so the reference returned for the start and end screens stays valid after the call.
    static const TrainingPage none;
    if (m_current < 1 || m_current > m_count)
        return none;
    return m_pages.at(m_current - 1);
}

QString Navigator::bodyText() const
{
    // Works on a copy; the stored body keeps its marks.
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
        // Leaves the end page as it is, and keeps the index below within the visited marks.
        if (m_current > m_count)
            return;
        // Assigns the mark rather than just setting it: a page left by Next earlier, then reopened
        // and left by Skip, counts as not visited again.
        m_visited[m_current] = step == Next;
        ++m_current;
        break;
    }
    if (m_current != 0)
        UpdateProgress();
}

// Standing on page k and taking Next lands on page k + 1, which is what zero-based entry k names.
// Entry 4 opens page 5 and marks page 4 as visited, while the page being left gets no mark. Entry
// N is "End" and leads to the end page.
void Navigator::jumpTo(int k)
{
    if (k < 0 || k > m_count)
        return;
    m_current = k;
    next(Next);
}

bool Navigator::AllPagesVisited() const
{
    // The start screen's mark at 0 is not looked at. The last page counts once it is left by Next
    // or "End" is chosen from the jump list.
    for (int p = 1; p <= m_count; ++p) {
        if (!m_visited.value(p))
            return false;
    }
    // With no pages the loop finds nothing unvisited, so an empty training is ruled out here.
    return m_count > 0;
}

namespace {

QString progressCaption(const QString &perCent)
{
    return QCoreApplication::translate("Training", "You are %1% through this training program.").arg(perCent);
}

} // namespace

// Needs n of at least 2, since n - 1 is the divisor. With 21 pages, page 1 gives 0, page 2 gives 5
// and page 21 gives 100, while the start screen gives -5 and the end page 105, which the outer
// branches hold to 0.0 and 100.0.
Progress Navigator::progressFor(int p, int n)
{
    Progress out;
    const double exact = double(p - 1) * 100.0 / double(n - 1);
    const std::optional<qint16> whole = text::toInt16(exact);
    if (!whole || *whole > 100) {
        out.gaugeTwips = GaugeTwips;
        out.caption = progressCaption(QStringLiteral("100.0"));
    } else if (*whole < 0) {
        out.gaugeTwips = 0;
        out.caption = progressCaption(QStringLiteral("0.0"));
    } else {
        // 28.8 twips is one hundredth of the full gauge, so 5 per cent fills 144. The gauge moves
        // in whole per cents, while the caption is formatted from the unrounded value.
        out.gaugeTwips = *whole * 28.8;
        // The last content page fills the gauge but reads 99.9, leaving 100.0 for the end page.
        out.caption = progressCaption(*whole == 100 ? QStringLiteral("99.9") : text::format0_0(exact));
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

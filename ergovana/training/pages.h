// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The training's pages and the walk through them: start screen (0), content pages 1..N, end page N+1.
//
//   Navigator nav(LoadTrainingPages());
//   const int n = nav.FillPageList();        // 0: no pages, the program ends
//   nav.next(Navigator::Next);               // from the start screen to page 1
//   nav.progress().caption                   // "You are 0.0% through this training program."

#include "platform/text/translation.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pausaro::training {

struct TrainingPage
{
    QString title;
    // Paragraphs separated by CR LF CR LF; "¬" stands for a line break.
    QString body;
    // 0 for none, else one of the eight illustrations 1..8.
    int picture = 0;
    QString slogan;
};

// The built-in pages: titles, pictures and slogans here (translated like the other texts), bodies from
// the program's resources (":/ergovana/pages/NN.txt"), so that writers can edit them. A body is taken
// from <folder>/<language>/NN.txt when that exists, else from <folder>/NN.txt.
QList<TrainingPage> LoadTrainingPages(const QString &folder = QStringLiteral(":/ergovana/pages"),
                                      const QString &language = text::currentLanguage());

// "Contents of this training program": the page whose body lists the later pages.
constexpr int ContentsPage = 3;
constexpr int FirstListedPage = 4;

struct Progress
{
    // Width of the filled gauge in twips, out of GaugeTwips.
    double gaugeTwips = 0;
    QString caption;
};
constexpr int GaugeTwips = 2880;

class Navigator
{
public:
    enum Step { Previous = 0, Next = 1, Skip = 2 };
    enum class Kind { Start, Content, End };

    explicit Navigator(QList<TrainingPage> pages);

    // Lists the titles up to the first empty one in the jump list (with "End" last) and on the
    // contents page; returns N, the number of titles (0: no training to show).
    int FillPageList();
    QStringList gotoEntries() const { return m_gotoEntries; }
    int pageCount() const { return m_count; }

    int CurrentPage() const { return m_current; }
    Kind kind() const;
    // The page shown (valid on a content page).
    const TrainingPage &page() const;
    // The text for Text1: the body with every "¬" turned into CR LF.
    QString bodyText() const;

    // Previous, Next, or Skip (Next without marking the page visited). Stays within 0..N+1.
    void next(Step step);
    // The jump list's entry k (0 is the first title): the same as Next from page k.
    void jumpTo(int k);
    bool AllPagesVisited() const;
    bool visited(int page) const { return m_visited.value(page); }

    // The gauge and caption as last refreshed (the start screen does not refresh them).
    const Progress &progress() const { return m_progress; }
    // The gauge and caption for page p of n pages.
    static Progress progressFor(int p, int n);

private:
    void UpdateProgress();

    QList<TrainingPage> m_pages;
    QStringList m_gotoEntries;
    QList<bool> m_visited;
    int m_count = 0;
    int m_current = 0;
    Progress m_progress;
};

} // namespace pausaro::training

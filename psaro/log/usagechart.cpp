// SPDX-License-Identifier: GPL-3.0-or-later
#include "usagechart.h"

#include "platform/widgets/colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace pausaro::log {

namespace {

//: The short name of a month under its bar.
const std::array<const char *, 12> MonthNames{
    QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Jan"), QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Feb"),
    QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Mar"), QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Apr"),
    QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "May"), QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Jun"),
    QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Jul"), QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Aug"),
    QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Sep"), QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Oct"),
    QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Nov"), QT_TRANSLATE_NOOP("pausaro::log::UsageChart", "Dec")};

// The first of the colours that stands out from the background as much as a graphic needs (3:1),
// else the text colour, which always does.
QColor firstReadable(std::initializer_list<QColor> candidates, const QColor &background, const QColor &text)
{
    // The order is the order of preference: a later colour is tried only when the ones before it
    // fall short.
    for (const QColor &c : candidates) {
        if (widgets::contrastRatio(c, background) >= 3.0)
            return c;
    }
    return text;
}

// `t` is the share of `a`: 1 gives `a`, 0 gives `b`, so black text on white at 0.25 comes out a
// light grey. The result is opaque, since the alpha of both colours is left out.
QColor blend(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() * t + b.redF() * (1 - t)), float(a.greenF() * t + b.greenF() * (1 - t)),
                            float(a.blueF() * t + b.blueF() * (1 - t)));
}

// A whole number of hours per step, so that the axis has at most four steps above zero.
int hourStep(double maxHours)
{
    // The smallest step that fits wins: 5.1 hours is too much for step 1 (up to 4) and takes step
    // 2 (up to 8). Zero hours gives 1, so the result can be used as a divisor.
    for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
        if (maxHours <= 4.0 * step)
            return step;
    }
    return 1000;
}

// `size` is the diameter, halved here because drawEllipse takes radii. The painter is left without
// a pen, so a caller has to set one before it draws text or lines.
void drawBreakMark(QPainter &p, QPointF centre, double size, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, size / 2, size / 2);
}

// The pen thickens with the mark but stays at 1.5 or more, so that a small cross remains visible.
// The pen and brush are not restored afterwards.
void drawCancelMark(QPainter &p, QPointF centre, double size, const QColor &colour)
{
    const double h = size / 2;
    p.setPen(QPen(colour, std::max(1.5, size / 4)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre + QPointF(-h, -h), centre + QPointF(h, h));
    p.drawLine(centre + QPointF(-h, h), centre + QPointF(h, -h));
}

} // namespace

UsageChart::UsageChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chtUsage"));
    setAccessibleName(tr("Usage chart"));
    // The small font is set on the widget itself, because paintEvent measures and lays out
    // everything from font().
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
}

// Keeps its own copy of the data. update() only schedules a repaint, so the recorded texts are
// those of the old data until the next paintEvent.
void UsageChart::setData(const ChartData &data)
{
    m_data = data;
    setAccessibleDescription(data.description);
    update();
}

// Only the background is stored; paintEvent derives the text, bar and mark colours from it at each
// repaint.
void UsageChart::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

// Text goes through here so that it is recorded, in drawing order, with the rectangle the painter
// reports for it. That rectangle can differ from the one asked for.
void UsageChart::drawText(QPainter &p, const QRectF &rect, int flags, const QString &text)
{
    QRectF drawn;
    p.drawText(rect, flags, text, &drawn);
    m_drawnTexts.append({text, drawn});
}

// Draws the background and the legend first, since the number of legend rows decides where the
// plot starts. Then one of three layouts follows: a message when there is no period, the 0-24 h
// line of a day, or the two bands of bars.
void UsageChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this every repaint would add the same texts to the list again.
    m_drawnTexts.clear();
    p.fillRect(rect(), m_background);

    const QColor text = widgets::textColoursOn(m_background).enabled;
    // Dark text implies a light background, which takes the deeper blue and red below; light text
    // takes the pale ones.
    const bool darkText = text.lightness() < 128;
    const QColor bar = firstReadable({darkText ? QColor(0x1f, 0x5f, 0xa8) : QColor(0x9c, 0xc8, 0xff),
                                      blend(text, m_background, 0.65)},
                                     m_background, text);
    const QColor cancel = firstReadable({darkText ? QColor(0xc0, 0x10, 0x10) : QColor(0xff, 0x9c, 0x9c)}, m_background,
                                        text);

    const QFontMetrics fm(font());
    const int fh = fm.height();
    // The marks grow with the font, but never below 6 pixels: a line height of 20 gives 11.
    const double mark = std::max(6.0, fh * 0.55);

    const bool dayView = m_data.kind == ChartKind::Day;
    // The taken breaks in the text colour, softened where it still stands out; the cancelled ones
    // in red where that stands out.
    const QColor taken = firstReadable({blend(text, m_background, 0.75)}, m_background, text);

    // Legend along the top; an entry that would reach past the right edge (a long translation)
    // starts a second row.
    int legendRows = 1;
    {
        int x = 4;
        int y = 0;
        auto entry = [&](const QString &caption, auto drawKey) {
            const int keyWidth = int(mark * 1.6) + 4;
            // The test on `x > 4` keeps the first entry of a row where it is even when it is too
            // wide by itself; wrapping it would only leave an empty row.
            if (x > 4 && x + keyWidth + fm.horizontalAdvance(caption) + 2 > width() - 4) {
                x = 4;
                y += fh + 2;
                ++legendRows;
            }
            drawKey(x, y + fh / 2 + 2);
            x += keyWidth;
            // Set after the key is drawn, because the break and cancel marks change the pen.
            p.setPen(text);
            drawText(p, QRect(x, y + 2, fm.horizontalAdvance(caption) + 2, fh), Qt::AlignVCenter, caption);
            x += fm.horizontalAdvance(caption) + 14;
        };
        // Makes the key drawer that `entry` calls: a filled box centred vertically on the `y` it
        // is given, like the marks.
        auto box = [&](const QColor &colour) {
            return [&, colour](int at, int y) { p.fillRect(QRectF(at, y - mark / 2, mark * 1.6, mark), colour); };
        };
        if (dayView) {
            entry(tr("Hours used"), box(bar));
            entry(tr("Break"), [&](int at, int y) { drawBreakMark(p, QPointF(at + mark / 2, y), mark, text); });
            entry(tr("Cancelled"), [&](int at, int y) { drawCancelMark(p, QPointF(at + mark / 2, y), mark, cancel); });
        } else {
            entry(tr("Hours a day used"), box(bar));
            entry(tr("Breaks taken"), box(taken));
            // The second argument lets translators word this entry differently from the
            // "Cancelled" of the day view.
            entry(tr("Cancelled", "breaks of a month or a year, beside \"Breaks taken\""), box(cancel));
        }
    }

    // With a line height of 14, one legend row puts the plot at 22 and two rows put it at 38.
    const int top = fh + 8 + (legendRows - 1) * (fh + 2);
    const int bottom = height() - fh - 2; // the x-axis labels below
    // Room for two rows of marks, breaks above cancelled ones. With a mark of 8 this is 22: breaks
    // are centred at 6 and cancelled ones at 16, so the two never overlap even at the same minute.
    const int marksHeight = int(2 * mark + 6);

    if (!m_data.first.isValid()) {
        p.setPen(text);
        drawText(p, QRect(0, top, width(), bottom - top), Qt::AlignCenter | Qt::TextWordWrap,
                 tr("No chart: choose a period with a month and a year"));
        return;
    }

    if (dayView) {
        // The runs as a band across a 0-24 h line, the breaks as marks above it.
        const int left = fm.horizontalAdvance(QStringLiteral("00")) / 2 + 4;
        const int right = width() - fm.horizontalAdvance(tr("24 h")) / 2 - 4;
        // At least 1, so that a very narrow widget does not turn the time axis around.
        const double span = std::max(1, right - left);
        // Minutes outside the day are held at its ends. With `left` at 10 and a span of 480, noon
        // (720) falls at 250.
        auto xOf = [&](int minute) { return left + span * std::clamp(minute, 0, 1440) / 1440.0; };
        const int lineY = bottom - 4;
        const int bandTop = top + marksHeight + 4;
        p.setPen(QPen(text, 1));
        p.drawLine(QPointF(left, lineY), QPointF(right, lineY));
        for (int h = 0; h <= 24; h += 3) {
            const double x = xOf(h * 60);
            p.drawLine(QPointF(x, lineY), QPointF(x, lineY + 3));
            const QString label = h == 24 ? tr("24 h") : QString::number(h);
            const int w = fm.horizontalAdvance(label);
            drawText(p, QRectF(x - w / 2.0 - 1, lineY + 2, w + 2, fh), Qt::AlignCenter, label);
        }
        // A run of under a minute, or a start that counted its day with no minutes, still shows.
        for (const ChartRun &run : m_data.runs) {
            const double x0 = xOf(run.fromMinute);
            // At least two pixels wide, even where both ends fall on the same minute.
            const double x1 = std::max(x0 + 2.0, xOf(run.toMinute));
            p.fillRect(QRectF(x0, bandTop, x1 - x0, lineY - bandTop - 1), bar);
        }
        for (const ChartMark &m : m_data.marks) {
            const QPointF centre(xOf(m.minute), top + (m.cancelled ? 1.5 * mark + 4 : mark / 2 + 2));
            if (m.cancelled)
                drawCancelMark(p, centre, mark, cancel);
            else
                drawBreakMark(p, centre, mark, text);
        }
        // A day with breaks but no counted use gets no message, since its marks are already there
        // to see.
        if (!m_data.used && m_data.marks.isEmpty()) {
            p.setPen(text);
            drawText(p, QRect(left, bandTop, right - left, lineY - bandTop), Qt::AlignCenter,
                     tr("No use recorded on this day"));
        }
        return;
    }

    // Two bands over one row of bars: hours a day used above, breaks below as a stack of those taken
    // and those cancelled, each with its own scale up the left.
    double mostHours = 0;
    int mostBreaks = 0;
    bool anyUse = false;
    for (const ChartBar &b : m_data.bars) {
        mostHours = std::max(mostHours, b.hoursPerDay());
        // The sum is the height of the stack as drawn below, not `breaks`: with 3 breaks and 5
        // cancels, taken() is 0 and the stack is 5 high, which still fits the scale.
        mostBreaks = std::max(mostBreaks, b.taken() + b.cancels);
        // Goes by days, not minutes, so a day counted with no minutes is still use.
        anyUse = anyUse || b.daysUsed > 0;
    }
    const int step = hourStep(mostHours);
    // Rounds up to a whole step: 5.1 hours with step 2 gives 6. The tiny subtraction stops a
    // rounding error from lifting an exact multiple to the next step, and the lower bound keeps
    // the scale above zero when nothing was used.
    const int topHours = std::max(step, int(std::ceil(mostHours / step - 1e-9)) * step);
    // Divides the bar heights below, so it must not be 0.
    const int topBreaks = std::max(1, mostBreaks);
    const QString hoursLabel = QString::number(topHours) + tr(" h");
    const int left = std::max(fm.horizontalAdvance(hoursLabel), fm.horizontalAdvance(QString::number(topBreaks))) + 6;
    const int right = width() - 4;
    // Half a line lower than `top`, so that the label centred on this line stays clear of the
    // legend.
    const int plotTop = top + fh / 2;
    const int axisY = bottom - 2;
    // Leaves room for the upper half of the breaks label, which is centred on the top of the lower
    // band.
    const int gap = fh * 3 / 4 + 2;
    // What the two bands share once the gap is taken out. A total of 100 gives 58 to the hours and
    // 42 to the breaks, and the lower band then ends exactly on `axisY`.
    const double total = std::max(2, axisY - plotTop - gap);
    const double hoursHeight = std::floor(total * 0.58);
    const double breaksHeight = total - hoursHeight;
    const double hoursAxis = plotTop + hoursHeight;
    const double breaksTop = hoursAxis + gap;

    p.setPen(text);
    drawText(p, QRectF(0, plotTop - fh / 2.0, left - 4, fh), Qt::AlignRight | Qt::AlignVCenter, hoursLabel);
    drawText(p, QRectF(0, breaksTop - fh / 2.0, left - 4, fh), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(topBreaks));
    drawText(p, QRectF(0, axisY - fh / 2.0, left - 4, fh), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    // The faint dotted lines mark the top of each scale, the value its label gives; the solid ones
    // below are the zero lines.
    p.setPen(QPen(blend(text, m_background, 0.25), 1, Qt::DotLine));
    p.drawLine(QPointF(left, plotTop), QPointF(right, plotTop));
    p.drawLine(QPointF(left, breaksTop), QPointF(right, breaksTop));
    p.setPen(QPen(text, 1));
    p.drawLine(QPointF(left, hoursAxis), QPointF(right, hoursAxis));
    p.drawLine(QPointF(left, axisY), QPointF(right, axisY));

    const int count = int(m_data.bars.size());
    // Leaves the empty axes standing and avoids dividing by zero for the slot width.
    if (count == 0)
        return;
    const double slot = double(right - left) / count;
    const double barWidth = std::max(1.0, slot * 0.7);
    // The month names in full when the widest of them fits its bar's slot, else their first letters.
    int widestName = 0;
    for (const char *name : MonthNames)
        widestName = std::max(widestName, fm.horizontalAdvance(tr(name)));
    // One choice for the whole row, so that full names and single letters are never mixed.
    const bool longNames = widestName + 2 < slot;
    const bool longYears = fm.horizontalAdvance(QStringLiteral("2026")) + 4 < slot;
    // When a year does not fit its slot, only every n-th is labelled: a label needing 28 pixels
    // over slots of 10 gives every third year.
    const int yearEvery = longYears
        ? 1
        : std::max(1, int(std::ceil((fm.horizontalAdvance(QStringLiteral("2026")) + 4) / slot)));
    for (int i = 0; i < count; ++i) {
        const ChartBar &b = m_data.bars[i];
        const double cx = left + slot * (i + 0.5);
        const double x0 = cx - barWidth / 2;
        if (b.daysUsed > 0) {
            const double h = hoursHeight * b.hoursPerDay() / topHours;
            // A day used for hardly any time still shows as a thin line, which tells it from a day
            // without use.
            p.fillRect(QRectF(x0, hoursAxis - h, barWidth, std::max(1.5, h)), bar);
        }
        // Both parts share one scale: with a band of 42 and a top of 6, 4 taken and 2 cancelled
        // are 28 and 14 high, and the cancelled part starts where the taken part ends.
        const double takenH = breaksHeight * b.taken() / topBreaks;
        const double cancelH = breaksHeight * b.cancels / topBreaks;
        if (b.taken() > 0)
            p.fillRect(QRectF(x0, axisY - takenH, barWidth, takenH), taken);
        if (b.cancels > 0)
            p.fillRect(QRectF(x0, axisY - takenH - cancelH, barWidth, cancelH), cancel);

        QString label;
        switch (m_data.kind) {
        case ChartKind::Year: {
            // The name comes from the bar's position, not its date, so the first bar has to be
            // January. The remainder keeps the index inside the array.
            const QString name = tr(MonthNames[size_t(i % 12)]);
            label = longNames ? name : name.left(1);
            break;
        }
        case ChartKind::Years:
            if (i % yearEvery == 0)
                label = QString::number(b.date.year());
            break;
        default:
            // Labels 1, 5, 10 and so on, again by position, so the first bar has to be the first
            // of the month.
            if (i == 0 || (i + 1) % 5 == 0)
                label = QString::number(i + 1);
            break;
        }
        if (!label.isEmpty()) {
            const int w = fm.horizontalAdvance(label);
            p.setPen(text);
            drawText(p, QRectF(cx - w / 2.0 - 1, bottom, w + 2, fh), Qt::AlignCenter, label);
        }
    }
    // Breaks without any counted use are enough to leave the message out. It is drawn in the hours
    // band, which is empty in this case.
    if (!anyUse && mostBreaks == 0) {
        p.setPen(text);
        QString none = tr("No use recorded in this month");
        if (m_data.kind == ChartKind::Year)
            none = tr("No use recorded in this year");
        else if (m_data.kind == ChartKind::Years)
            none = tr("No use recorded in these years");
        drawText(p, QRect(left, plotTop, right - left, int(hoursHeight)), Qt::AlignCenter, none);
    }
}

} // namespace pausaro::log
